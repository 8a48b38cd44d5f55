#!/usr/bin/env bash
# Kills the game with SIGKILL while it plays (`--autoplay`) and saves, restarts it on the
# same persistent folder each time, and fails when a record is missing, unreadable or
# moved aside, when a whole run leaves its save journal unemptied, when the run after the
# last kill cannot play back to the menu, or when no start found a stopped run's journal
# to write out. The first kill lands inside a save pass for certain: the writer holds its
# batch between the journal and the record files (the test-only switch
# HD_TEST_HOLD_AFTER_JOURNAL_MS) until the kill, and the next start, left to run whole,
# must write that journal out. Most other kills land a few milliseconds after a save pass
# has written its journal; the rest at random moments of the run.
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
# Each run plays the stage it is at (the first one starts the tutorial's battle), takes the
# reward and goes back to the menu: records change at every victory.
game=("$bin" --data data --persistent "$home" --autoplay --seconds 200)
records="$home/LocalData"
journal="$records/Records.journal"
log="$home/Logs/housedefence.log"
replays=0
# A sanitizer's report must not pass for the autoplay's "menu not reached" (exit 1).
export ASAN_OPTIONS="exitcode=86${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Short sleeps without a process each: a read that times out on a pipe nobody writes.
exec {nap_fd}<> <(:)
nap() { read -r -t "$1" -u "$nap_fd" || true; }

fail() {
  echo "kill test: $*" >&2
  [ -f "$log" ] && grep -E "LoadData|SaveText" "$log" | head -20 >&2
  exit 1
}

# A run that ended on its own: reached the menu or not (with `menu`, it must have), but
# never a crash or a report.
whole_run() {
  local code=0
  "${game[@]}" >/dev/null 2>&1 || code=$?
  [ "$code" -le 1 ] || fail "$1 ended with code $code"
  [ "${2:-}" != menu ] || [ "$code" -eq 0 ] || fail "$1 did not play its stage back to the menu"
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

# Waits until the journal of the running game `pid` is empty (`empty`) or written (any
# other word), for at most `micros`; true when it is.
wait_for_journal() {
  local pid=$1 want=$2 until=$(( ${EPOCHREALTIME/./} + $3 ))
  while kill -0 "$pid" 2>/dev/null && [ "${EPOCHREALTIME/./}" -lt "$until" ]; do
    if [ -s "$journal" ]; then [ "$want" != empty ] && return 0; else [ "$want" = empty ] && return 0; fi
    nap 0.001
  done
  return 1
}

# The first run writes every record; its length sets the range of the kill moments.
for attempt in 1 2 3 4 5; do
  start=$(date +%s%N)
  whole_run "the first run"
  run_micros=$(( ($(date +%s%N) - start) / 1000 ))
  compgen -G "$records/*.bin" >/dev/null && break
done
mapfile -t expected < <(cd "$records" && ls -- *.bin)
[ ${#expected[@]} -gt 0 ] || fail "the first run wrote no records"

# The held kill: a stopped save pass whatever the timing, so the check of a start that
# writes one out can fail only when the game loses it.
HD_TEST_HOLD_AFTER_JOURNAL_MS=600000 "${game[@]}" >/dev/null 2>&1 &
pid=$!
{ wait_for_journal "$pid" empty "$run_micros" && wait_for_journal "$pid" written "$run_micros"; } || {
  kill -KILL "$pid" 2>/dev/null || true
  fail "the held run wrote no save journal"
}
# The journal is whole well within the hold.
nap 0.2
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -s "$journal" ] || fail "the held kill left no save journal"
done_kills=1
check_files "$done_kills"
check_log "$done_kills"
whole_run "the run after the held kill"
check_files "$done_kills"
check_log "$done_kills"

deadline=$(( $(date +%s) + bound ))
while [ "$done_kills" -lt "$kills" ]; do
  [ "$(date +%s)" -lt "$deadline" ] || fail "only $done_kills kills within ${bound} s"
  "${game[@]}" >/dev/null 2>&1 &
  pid=$!
  if [ $((RANDOM % 4)) -ne 0 ]; then
    # Within a pass: its journal is written, its record files are being replaced. Chosen
    # before the start, so that nothing but naps stands between seeing the journal and
    # the kill.
    passes=$(( RANDOM % 4 == 0 ? 2 : 1 )) naps=$(( RANDOM % 3 ))
    # A stopped run's journal stays until the start writes it out: each pass begins empty.
    for ((pass = 1; pass <= passes; pass++)); do
      wait_for_journal "$pid" empty "$run_micros" && wait_for_journal "$pid" written "$run_micros" || break
    done
    for ((i = 0; i < naps; i++)); do nap 0.001; done
  else
    delay=$(( (RANDOM * 32768 + RANDOM) % (run_micros + 1) ))
    nap "$(awk -v m="$delay" 'BEGIN { printf "%.6f", m / 1e6 }')"
  fi
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  done_kills=$((done_kills + 1))
  check_files "$done_kills"
  check_log "$done_kills"
done
# A whole run after the last kill reads every record.
# Whatever moment the kills cut, the save still plays a stage to its end and back.
whole_run "the run after the last kill" menu
check_files "$done_kills"
check_log "$done_kills"
[ ! -s "$journal" ] || fail "a whole run left its save journal to the next start"
[ "$replays" -ge 1 ] || fail "no start after $done_kills kills found a stopped save pass's journal to write out"
echo "kill test: $done_kills kills, every record intact; $replays starts wrote a stopped run's journal out"
