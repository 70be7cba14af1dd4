# Shared by scripts/soak-windows-tests and scripts/soak-linux-tests: runs a
# test command N times in a row and tallies CTest's verdicts. Sourced, not run.
#
#   soak RUNS LOG_FOLDER prepare_function run_function
#
# prepare_function RUN is called before each run (for fresh prefixes and the
# like); run_function RUN runs the tests, its output going to the run's log.
# Prints one line per run, then how many runs passed and how often each
# failing test failed; returns 0 only when every run passed.
soak() {
  local runs=$1 logs=$2 prepare=$3 run_tests=$4 passed=0 run start verdict log
  declare -A failed_runs=()
  mkdir -p "$logs"
  for run in $(seq 1 "$runs"); do
    "$prepare" "$run"
    log=$logs/run-$run.log
    start=$(date +%s)
    if "$run_tests" "$run" >"$log" 2>&1; then
      passed=$((passed + 1)) verdict=passed
    else
      verdict=FAILED
    fi
    # CTest's summary: "The following tests FAILED:" then "<tab>  12 - Name (Failed)".
    local name
    while read -r name; do
      failed_runs[$name]=$(( ${failed_runs[$name]:-0} + 1 ))
    done < <(sed -n '/The following tests FAILED:/,$p' "$log" | sed -n 's/^[[:space:]]*[0-9]\+ - \(.*\)$/\1/p')
    echo "run $run of $runs: $verdict in $(( $(date +%s) - start )) s ($log)"
  done
  echo "$passed of $runs runs passed"
  for name in "${!failed_runs[@]}"; do
    echo "  failed in ${failed_runs[$name]} run(s): $name"
  done
  [ "$passed" -eq "$runs" ]
}
