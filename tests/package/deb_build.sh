#!/usr/bin/env bash
# deb_build.sh BUILD OUT VERSION: makes the Debian package from the build with CPack into OUT
# and checks it: its name, the dependencies dpkg-shlibdeps found, its section and description,
# and lintian (no error, no warning).
set -euo pipefail
build=$1 out=$2 version=$3
fail() { echo "deb_build: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  fail "cpack failed"
}
deb=$out/stripemix_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb (cpack made: $(ls "$out"))"

depends=$(dpkg-deb --field "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for lib in libc6 libglfw3 libopenal1 libstdc++6; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "the section is not games"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the version is not $version"
# The description's lines fit an 80-column terminal.
dpkg-deb --field "$deb" Description | awk 'length > 80 { bad = 1 } END { exit bad }' ||
  fail "a line of the description is wider than 80 columns"

lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' >"$out/lintian.log" || true
if ! lintian --fail-on error,warning "$deb" >/dev/null 2>&1; then
  cat "$out/lintian.log" >&2
  fail "lintian found errors or warnings"
fi
echo "deb_build: $(basename "$deb") made; lintian: $(grep -c . "$out/lintian.log" || true) notes; Depends: $depends"
