#!/usr/bin/env bash
# Builds and runs every benchmark (bench/bench_*.cpp), prints each of their ratios against its limit
# and ends with one line: "benchmarks: N within limits, M over". Exits non-zero when a ratio is over
# its limit or a benchmark does not run to its end. Timings are noisy: run it on a quiet machine; the
# load average is printed before and after.
#   scripts/run-benchmarks.sh [BUILD_DIR]    (default: build/ in the source tree, configured already)
#   BENCH_IDLE_SECONDS=N                      each of bench_idle_run's two waits (default 60)
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
idle_seconds=${BENCH_IDLE_SECONDS:-60}

names=()
for source in "$root"/bench/bench_*.cpp; do
    names+=("$(basename "$source" .cpp)")
done
cmake --build "$build" --target "${names[@]}" || exit 1

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

within=0
over=0
failed=()
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for name in "${names[@]}"; do
    arguments=()
    [ "$name" = bench_idle_run ] && arguments=("$idle_seconds")
    log=$logs/$name.txt
    "$build/bin/$name" "${arguments[@]}" >"$log" 2>&1
    status=$?
    # "(limit …)" lines are judged, "(for information)" ones only shown.
    grep -E '\((limit |for information\))' "$log" | sed "s/^/$name: /"
    judged=$(grep -c '(limit ' "$log")
    overs=$(grep '(limit ' "$log" | grep -c 'OVER')
    within=$((within + judged - overs))
    over=$((over + overs))
    if [ "$status" -ne 0 ] && [ "$overs" -eq 0 ]; then
        failed+=("$name")
        echo "$name: did not run to its end (exit status $status); its last lines:"
        tail -n 5 "$log" | sed 's/^/    /'
    fi
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
[ ${#failed[@]} -eq 0 ] || echo "benchmarks that failed: ${failed[*]}"
echo "benchmarks: $within within limits, $over over"
[ "$over" -eq 0 ] && [ ${#failed[@]} -eq 0 ]
