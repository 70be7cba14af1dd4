#!/usr/bin/env bash
# For each fuzz target: replays every input in its regressions folder, then
# fuzzes for its share of the time on a copy of its seed corpus plus the
# regressions. A crash or a broken invariant is saved in that regressions
# folder (commit it with the fix).
# Usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}

# fuzz_target FUZZER SECONDS SEEDS REGRESSIONS DICTIONARY [EXTRA SEED...]
fuzz_target() {
  local fuzzer=$1 time=$2 seeds=$3 regressions=$4 dict=$5
  shift 5
  mapfile -t saved < <(find "$regressions" -type f ! -name '.*' | sort)
  if [ ${#saved[@]} -gt 0 ]; then
    echo "$(basename "$fuzzer"): replaying ${#saved[@]} regression input(s)"
    "$fuzzer" "${saved[@]}"
  fi
  # The working corpus grows across runs; the committed seeds stay as they are.
  local corpus=$build/corpus-$(basename "$fuzzer")
  mkdir -p "$corpus"
  cp "$seeds"/* "$@" "$corpus"/
  "$fuzzer" -max_total_time="$time" -timeout=10 -dict="$dict" \
    -artifact_prefix="$regressions/" "$corpus" "$regressions"
}

# The whole shell gets three quarters of the time, the help reader the rest.
help_seconds=$(( seconds / 4 > 0 ? seconds / 4 : 1 ))
fuzz_target "$build/kvshell_fuzzer" $(( seconds - help_seconds > 0 ? seconds - help_seconds : 1 )) \
  fuzz/corpus fuzz/regressions fuzz/shell.dict
fuzz_target "$build/kvshell_help_fuzzer" "$help_seconds" \
  fuzz/help/corpus fuzz/help/regressions fuzz/help/help.dict "$build/demo-help/kvalhp.chm"
