#!/usr/bin/env bash
# deb_run.sh OUT VERSION [GAMES]: unpacks the package deb_build.sh made in OUT (dpkg-deb -x) and runs the
# programs from the unpacked tree: the game's first frame as a screenshot in a virtual X
# server, levels 1 to 3 played by stripemix-sim, and both versions (GAMES: where under /usr the
# programs are, games by default).
set -euo pipefail
out=$1 version=$2 gamesDir=${3:-games}
fail() { echo "deb_run: $*" >&2; exit 1; }
deb=$out/stripemix_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb: package.deb_build makes it"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/tree"
games=$root/tree/usr/$gamesDir

[ "$("$games/stripemix" --version | cut -d' ' -f1-2)" = "stripemix $version" ] || fail "stripemix --version: $("$games/stripemix" --version)"
[ "$("$games/stripemix-sim" --version | cut -d' ' -f1-2)" = "stripemix-sim $version" ] || fail "stripemix-sim --version"

played=$("$games/stripemix-sim" autoplay --levels 1-3) || fail "autoplay failed: $played"
grep -qx "3 passed, 0 failed" <<<"$played" || fail "autoplay: $played"

# A home of its own: a scripted run keeps progress in memory and writes no data folder. Sound
# goes to OpenAL's null device, which looks for no sound server.
export HOME=$root/home XDG_DATA_HOME= ALSOFT_DRIVERS=null LP_NUM_THREADS=2
mkdir -p "$HOME"
xvfb-run -a -s "-screen 0 1280x1024x24" "$games/stripemix" --frames 1 --screenshot "$root/shot.png" ||
  fail "the unpacked game did not write its first frame"
python3 - "$root/shot.png" <<'PY' || fail "the screenshot is no picture of the game"
import struct, sys
b = open(sys.argv[1], "rb").read()
assert b[:8] == b"\x89PNG\r\n\x1a\n", "no PNG"
w, h = struct.unpack(">II", b[16:24])
assert w > 0 and h > w, f"{w}x{h} is not the portrait window"
print(f"deb_run: first frame {w}x{h}, {len(b)} bytes")
PY
[ ! -e "$HOME/.local/share/stripemix" ] || fail "a scripted run made the data folder"
echo "deb_run: $(tail -1 <<<"$played")"
