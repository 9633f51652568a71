#!/bin/sh
# Sets up, builds and starts the game (in a window where there is a display, headless otherwise).
# Only the game is built (no tests or benchmarks), with the build's progress shown.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --preset default >/dev/null
echo "Building the game with $CMAKE_BUILD_PARALLEL_LEVEL jobs (a first build takes several minutes)..."
cmake --build --preset default --target game -- --no-print-directory
exec ./build/default/app/game "$@"
