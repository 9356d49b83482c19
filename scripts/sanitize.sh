#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer (leak checks included) and
# UndefinedBehaviorSanitizer in their own folder, and runs the whole suite there. The content
# (Sounds/, Pictures/) is not made again: the sanitized build links to the normal build's,
# which must have been built first (./test --sanitize does that).
set -euo pipefail
cd "$(dirname "$0")/.."
content_dir=$(cd "${WORTBLICK_BUILD_DIR:-build}" && pwd)
build_dir=${WORTBLICK_SANITIZE_DIR:-build-sanitize}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DWORTBLICK_SANITIZE=ON -DWORTBLICK_CONTENT_FROM="$content_dir" >/dev/null
fi
cmake --build "$build_dir" -- -j"$(nproc)"

# Every report ends the test that caused it. Leaks are suppressed only inside the system
# libraries named in the suppression file, and one false alarm of the X keyboard library (met
# by the window tests, which run on an X display) by the other.
suppressions=$(pwd)/scripts/leak-suppressions.txt
asan_suppressions=$(pwd)/scripts/asan-suppressions.txt
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:suppressions=$asan_suppressions
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
