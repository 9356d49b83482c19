#!/usr/bin/env bash
# Runs the monkey test on demand: N random steps (default 1,000,000) from SEED (default a
# fresh one). A failing run prints its seed; run it again with that seed to replay it, with
# WORTBLICK_MONKEY_TRACE=1 to see every step.
#   scripts/monkey.sh [N] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${WORTBLICK_BUILD_DIR:-build}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir" --target test_monkey -- -j"$(nproc)"
export WORTBLICK_MONKEY_STEPS=${1:-1000000}
# A million steps take about a quarter of an hour: longer than Qt Test lets one test run.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-86400000}
if [ -n "${2:-}" ]; then
    export WORTBLICK_MONKEY_SEED=$2
fi
QT_QPA_PLATFORM=offscreen "$build_dir/test_monkey" -maxwarnings 0
