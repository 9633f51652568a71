#!/bin/sh
# Sets up, builds and runs every test in both presets (optimised, then sanitizers).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
python3 scripts/check-layering.py
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
status=0
for preset in default sanitize; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -- --no-print-directory -s >/dev/null
  ctest --preset "$preset" || status=1
done
exit $status
