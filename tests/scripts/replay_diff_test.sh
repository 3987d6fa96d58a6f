#!/usr/bin/env bash
# The differential run's harness: twenty seeded random scripts print the same twice through one
# build, to their end; a baseline recorded is checked clean; and a changed output, a build that
# prints differently and one that stops early are each reported, the first difference shown.
set -uo pipefail
driver=${1:?usage: replay_diff_test.sh PATH/TO/replay-diff PATH/TO/stripemix-sim PATH/TO/stripemix-replayfuzz}
sim=${2:?}
fuzz=${3:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# run NAME WANTED-EXIT COMMAND...: the command's output is in $out.
run() {
  local name=$1 want=$2 rc=0
  shift 2
  out=$("$@" 2>&1) || rc=$?
  [ "$rc" -eq "$want" ] || fail "$name: exit $rc, expected $want"$'\n'"$out"
}
has() {
  grep -q -F -- "$2" <<<"$out" || fail "$1: the output lacks '$2'"$'\n'"$out"
}

# The same scripts through the same build twice print the same, and every script runs to its
# end.
run "determinism" 0 "$driver" compare "$sim" "$sim" --count 20 --seed 7 --jobs 2 --fuzz "$fuzz"
has "determinism" "20 scripts (seed 7) print the same through both builds"

# The writer gives script N of a seed the same bytes each time, alone or among others.
"$fuzz" --print 3 --seed 7 >"$work/once" && "$fuzz" --print 3 --seed 7 >"$work/again" ||
  fail "the writer could not print script 3"
cmp -s "$work/once" "$work/again" || fail "script 3 of seed 7 came out differently twice"
"$fuzz" --print 3 --seed 8 >"$work/other"
cmp -s "$work/once" "$work/other" && fail "seeds 7 and 8 gave the same script 3"

# A baseline: recorded, then checked clean against the build it came from.
base=$work/base
run "record" 0 "$driver" record "$sim" "$base" --count 5 --seed 7 --jobs 2 --fuzz "$fuzz"
has "record" "recorded 5 scripts (seed 7)"
cmp -s "$work/once" "$base/scripts/00003.replay" || fail "the baseline's script 3 is not the writer's"
[ "$(tail -n 1 "$base/out/00003.replay.out")" = "--- exit 0" ] || fail "the baseline's outputs end without the exit code"
run "check" 0 "$driver" check "$sim" "$base" --jobs 2
has "check" "5 scripts of $base print as recorded"
run "record over a baseline" 2 "$driver" record "$sim" "$base" --count 5 --fuzz "$fuzz"
has "record over a baseline" "is not empty"

# An output changed in the baseline: that script is named and the line shown.
echo "999 log info a line the build never printed" >>"$base/out/00003.replay.out"
run "changed baseline" 1 "$driver" check "$sim" "$base" --jobs 2
has "changed baseline" "1 of 5 scripts print differently; the first is 00003.replay"
has "changed baseline" "-999 log info a line the build never printed"
has "changed baseline" "first difference: line"

# A build that prints one more line for scripts 2 and 4: the first of them is shown.
cat >"$work/louder-sim" <<EOF
#!/bin/sh
"$sim" "\$@"
rc=\$?
case "\$2" in *00002.replay | *00004.replay) echo "0 log info louder" ;; esac
exit \$rc
EOF
chmod +x "$work/louder-sim"
run "changed build" 1 "$driver" compare "$sim" "$work/louder-sim" --count 5 --seed 7 --jobs 2 --fuzz "$fuzz"
has "changed build" "2 of 5 scripts print differently; the first is 00002.replay"
has "changed build" "+0 log info louder"

# A build that stops every script early is no baseline.
printf '#!/bin/sh\necho "line 1: refused" >&2\nexit 2\n' >"$work/refusing-sim"
chmod +x "$work/refusing-sim"
run "refusing build" 3 "$driver" compare "$work/refusing-sim" "$work/refusing-sim" --count 3 --seed 7 --fuzz "$fuzz"
has "refusing build" "3 scripts did not run to their end"
has "refusing build" "line 1: refused"

# A script's "# args:" line gives only --json, --ads-ready and --code: not a file to write.
printf '# args: --prefs %s\nframes 1\n' "$work/written" >"$work/prefs.replay"
"$driver" _run "$sim" "$work/prefs.replay" "$work/prefs.out"
grep -q -- '--- refused' "$work/prefs.out" || fail "an args line with --prefs was not refused"
[ -e "$work/written" ] && fail "an args line with --prefs wrote $work/written"

[ "$failures" -eq 0 ] || exit 1
echo "replay-diff harness: all checks pass"
