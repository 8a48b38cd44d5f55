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
# A warning fails the run.
./scripts/build-without-warnings.sh --preset ci --parallel "$jobs"
ctest --preset ci "$@"
