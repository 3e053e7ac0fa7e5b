#!/usr/bin/env bash
# Measures how hard each level is: builds the release game and flies the
# human pilot (--autoplay=human) over 20 seeds of every ARCADE level, each
# from its own saved start, and of ENDLESS, in parallel, and prints the
# survival table; balance.csv holds the same. Extra arguments go to the tool:
#   tools/balance.sh --seeds 40 --levels 1,endless --pilot-delay 300 --plot survival.png
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" --preset release >/dev/null
cmake --build "$root/build/release" -j4 --target orvane balance svgpreview >/dev/null
exec "$root/build/release/tools/balance/balance" "$@"
