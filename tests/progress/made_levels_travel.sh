#!/usr/bin/env bash
# made_levels_travel.sh GAME SIM: My levels travel in the progress code. A game makes three
# levels in the editor and saves them; its progress code, imported into another progress file,
# adds all three, and a game on that file plays each of them from My levels to the end.
set -euo pipefail
game=$1
sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# A red stripe along row 1 and a blue one down column 2 across it; saved, then saved again
# with a row more, and again.
cat >"$work/make.replay" <<'SCRIPT'
wait 1.4
tap-button make-level
tap-button editor-rows-less
tap-button editor-rows-less
tap-cell 0 1
tap-cell 0 1
tap-cell 2 0
tap-button editor-paint-5
tap-cell 2 0
drag-cells 0 1 4 1
drag-cells 2 0 2 2
key ctrl+s
tap-button editor-rows-more
key ctrl+s
tap-button editor-rows-more
key ctrl+s
dump
SCRIPT
"$sim" replay "$work/make.replay" --prefs "$work/there.txt" >"$work/make.out" 2>&1
saved=$(grep -c 'My levels: saved' "$work/make.out" || true)
[ "$saved" -eq 3 ] || { echo "the maker saved $saved levels, not 3:"; cat "$work/make.out"; exit 1; }

code=$("$game" --prefs "$work/there.txt" --export-progress)
case $code in
  SMX2.*) ;;
  *) echo "the code carries no made levels: $code"; exit 1 ;;
esac
"$game" --prefs "$work/here.txt" --import-progress "$code" >"$work/import.out" 2>&1 ||
  { echo "the import failed: $(cat "$work/import.out")"; exit 1; }
grep -q "My levels: 3 made level(s) added." "$work/import.out" ||
  { echo "the import did not say it added three: $(cat "$work/import.out")"; fail=1; }

{
  echo "wait 1.4"
  echo "tap-button my-levels"
  for row in 1 2 3; do
    echo "tap-button my-level-row-$row"
    echo "tap-button my-level-play"
    echo "wait 2"
    echo "drag-cells 0 1 4 1"
    echo "drag-cells 2 0 2 2"
    echo "wait 6"
  done
} >"$work/play.replay"
"$sim" replay "$work/play.replay" --prefs "$work/here.txt" >"$work/play.out" 2>&1 ||
  { echo "the player's game failed: $(tail -5 "$work/play.out")"; exit 1; }
played=$(grep -c 'My levels: play "level [123]"' "$work/play.out" || true)
solved=$(grep -c 'LEVEL COMPLETED!' "$work/play.out" || true)
if [ "$played" -ne 3 ] || [ "$solved" -ne 3 ]; then
  echo "on the other file, $played of the 3 levels were opened and $solved solved:"
  grep -E "My levels|LEVEL COMPLETED|state" "$work/play.out"
  fail=1
fi
[ "$fail" -eq 0 ] && echo "three made levels exported, imported and each played to the end"
exit "$fail"
