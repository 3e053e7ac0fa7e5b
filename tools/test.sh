#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test. With --asan,
# under Address- and UndefinedBehaviorSanitizer instead.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=werror
[ "${1:-}" = "--asan" ] && preset=asan
bash tools/setup-debian.sh
cmake --preset "$preset" >/dev/null
cmake --build "build/$preset" -j"$(nproc)"
ctest --test-dir "build/$preset" --output-on-failure -j"$(nproc)"
