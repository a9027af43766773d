#!/usr/bin/env bash
# Installs what is missing, builds the game and its two archives, and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$here/build" -j "$(nproc)"
cd "$here/build/run"
exec ./quelmoor "$@"
