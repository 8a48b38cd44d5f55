#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and runs it on the sample data.
# Extra arguments go to the game, e.g. ./run.sh --frames 300 --fast
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/app/housedefence --data data "$@"
