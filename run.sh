#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and runs it on the sample data.
# It builds only the game; the build prints nothing but the compiler's warnings and errors.
# Extra arguments go to the game, e.g. ./run.sh --frames 300 --fast
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
status=0
build_output=$(cmake --build --preset release --target housedefence -- --quiet 2>&1) || status=$?
printf '%s\n' "$build_output" | grep -v -e '^ninja: no work to do' -e '^$' >&2 || true
[ "$status" -eq 0 ] || exit "$status"
exec ./build/release/app/housedefence --data data "$@"
