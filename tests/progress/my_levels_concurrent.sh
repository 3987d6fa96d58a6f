#!/usr/bin/env bash
# my_levels_concurrent.sh SIM: games saving, renaming and deleting My levels on one progress
# file at the same time keep every level they said was saved. Each game (a replay) makes a
# level in the editor and saves it 6 times, then in My levels renames the first level and
# deletes the second and then the first, as its list shows them (another game may have deleted or renamed them
# meanwhile). Two and then three games, 30 rounds each: the file ends
# with every level saved and not reported deleted, and no other.
set -euo pipefail
export LC_ALL=C
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=$work/prefs.txt
fail=0
saves=6

game=$work/game.replay
{
  echo "wait 1.4"
  echo "tap-button make-level"
  echo "tap-button editor-rows-less"
  echo "tap-button editor-rows-less"
  echo "tap-cell 0 1"
  echo "tap-cell 0 1"
  echo "tap-cell 2 0"
  echo "tap-cell 2 0"
  echo "drag-cells 0 1 4 1"
  for i in $(seq 1 "$saves"); do
    echo "key ctrl+s"
    echo "frames 20"
  done
  echo "tap-button editor-back"
  echo "tap-button my-levels"
  echo "tap-button my-level-row-1"
  echo "tap-button my-level-rename"
  echo "tap-button my-level-key-erase"
  echo "tap-button my-level-rename"
  echo "frames 10"
  # However the others went, at least 6 - 2 * 2 levels of its own are on its list, and one after the first deletion.
  for row in 2 1; do
    echo "tap-button my-level-row-$row"
    echo "tap-button my-level-delete"
    echo "frames 10"
  done
  echo "tap-button my-level-back"
} >"$game"
echo dump >"$work/look.replay"

# ids VERB FILE...: the identities the games' logs say were saved / deleted / brought back.
ids() {
  local verb=$1
  shift
  cat "$@" | sed -n "s/.*My levels: $verb \".*\" \(as \)\{0,1\}\([0-9a-f]\{16\}\)$/\2/p" | sort
}

for games in 2 3; do
  for round in $(seq 1 30); do
    rm -f "$file"
    pids=()
    for g in $(seq 1 "$games"); do
      "$sim" replay "$game" --prefs "$file" >"$work/game$g.out" 2>&1 &
      pids+=($!)
    done
    outs=()
    for g in $(seq 1 "$games"); do
      wait "${pids[$((g - 1))]}" || {
        echo "$games games, round $round: game $g failed: $(tail -3 "$work/game$g.out")"
        fail=1
      }
      outs+=("$work/game$g.out")
    done
    saved=$(ids saved "${outs[@]}" | wc -l)
    if [ "$saved" -ne $((saves * games)) ]; then
      echo "$games games, round $round: $saved saves reported, not $((saves * games))"
      fail=1
    fi
    want=$(comm -23 <(ids saved "${outs[@]}") <(ids deleted "${outs[@]}"))
    got=$("$sim" replay "$work/look.replay" --prefs "$file" 2>/dev/null |
      grep -o '"id":"[0-9a-f]*"' | sed 's/"id":"\(.*\)"/\1/' | sort)
    if [ "$got" != "$want" ]; then
      echo "$games games, round $round: the file holds other levels than the games said"
      echo "  said kept: $(echo $want)"
      echo "  file holds: $(echo $got)"
      grep -h "My levels" "${outs[@]}" | sed 's/^/    /'
      fail=1
    fi
  done
  [ "$fail" -eq 0 ] && echo "$games games at once: 30 rounds, every level they saved kept"
done
exit "$fail"
