#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers on and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset ci >/dev/null
# One compile job per 2 GB of memory at most, so the sanitizer builds never run out.
mem_kb=$(awk '/MemTotal/ {print $2}' /proc/meminfo)
jobs=$(( mem_kb / 2097152 ))
[ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
[ "$jobs" -lt 1 ] && jobs=1
# A warning fails the run. It is read from the build's output rather than made an error by
# -Werror, so the compile commands, and with them the compiler cache, stay the same; the
# cache replays a unit's warnings, so a clean build folder sees every one.
build_log=$(mktemp)
trap 'rm -f "$build_log"' EXIT
cmake --build --preset ci --parallel "$jobs" 2>&1 | tee "$build_log"
if grep -q "warning:" "$build_log"; then
  grep "warning:" "$build_log" | sort -u >&2
  echo "the build printed warnings; a clean build prints none" >&2
  exit 1
fi
ctest --preset ci "$@"
