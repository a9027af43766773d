#!/usr/bin/env bash
# Installs what is missing, builds the game and its two archives, and starts it
# in build/run/, which holds the archives and playerdata/. JOBS limits the
# parallel build jobs (default: all processors).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
jobs="${JOBS:-$(nproc)}"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DQUELMOOR_TESTS=OFF -DQUELMOOR_BENCH=OFF
cmake --build "$here/build" -j "$jobs"
cd "$here/build/run"
exec ./quelmoor "$@"
