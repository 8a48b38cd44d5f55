#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for SECONDS, JOBS
# of them side by side, each from the sample data as its seed corpus.
#   scripts/fuzz.sh SECONDS [JOBS] [TARGET...]     (targets: the names in fuzz/CMakeLists.txt)
# Exits non-zero when a target finds a crash or a sanitizer report; the input that did it
# is kept in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [JOBS] [TARGET...]}
jobs=${2:-3}
shift $(( $# >= 2 ? 2 : 1 ))

# clang 14 mis-compiles some routines under coverage instrumentation; 16 does not.
cxx=$(command -v clang++-16 || true)
[ -n "$cxx" ] || { echo "fuzz: clang++-16 is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

# Each target and its seeds (files, or folders whose files are all taken).
declare -A seeds=(
  [CsvTable]="data/csv fuzz/corpus/CsvTable"
  [FrameworkConfig]="data/FrameworkConfig"
  [SaveRecord]="fuzz/corpus/SaveRecord"
  [VersionLists]="data/ABPackages/ABVersion.csv data/ABPackages/ABPath.csv data/FileABVersion.txt data/csv/CSVVersion.txt"
  [RemoteLists]="data/ABPackages/ABVersion.csv data/ABPackages/ABPath.csv data/FileABVersion.txt fuzz/corpus/RemoteLists"
  [BattleData]="data/Config fuzz/corpus/BattleData"
  [RemoteConfig]="fuzz/corpus/RemoteConfig"
  [SdkReply]="fuzz/corpus/SdkReply"
  [Template]="data/Resources fuzz/corpus/Template"
)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(CsvTable FrameworkConfig SaveRecord VersionLists RemoteLists BattleData RemoteConfig SdkReply Template)

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DHD_SANITIZE=ON -DHD_FUZZ=ON -DHD_BENCH=OFF >/dev/null
# One compile job per 2 GB of memory, as test.sh does.
build_jobs=$(( $(awk '/MemTotal/ {print $2}' /proc/meminfo) / 2097152 ))
[ "$build_jobs" -gt "$(nproc)" ] && build_jobs=$(nproc)
[ "$build_jobs" -lt 1 ] && build_jobs=1
# A warning fails it, as in test.sh.
scripts/build-without-warnings.sh "$build" --parallel "$build_jobs" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/findings" "$build/logs"
run_one() {
  local name=$1 corpus="$build/corpus/$1"
  mkdir -p "$corpus"
  for s in ${seeds[$name]}; do
    if [ -d "$s" ]; then find "$s" -type f -exec cp -n -t "$corpus" {} +; else cp -n "$s" "$corpus"; fi
  done
  # Leaks are left to the sanitizer test suite: a fuzz run stops only on crashes and reports.
  # Each target has its corpus to itself: no other process adds to it during the run.
  HD_DATA_DIR="$PWD/data" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/${name}_fuzz" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -reload=0 \
    -artifact_prefix="$build/findings/${name}-" -print_final_stats=1 >"$build/logs/$name.log" 2>&1
}

failed=()
running=()
for name in "${targets[@]}"; do
  [ -n "${seeds[$name]+x}" ] || { echo "fuzz: no target $name" >&2; exit 2; }
  run_one "$name" & running+=("$!:$name")
  if [ ${#running[@]} -ge "$jobs" ]; then
    entry=${running[0]}; running=("${running[@]:1}")
    wait "${entry%%:*}" || failed+=("${entry#*:}")
  fi
done
for entry in "${running[@]}"; do wait "${entry%%:*}" || failed+=("${entry#*:}"); done

for name in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz $name: $runs runs in ${seconds}s"
done
if [ ${#failed[@]} -gt 0 ]; then
  for name in "${failed[@]}"; do echo "fuzz $name FAILED:"; tail -n 40 "$build/logs/$name.log"; done
  exit 1
fi
echo "fuzz: ${#targets[@]} targets, no crash, no sanitizer report"
