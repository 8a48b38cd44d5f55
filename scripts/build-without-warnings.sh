#!/usr/bin/env bash
# Builds as `cmake --build ARGS...` does and fails when the build prints a warning.
#   scripts/build-without-warnings.sh --preset ci --parallel 4
# A warning is read from the build's output rather than made an error by -Werror, so the
# compile commands, and with them the compiler cache, stay the same; the cache replays a
# unit's warnings, so a clean build folder sees every one.
set -euo pipefail
build_log=$(mktemp)
trap 'rm -f "$build_log"' EXIT
cmake --build "$@" 2>&1 | tee "$build_log"
if grep -q "warning:" "$build_log"; then
  grep "warning:" "$build_log" | sort -u >&2
  echo "the build printed warnings; a clean build prints none" >&2
  exit 1
fi
