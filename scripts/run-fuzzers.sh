#!/usr/bin/env bash
# Builds every libFuzzer target in a clang build of its own and runs each one for a bounded time.
#   scripts/run-fuzzers.sh [BUILD_DIR]     (default: build-fuzz/ in the source tree)
#   FUZZ_SECONDS=N                         seconds per target (default 60)
# Each target starts from fuzz/corpus/<target>/ and first replays fuzz/regressions/<target>/. Exits
# non-zero when any target fails; the inputs that made it fail are copied to fuzz/regressions/<target>/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVQ_FUZZ=ON -DVQ_BUILD_TESTS=OFF -DVQ_BUILD_BENCH=OFF
ninja -C "$build" fuzzers

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Replays the inputs that once failed; each must now pass.
replay_regressions() {
    local fuzzer=$1 saved=$2
    [ -d "$saved" ] && [ -n "$(ls -A "$saved")" ] || return 0
    "$fuzzer" "$saved"/*
}

# Fuzzes for the set time; new inputs go to a scratch folder so the seed corpus stays small.
fuzz_for_a_while() {
    local fuzzer=$1 name=$2 artifacts=$3
    local corpora=("$scratch/$name-corpus")
    mkdir -p "${corpora[0]}" "$artifacts"
    [ -d "$root/fuzz/corpus/$name" ] && corpora+=("$root/fuzz/corpus/$name")
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "${corpora[@]}"
}

# Keeps what libFuzzer wrote for a failure (not its slow-input notes) beside the fuzz sources.
keep_failures() {
    local artifacts=$1 saved=$2
    mkdir -p "$saved"
    find "$artifacts" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) -exec cp {} "$saved/" \;
    echo "run-fuzzers: failing inputs kept in $saved" >&2
}

failed=()
for fuzzer in "$build"/fuzzers/*; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    saved="$root/fuzz/regressions/$name"
    artifacts="$scratch/$name-artifacts"
    echo "run-fuzzers: $name, $seconds s"
    if ! replay_regressions "$fuzzer" "$saved"; then
        failed+=("$name (regression)")
    elif ! fuzz_for_a_while "$fuzzer" "$name" "$artifacts"; then
        keep_failures "$artifacts" "$saved"
        failed+=("$name")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "run-fuzzers: FAILED: ${failed[*]}" >&2
    exit 1
fi
echo "run-fuzzers: every target ran $seconds s without a failure"
