#!/usr/bin/env bash
# Repacks the sample bundles: every folder of data-src/bundles becomes one bundle in
# data/ABPackages, with ABPath.csv and ABVersion.csv (real MD5 digests).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target abpack
rm -rf data/ABPackages
./build/release/tools/abpack data-src/bundles data/ABPackages --version 1
echo "packed: $(ls data/ABPackages | tr '\n' ' ')"
