#!/usr/bin/env bash
# Builds and runs the benchmarks on a virtual X display (a real window system, so the figures
# include real painting) with a private PulseAudio server whose only output is a null sink.
# Not part of ./test.  bench/run.sh [runs] [sound runs]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
export HOME=${BENCH_HOME:-$(mktemp -d)}
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    -L "module-null-sink sink_name=nullsink" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$runtime/native" \
    >"$runtime/pulse.log" 2>&1 &
pulse=$!
trap 'kill $pulse 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -S "$runtime/native" ] && break; sleep 0.05; done
export PULSE_SERVER=unix:$runtime/native
xvfb-run -a -s "-screen 0 1280x1024x24" build/wortblick_bench "${1:-11}"
# Opening topics with the page maximised (and so scaled) on a 1920 x 1080 screen, under a
# window manager that grants the maximise.
WORTBLICK_SCREEN=1920x1080 tests/window/under-openbox.sh build/wortblick_bench --maximised "${1:-11}"
# The sound figures: each run in a fresh process with its own X display and sound server.
env -u PULSE_SERVER python3 bench/sound_latency.py "${2:-5}"
