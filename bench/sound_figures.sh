#!/usr/bin/env bash
# The figures of sound as a library reads it, for one build folder (default build/; another one,
# such as an older commit's, to compare): the size of the content packed as the package packs
# it (xz) and installed, the loudness spread over all speech files, due-to-heard latency and the
# silence after a cut (bench/sound_latency.py), and the program's cost at rest on the index page
# and in a topic with the music off (bench/idle_cost.py).
#   bench/sound_figures.sh [BUILD_DIR] [sound runs] [rest seconds]     (defaults build 8 30)
# The build folder must hold wortblick, wortblick_bench and Sounds/ and Pictures/; this
# checkout's build/wortblick_sounds measures loudness and decodes for the recording matcher.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-8}
seconds=${3:-30}
echo "== $build"
installed=$(du -sbL "$build/Sounds" "$build/Pictures" "$build/wortblick" | awk '{s += $1} END {print s}')
packed=$(tar -C "$build" -chf - Sounds Pictures wortblick | xz -6 -T1 | wc -c)
awk -v i="$installed" -v p="$packed" 'BEGIN {
    printf "content and program: %.1f MB packed with xz, %.1f MB installed\n", p / 1e6, i / 1e6 }'
# The manifest is made with the content (beside Sounds/, or in the build's tools/).
manifest=$(dirname "$(realpath "$build/Sounds")")/tools/sound-manifest.tsv
[ -f "$manifest" ] || manifest=$build/tools/sound-manifest.tsv
build/wortblick_sounds loudness "$build/Sounds" "$manifest" | head -1
WORTBLICK_BUILD=$build python3 bench/sound_latency.py "$runs"
WORTBLICK_BUILD=$build python3 bench/idle_cost.py "$seconds"
