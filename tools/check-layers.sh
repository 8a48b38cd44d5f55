#!/usr/bin/env bash
# Fails when a source under src/ includes from a layer listed after its own, or when one
# screen group includes another: each layer may use only those before it.
# Usage: tools/check-layers.sh [SRC_DIR]
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"
grep -rn --include='*.h' --include='*.cpp' '^#include "' . | awk '
BEGIN {
  n = split("framework resources config platform data ui battle screens guide startup", order, " ")
  for (i = 1; i <= n; i++) rank[order[i]] = i
  bad = 0
}
{
  file = $0; sub(/^\.\//, "", file); sub(/:.*/, "", file)
  target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
  split(file, f, "/"); split(target, t, "/")
  if (!(t[1] in rank) || !(f[1] in rank)) next
  if (rank[t[1]] > rank[f[1]]) { print file " includes " target " from a later layer"; bad = 1 }
  else if (f[1] == "screens" && t[1] == "screens" && f[2] != t[2]) {
    print file " includes " target " from another screen group"; bad = 1
  }
}
END { exit bad }'
