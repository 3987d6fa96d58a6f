#!/usr/bin/env bash
# run.sh SIM SCRIPT: runs the replay SCRIPT against a progress file of 6 solved levels that its
# owner may not read (chmod 000). As root it runs as the "nobody" user, who owns the folder and
# the file (root reads through any mode). Checks the "# expect:" lines in order, exactly one
# warning, and that the folder holds the same file, bytes, mode and owner, and nothing else.
# Exits 77 (skipped) when it runs as root and cannot switch user.
set -euo pipefail
sim=$1
script=$2

run=("$sim")
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v runuser >/dev/null || ! id nobody >/dev/null 2>&1; then
    echo "skipped: running as root, and runuser or the nobody user is missing"
    exit 77
  fi
  if ! runuser -u nobody -- test -x "$sim" || ! runuser -u nobody -- test -r "$script"; then
    echo "skipped: the nobody user cannot run $sim or read $script"
    exit 77
  fi
  run=(runuser -u nobody -- "$sim")
fi

folder=$(mktemp -d)
expected=$folder.expected
trap 'rm -rf "$folder" "$expected"' EXIT
chmod 755 "$folder"
file=$folder/prefs.txt
printf 'level_completed_%d 1\n' 0 1 2 3 4 5 >"$file"
printf 'start-count 6\n' >>"$file"
cp "$file" "$expected"
if [ "$(id -u)" -eq 0 ]; then chown -R nobody "$folder"; fi
chmod 000 "$file"
before=$(stat -c '%a %U %s' "$file")

out=$("${run[@]}" replay "$script" --prefs "$file" 2>&1) || {
  echo "the replay failed:"; echo "$out"; exit 1
}

fail=0
rest=$out
while IFS= read -r want; do
  case $rest in
    *"$want"*) rest=${rest#*"$want"} ;;
    *) echo "missing (in order): $want"; fail=1 ;;
  esac
done < <(sed -n 's/^# expect: //p' "$script")
warnings=$(grep -c ' log warning ' <<<"$out" || true)
[ "$warnings" -eq 1 ] || { echo "$warnings warnings, expected 1"; fail=1; }
after=$(stat -c '%a %U %s' "$file")
[ "$after" = "$before" ] || { echo "the file went from '$before' to '$after'"; fail=1; }
chmod 600 "$file"
cmp -s "$file" "$expected" || { echo "the file's bytes changed:"; cat "$file"; fail=1; }
left=$(ls -A "$folder")
[ "$left" = prefs.txt ] || { echo "the folder holds: $left"; fail=1; }
if [ "$fail" -ne 0 ]; then
  echo "--- output ---"; echo "$out"; exit 1
fi
echo "$script: the unreadable file was left as it was, with one warning"
