#!/usr/bin/env bash
# Builds and runs the start-up benchmark on a virtual X display (a real window system, so the
# figures include real painting). Not part of ./test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
export HOME=${BENCH_HOME:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1280x1024x24" build/wortblick_bench "$@"
