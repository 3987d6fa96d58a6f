#!/usr/bin/env bash
# permissions.sh GAME: `stripemix --import-progress` and `--export-progress` as a player meets a
# progress file it may not use: no read permission, a read-only folder, a read-only file, a
# folder in its place. An import says that nothing was saved and exits non-zero, leaving the
# file, its mode and its folder as they were; an export from a file it cannot read fails
# without a code; a file that may be written keeps its mode. As root it runs as the "nobody"
# user (root reads and writes through any mode); exits 77 (skipped) when it cannot switch.
set -euo pipefail
game=$1
. "$(dirname "$0")/common.sh"

as=()
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v runuser >/dev/null || ! id nobody >/dev/null 2>&1; then
    echo "skipped: running as root, and runuser or the nobody user is missing"
    exit 77
  fi
  if ! runuser -u nobody -- test -x "$game"; then
    echo "skipped: the nobody user cannot run $game"
    exit 77
  fi
  as=(runuser -u nobody --)
fi

mapfile -t six < <(levels 0 5)
code=$(codeOf "level_completed_0 1" "level_completed_7 1" "audio 0")
fail=0

# run NAME WANT_EXIT WANT_TEXT COMMAND...: runs as the player; checks the exit code (0, or
# "fail" for any other), that the output holds WANT_TEXT and, when it fails, no "Progress
# imported" and no code.
run() {
  local name=$1 want=$2 text=$3
  shift 3
  local rc=0
  "${as[@]}" "$game" "$@" >"$work/out" 2>"$work/err" || rc=$?
  local out err
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  if { [ "$want" = 0 ] && [ "$rc" -ne 0 ]; } || { [ "$want" = fail ] && [ "$rc" -eq 0 ]; }; then
    echo "$name: exit $rc, wanted $want"; fail=1
  fi
  case "$out$err" in *"$text"*) ;; *) echo "$name: no \"$text\" in: $out $err"; fail=1 ;; esac
  if [ "$want" = fail ] && [ -n "$out" ]; then echo "$name: printed on a failure: $out"; fail=1; fi
}

# setUp MODE FOLDER_MODE: a folder of the player's holding prefs.txt with six solved levels.
setUp() {
  folder=$work/case
  chmod -R u+rwX "$folder" 2>/dev/null || true
  rm -rf "$folder"
  mkdir "$folder"
  file=$folder/prefs.txt
  printf '%s\n' "${six[@]}" "start-count 6" >"$file"
  cp "$file" "$work/expected"
  if [ ${#as[@]} -gt 0 ]; then chown -R nobody "$folder"; fi
  chmod "$1" "$file"
  chmod "$2" "$folder"
}

# leftAlone NAME: the file holds the same bytes with the same mode, alone in its folder.
leftAlone() {
  local mode
  mode=$(stat -c %a "$file")
  [ "$mode" = "$wantMode" ] || { echo "$1: the mode went from $wantMode to $mode"; fail=1; }
  chmod u+rwx "$folder"
  chmod 600 "$file"
  cmp -s "$file" "$work/expected" || { echo "$1: the file changed:"; cat "$file"; fail=1; }
  local left
  left=$(ls -A "$folder")
  [ "$left" = prefs.txt ] || { echo "$1: the folder holds: $left"; fail=1; }
}

setUp 000 755
wantMode=0
run "no read permission, import" fail "Nothing was saved" --prefs "$file" --import-progress "$code"
run "no read permission, export" fail "cannot be read (permission denied)" --prefs "$file" --export-progress
leftAlone "no read permission"

setUp 644 555
wantMode=644
run "a read-only folder, import" fail "Nothing was saved" --prefs "$file" --import-progress "$code"
grep -q "permission denied" "$work/err" || { echo "read-only folder: no reason given"; cat "$work/err"; fail=1; }
run "a read-only folder, export" 0 "SMX1.f3.." --prefs "$file" --export-progress
leftAlone "a read-only folder"

setUp 444 755
wantMode=444
run "a read-only file, import" fail "is read-only" --prefs "$file" --import-progress "$code"
run "a read-only file, export" 0 "SMX1.f3.." --prefs "$file" --export-progress
leftAlone "a read-only file"

setUp 644 755
rm "$file"
mkdir "$file"
run "a folder in the file's place, import" fail "Nothing was saved" --prefs "$file" --import-progress "$code"
run "a folder in the file's place, export" fail "cannot be read (is a directory)" --prefs "$file" --export-progress
[ -d "$file" ] && [ -z "$(ls -A "$file")" ] || { echo "the folder in the file's place changed"; fail=1; }

setUp 640 755
run "a file of mode 640, import" 0 "Progress imported: 7 of 90" --prefs "$file" --import-progress "$code"
mode=$(stat -c %a "$file")
[ "$mode" = 640 ] || { echo "the import changed the mode from 640 to $mode"; fail=1; }
grep -qx "level_completed_7 1" "$file" || { echo "the import is not in the file:"; cat "$file"; fail=1; }

setUp 644 755
rm "$file"
run "no file yet, export" 0 "note: there is no progress file" --prefs "$file" --export-progress
grep -q '^SMX1\.0\.\.' "$work/out" || { echo "no empty code printed"; fail=1; }
[ ! -e "$file" ] || { echo "an export made a file"; fail=1; }

[ "$fail" -eq 0 ] && echo "every progress file the player may not use was left as it was"
exit "$fail"
