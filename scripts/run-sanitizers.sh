#!/usr/bin/env bash
# Builds everything in a build of its own with AddressSanitizer, UndefinedBehaviorSanitizer and the
# standard library's assertions, and runs the whole test suite there. Any finding fails its test: the
# sanitizers stop the process at the first report. Nothing of the project's is suppressed; only leaks
# inside system libraries that keep their state until exit are (scripts/lsan.supp).
#   scripts/run-sanitizers.sh [BUILD_DIR]     (default: build-sanitize/ in the source tree)
#   JOBS=N                                    parallel compile and test jobs (default 2)
# Slow (a full build and every test several times slower): not part of CI.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sanitize}
jobs=${JOBS:-2}

# The hardening's checked buffer functions are left out: the sanitizers check the same accesses, and
# the C library's checked variants hide some of them from AddressSanitizer.
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_HARDENING=OFF \
    -DVQ_BUILD_BENCH=OFF -DVQ_TEST_TIMEOUT_SCALE=4 "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
ninja -C "$build" -j "$jobs"

# A report stops the process with an error status, so the test that met it fails. Leaks are findings
# too, but for those of the system libraries listed in lsan.supp.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" -j "$jobs" --output-on-failure
