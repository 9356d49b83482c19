#!/usr/bin/env bash
# Configures (once) and builds the program, its tools and tests, and the generated content
# (Sounds/ and Pictures/ beside the program, remade only when their sources changed).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${WORTBLICK_BUILD_DIR:-build}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir" -- -j"$(nproc)"
