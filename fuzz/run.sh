#!/usr/bin/env bash
# Replays every input in fuzz/regressions, then fuzzes for a while on a copy of
# the seed corpus plus the regressions. A crash or a broken invariant is saved
# in fuzz/regressions (commit it with the fix).
# Usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
fuzzer=$build/kvshell_fuzzer

mapfile -t regressions < <(find fuzz/regressions -type f ! -name '.*' | sort)
if [ ${#regressions[@]} -gt 0 ]; then
  echo "replaying ${#regressions[@]} regression input(s)"
  "$fuzzer" "${regressions[@]}"
fi

# The working corpus grows across runs; the committed seeds stay as they are.
corpus=$build/corpus
mkdir -p "$corpus"
cp fuzz/corpus/* "$corpus"/
"$fuzzer" -max_total_time="$seconds" -timeout=10 -dict=fuzz/shell.dict \
  -artifact_prefix=fuzz/regressions/ "$corpus" fuzz/regressions
