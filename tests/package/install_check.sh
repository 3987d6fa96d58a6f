#!/usr/bin/env bash
# install_check.sh BUILD VERSION README: installs the build into a temporary DESTDIR with the
# prefix /usr and checks every file a desktop and a package need: the programs, the manual
# pages, the desktop entry, the icons at each size, the AppStream entry, the copyright and the
# changelog; that the desktop entry and the AppStream entry pass their validators; that each
# manual page shows every option its program's --help lists; and that both programs and the
# AppStream releases say VERSION.
set -euo pipefail
build=$1 version=$2
games=${3:-games}
id=org.stripemix.Stripemix
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "install_check: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

# The list README's table of installed files is made from (stripemix-docs installed-files).
mapfile -t expected < <("$build/tools/stripemix-docs" installed-files "$games")
[ "${#expected[@]}" -ge 10 ] || fail "stripemix-docs installed-files listed ${#expected[@]} files"
installed=$(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$installed" != "$want" ]; then
  diff <(echo "$want") <(echo "$installed") >&2 || true
  fail "the installed files differ from the list above (< expected, > installed)"
fi
for f in "${expected[@]}"; do [ -s "$usr/$f" ] || fail "$f is empty"; done
for f in stripemix stripemix-sim; do [ -x "$usr/$games/$f" ] || fail "$games/$f is not executable"; done

# Each icon a PNG of its size (the width and height stand in the IHDR chunk).
for size in 48 64 128 256 512; do
  icon=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
  read -r magic w h < <(python3 -c '
import struct, sys
b = open(sys.argv[1], "rb").read(24)
print(b[:8].hex(), *struct.unpack(">II", b[16:24]))' "$icon")
  [ "$magic" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$icon is ${w}x$h, not ${size}x$size"
done

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate failed"
appstreamcli validate --no-net --explain "$usr/share/metainfo/$id.metainfo.xml" >&2 ||
  fail "appstreamcli validate failed"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream entry does not launch $id.desktop"

# The version from CMake, everywhere it is said.
newest=$(grep -o '<release version="[^"]*"' "$usr/share/metainfo/$id.metainfo.xml" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release in the AppStream entry is '$newest', not $version (CHANGELOG.md's newest entry)"
zcat "$usr/share/doc/stripemix/changelog.gz" | head -1 | grep -qF "stripemix ($version)" ||
  fail "the changelog's newest entry is not $version"
grep -q "^License: bitstream-vera" "$usr/share/doc/stripemix/copyright" || fail "the copyright lacks the font's licence"
for p in stripemix stripemix-sim; do
  line=$("$usr/$games/$p" --version)
  [[ "$line" =~ ^$p\ ${version//./\\.}( \(commit [0-9a-f]+(-modified)?\))?$ ]] || fail "$p --version printed '$line'"
done

# Every option --help lists is in the manual page as man shows it, which renders it cleanly.
for p in stripemix stripemix-sim; do
  page=$usr/share/man/man6/$p.6.gz
  text=$(LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -l "$page" 2>"$root/man-warnings")
  [ ! -s "$root/man-warnings" ] || fail "man warns about $p.6: $(cat "$root/man-warnings")"
  mapfile -t options < <("$usr/$games/$p" --help | grep -oE '(^|[^[:alnum:]-])--?[a-z][a-z-]*' |
    sed -E 's/^[^-]*//' | LC_ALL=C sort -u)
  [ "${#options[@]}" -ge 3 ] || fail "$p --help lists no options"
  for o in "${options[@]}"; do
    grep -qwF -e "$o" <<<"$text" || fail "the manual page of $p does not show $o, which --help lists"
  done
  grep -qF "$p $version" <<<"$text" || fail "the manual page of $p is not of version $version"
  echo "$p: ${#options[@]} options of --help in its manual page"
done
echo "install_check: ${#expected[@]} files installed and checked"
