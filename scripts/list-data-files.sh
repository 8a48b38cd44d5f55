#!/usr/bin/env bash
# Rewrites data/FileABVersion.txt, the version list of the data files that the first-run
# copy puts into the persistent folder and the remote update keeps current, and
# data/csv/CSVVersion.txt, the list of the config tables. Bundles have a list of their
# own; the framework config is always read packaged.
set -euo pipefail
cd "$(dirname "$0")/../data"
version="${1:-1}"
{
  printf 'Path,Version,MD5\r\n'
  folders=()
  for d in Config ConfigData DebugConfig ScriptHot LocalData; do [ -d "$d" ] && folders+=("$d"); done
  [ ${#folders[@]} -eq 0 ] || find "${folders[@]}" -type f | LC_ALL=C sort | while read -r f; do
    printf '%s,%s,%s\r\n' "$f" "$version" "$(md5sum "$f" | cut -d' ' -f1)"
  done
} > FileABVersion.txt
echo "listed: $(($(wc -l < FileABVersion.txt) - 1)) files"
{
  printf 'Path,Version,MD5\r\n'
  find csv -type f -name '*.csv' | LC_ALL=C sort | while read -r f; do
    printf '%s,%s,%s\r\n' "$f" "$version" "$(md5sum "$f" | cut -d' ' -f1)"
  done
} > csv/CSVVersion.txt
echo "listed: $(($(wc -l < csv/CSVVersion.txt) - 1)) tables"
