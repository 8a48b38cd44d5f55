#!/usr/bin/env bash
# Measures the game's start to its first screen on the sample data, without the loading
# bar's pacing (--fast, 300 frames): cold (a fresh persistent folder each run) and warm
# (the folder of an earlier run), against `housedefence --help` in the same run.
# Usage: scripts/measure-startup.sh [BINARY] [RUNS]   (default: the release build, 20 runs)
# Prints the median wall time of each in milliseconds, then each start against `--help`:
# the median of the ratios of the runs taken side by side, with their quartiles.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/app/housedefence}
runs=${2:-20}
[ -x "$bin" ] || { echo "no game at $bin; build it with: cmake --preset release && cmake --build --preset release" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall time of one command in microseconds; its output is dropped. The shell's own clock:
# a `date` process on each side would add about 2.7 ms to every run.
micros() {
  local start end
  start=${EPOCHREALTIME/[.,]/}
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  end=${EPOCHREALTIME/[.,]/}
  echo $(( end - start ))
}

median_ms() {
  sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'
}

# "median (quartiles q1–q3)" of the ratios start/help of the runs side by side.
ratios() {
  local -n starts=$1
  for ((i = 0; i < runs; i++)); do echo "${starts[i]} ${help[i]}"; done |
    awk '{ print $1 / $2 }' | sort -g |
    awk '{ v[NR] = $1 }
         function at(q,  p, k) { p = 1 + q * (NR - 1); k = int(p); return v[k] + (p - k) * (v[k + 1] - v[k]) }
         END { printf "%.2f× (quartiles %.2f–%.2f)", at(0.5), at(0.25), at(0.75) }'
}

game=("$bin" --data data --frames 300 --fast)
"${game[@]}" --persistent "$work/warm" >/dev/null 2>&1
help=() cold=() warm=()
for ((i = 0; i < runs; i++)); do
  help+=("$(micros "$bin" --help)")
  cold+=("$(micros "${game[@]}" --persistent "$work/cold$i")")
  warm+=("$(micros "${game[@]}" --persistent "$work/warm")")
done
echo "runs: $runs (medians)"
echo "help: $(printf '%s\n' "${help[@]}" | median_ms) ms"
echo "cold: $(printf '%s\n' "${cold[@]}" | median_ms) ms"
echo "warm: $(printf '%s\n' "${warm[@]}" | median_ms) ms"
echo "cold/help: $(ratios cold)"
echo "warm/help: $(ratios warm)"
