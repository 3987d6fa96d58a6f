# Shared by the progress-file scripts: a fresh folder, the codes they import, and the line that
# says which levels and settings a file holds.

work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
chmod 755 "$work"

# codeOf LINE...: the progress code of a file holding these "key value" lines.
codeOf() {
  local file=$work/code-source.txt
  printf '%s\n' "$@" >"$file"
  "$game" --prefs "$file" --export-progress 2>/dev/null
  rm -f "$file" "$file.lock"
}

# levels FROM TO: "level_completed_N 1" lines for the level indices FROM..TO.
levels() {
  local i
  for ((i = $1; i <= $2; i++)); do echo "level_completed_$i 1"; done
}

# held FILE: the code of what FILE holds now (made by the game itself).
held() { "$game" --prefs "$1" --export-progress 2>/dev/null; }
