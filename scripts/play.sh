#!/bin/sh
# Sets up, builds and starts the game (in a window where there is a display, headless otherwise).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -- --no-print-directory -s >/dev/null
exec ./build/default/app/game "$@"
