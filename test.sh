#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers on, and runs
# every test. JOBS limits the parallel build and test jobs (default: all
# processors).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
jobs="${JOBS:-$(nproc)}"
build="$here/build-test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELMOOR_SANITIZE=ON
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
