#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of its start and save passes, restarts it
# on the same persistent folder each time, and fails when a record is missing,
# unreadable or moved aside, or when a whole run leaves its save journal unemptied.
# Usage: scripts/kill-during-saves.sh [BINARY] [KILLS] [SECONDS]
#   BINARY   the game (default: the ci build), KILLS at least this many (default 200),
#   SECONDS  a bound on the kill loop (default 60); reaching it with fewer kills fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/ci/app/housedefence}
kills=${2:-200}
bound=${3:-60}
[ -x "$bin" ] || { echo "no game at $bin" >&2; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The start-up, then more frames of the game with its save passes.
printf 'frames 300\n' >"$home/more-frames"
game=("$bin" --data data --persistent "$home" --frames 300 --fast --script "$home/more-frames")
records="$home/LocalData"
journal="$records/Records.journal"
log="$home/Logs/housedefence.log"
replays=0

fail() {
  echo "kill test: $*" >&2
  [ -f "$log" ] && grep -E "LoadData|SaveText" "$log" | head -20 >&2
  exit 1
}

# What a run's log says of record files it could not use.
check_log() {
  # A run killed between keeping the old log and opening the new one has none.
  [ -f "$log" ] || return 0
  ! grep -qE "LoadData: .*(unreadable|cannot read|failed to load)|has no record after loading" "$log" ||
    fail "after kill $1 a record could not be read"
  ! grep -q "save journal could not write" "$log" || fail "after kill $1 the save journal could not be written out"
  if grep -q "written again from the save journal" "$log"; then replays=$((replays + 1)); fi
}

# Every record of the first run still there (or the copy a cut-short save leaves), none set aside.
check_files() {
  local name
  for name in "${expected[@]}"; do
    [ -s "$records/$name" ] || [ -s "$records/$name.origin" ] || fail "after kill $1 $name is missing"
  done
  if compgen -G "$records/*.bad" >/dev/null; then fail "after kill $1 a record was moved aside"; fi
}

# The first start writes every record; its length sets the range of the kill moments.
for attempt in 1 2 3 4 5; do
  start=$(date +%s%N)
  "${game[@]}" >/dev/null 2>&1 || fail "the first run failed"
  run_micros=$(( ($(date +%s%N) - start) / 1000 ))
  compgen -G "$records/*.bin" >/dev/null && break
done
mapfile -t expected < <(cd "$records" && ls -- *.bin)
[ ${#expected[@]} -gt 0 ] || fail "the first run wrote no records"

deadline=$(( $(date +%s) + bound ))
done_kills=0
while [ "$done_kills" -lt "$kills" ]; do
  [ "$(date +%s)" -lt "$deadline" ] || fail "only $done_kills kills within ${bound} s"
  # Each start loads every record and its passes write what changed: the account at least.
  "${game[@]}" >/dev/null 2>&1 &
  pid=$!
  delay=$(( (RANDOM * 32768 + RANDOM) % (run_micros + 1) ))
  sleep "$(awk -v m="$delay" 'BEGIN { printf "%.6f", m / 1e6 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  done_kills=$((done_kills + 1))
  check_files "$done_kills"
  check_log "$done_kills"
done
# A whole run after the last kill reads every record.
"${game[@]}" >/dev/null 2>&1 || fail "the run after the last kill failed"
check_files "$done_kills"
check_log "$done_kills"
[ ! -s "$journal" ] || fail "a whole run left its save journal to the next start"
echo "kill test: $done_kills kills, every record intact; $replays starts wrote a stopped run's journal out"
