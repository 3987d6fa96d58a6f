#!/usr/bin/env bash
# concurrent.sh GAME SIM: processes writing one progress file at the same time lose nothing.
# Two `stripemix --import-progress` of different levels and settings started together, 30
# rounds; then a running game (a replay writing level after level) with an import made in the
# middle of it, 5 rounds: each round ends with every level and setting of both.
set -euo pipefail
game=$1
sim=$2
. "$(dirname "$0")/common.sh"

mapfile -t firstHalf < <(levels 0 44)
mapfile -t secondHalf < <(levels 45 89)
codeA=$(codeOf "${firstHalf[@]}" "audio 0")
codeB=$(codeOf "${secondHalf[@]}" "paint-marks 1")
bothCodes=$(codeOf "${firstHalf[@]}" "${secondHalf[@]}" "audio 0" "paint-marks 1")
file=$work/prefs.txt
fail=0

for round in $(seq 1 30); do
  rm -f "$file"
  "$game" --prefs "$file" --import-progress "$codeA" >"$work/a.out" 2>&1 &
  a=$!
  "$game" --prefs "$file" --import-progress "$codeB" >"$work/b.out" 2>&1 &
  b=$!
  wait $a || { echo "round $round: the first import failed: $(cat "$work/a.out")"; fail=1; }
  wait $b || { echo "round $round: the second import failed: $(cat "$work/b.out")"; fail=1; }
  if [ "$(held "$file")" != "$bothCodes" ]; then
    echo "round $round of two importers lost something; the file holds:"
    cat "$file"
    fail=1
  fi
done
[ "$fail" -eq 0 ] && echo "two importers at once: 30 rounds, nothing lost"

# The game writes levels 45..89, a few hundred frames apart, while levels 0..44 are imported.
script=$work/game.replay
for i in $(seq 45 89); do
  echo "prefs level_completed_$i 1"
  echo "frames 300"
done >"$script"
echo dump >>"$script"
gameCodes=$(codeOf "${firstHalf[@]}" "${secondHalf[@]}" "audio 0")
for round in $(seq 1 5); do
  rm -f "$file"
  "$sim" replay "$script" --prefs "$file" >"$work/game.out" 2>&1 &
  running=$!
  until grep -q level_completed_46 "$file" 2>/dev/null || ! kill -0 $running 2>/dev/null; do
    sleep 0.01
  done
  "$game" --prefs "$file" --import-progress "$codeA" >"$work/a.out" 2>&1 ||
    { echo "round $round: the import failed: $(cat "$work/a.out")"; fail=1; }
  if ! kill -0 $running 2>/dev/null; then
    echo "round $round: the game ended before the import did; make its script longer"
    fail=1
  fi
  wait $running || { echo "round $round: the game failed: $(tail -5 "$work/game.out")"; fail=1; }
  if [ "$(held "$file")" != "$gameCodes" ]; then
    echo "round $round of a game and an import lost something; the file holds:"
    cat "$file"
    fail=1
  fi
  # The running game took the import in: its own last state holds the imported levels.
  last=$(grep -o '"prefs":{[^}]*}' "$work/game.out" | tail -1)
  case $last in
    *'"audio":0'*'"level_completed_0":1'*'"level_completed_89":1'*) ;;
    *) echo "round $round: the game's own state missed the import: $last"; fail=1 ;;
  esac
done
[ "$fail" -eq 0 ] && echo "a game and an import at once: 5 rounds, nothing lost"
exit "$fail"
