#!/usr/bin/env bash
# Sets up, builds and starts Orvane in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)" --target orvane
exec build/release/orvane "$@"
