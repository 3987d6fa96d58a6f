#!/usr/bin/env bash
# scripts/install-deps waiting for a package lock another process holds. No apt runs: the
# script is sourced for its functions and pointed at lock files of our own, held by flock(1)
# or, as apt and dpkg hold theirs, by a POSIX record lock.
set -uo pipefail
script=${1:?usage: install_deps_lock_test.sh PATH/TO/install-deps}
work=$(mktemp -d)
holders=()
cleanup() {
  local p
  for p in "${holders[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=/dev/null
source "$script"
set +e
# What the sourced functions read.
# shellcheck disable=SC2034
lock_files=("$work/absent" "$work/lock-frontend")
# shellcheck disable=SC2034
lock_poll=0.1
touch "$work/lock-frontend"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Holds the lock for $1 seconds, then writes $2 and lets go; "posix" as $3 takes the kind of lock apt takes.
hold() {
  local seconds=$1 marker=$2 kind=${3:-flock}
  rm -f "$work/held"
  if [ "$kind" = posix ]; then
    python3 -c '
import fcntl, sys, time
f = open(sys.argv[1], "a"); fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[4], "w").close(); time.sleep(float(sys.argv[2])); open(sys.argv[3], "w").close()' \
      "$work/lock-frontend" "$seconds" "$marker" "$work/held" >/dev/null 2>&1 &
  else
    # shellcheck disable=SC2016
    flock "$work/lock-frontend" sh -c 'touch "$3"; sleep "$1"; touch "$2"' sh "$seconds" "$marker" "$work/held" >/dev/null 2>&1 &
  fi
  holders+=($!)
  for _ in $(seq 100); do [ -e "$work/held" ] && return 0; sleep 0.05; done
  fail "the lock holder did not start"
}

# Nothing held: no word, no wait.
out=$(lock_wait=5 wait_for_package_locks 2>&1) || fail "free locks: the wait failed"
[ -z "$out" ] || fail "free locks: it said '$out'"

# Held a moment (by either kind of lock): it says so once, waits until the holder lets go, and goes on.
kinds=(flock)
command -v python3 >/dev/null && kinds+=(posix)
for kind in "${kinds[@]}"; do
  rm -f "$work/released"
  hold 1 "$work/released" "$kind"
  out=$(lock_wait=20 wait_for_package_locks 2>&1) || fail "$kind: the wait failed: $out"
  [ -e "$work/released" ] || fail "$kind: it went on while the lock was still held"
  [ "$(grep -c "holds $work/lock-frontend" <<<"$out")" -eq 1 ] || fail "$kind: no single waiting line in: $out"
  grep -q "waiting for it, up to 20 s" <<<"$out" || fail "$kind: it did not say how long it waits: $out"
  grep -q "going on" <<<"$out" || fail "$kind: it did not say it goes on: $out"
  wait "${holders[-1]}"
done

# Held past the wait: it gives up with a message, and the caller stops there.
hold 5 "$work/late"
out=$(lock_wait=1 wait_for_package_locks 2>&1) && fail "held past the wait: it went on"
grep -q "still held after 1 s" <<<"$out" || fail "held past the wait: no message in: $out"
[ -e "$work/late" ] && fail "held past the wait: the holder had already let go"

# The whole install with a package missing, apt replaced by a stand-in that notes how it was
# called: apt runs only once the lock is free, and is told to wait for it too.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\n[ -e "%s" ] && echo "after release: $*" >>"%s" || echo "while held: $*" >>"%s"\n' \
  "$work/released" "$work/apt-calls" "$work/apt-calls" >"$work/bin/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
rm -f "$work/released"
hold 1 "$work/released"
out=$(PATH="$work/bin:$PATH" lock_wait=20 main --play 2>&1) || fail "install: it failed: $out"
calls=$(cat "$work/apt-calls" 2>/dev/null)
grep -q "while held" <<<"$calls" && fail "install: apt ran while the lock was held: $calls"
[ "$(grep -c -- "-o DPkg::Lock::Timeout=20 update" <<<"$calls")" -eq 1 ] || fail "install: no waiting update in: $calls"
grep -q -- "-o DPkg::Lock::Timeout=20 install .*libglfw3-dev" <<<"$calls" || fail "install: no waiting install in: $calls"

[ "$failures" -eq 0 ] && echo "install-deps lock wait: all cases pass"
exit $((failures > 0))
