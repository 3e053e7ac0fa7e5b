#!/usr/bin/env bash
# The window's resident memory over a long ENDLESS run with the human pilot,
# from a save with ENDLESS open, sampled every 20 ms: the highest sample of
# each ten seconds, the highest of all, and the kernel's own peak (VmHWM),
# which catches a moment between samples. The kernel adds up each thread's
# pages lazily, so the two can differ by half a megabyte either way.
#
#   bash bench/long_run_memory.sh [FRAMES] [more orvane options]
#
# FRAMES defaults to 36000, ten minutes of game time (and of wall time: the
# window runs in real time). Under Xvfb when there is no display; set
# ORVANE_BENCH_BINARY to measure another build.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-36000}
shift || true
binary=$(realpath "${ORVANE_BENCH_BINARY:-build/release/orvane}")
[ -x "$binary" ] || { echo "long_run_memory: no game at $binary (build the release preset first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
echo '{"format":1,"values":{"orvane.saveMarker":1,"orvane.endlessUnlocked":1}}' >"$work/data/prefs.json"
echo "30 press ButtonPressed_Endless" >"$work/input.txt"

run=("$binary" --frames "$frames" --seed 1 --autoplay=human --input "$work/input.txt"
  --data-dir "$work/data" --config-url http://127.0.0.1:9/unreachable "$@")
if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}"); fi
# No sound card is needed, and none is opened: OpenAL mixes into nothing.
ALSOFT_DRIVERS=null "${run[@]}" >"$work/game.log" 2>&1 &
launcher=$!

game=""
for _ in $(seq 100); do
  game=$(pgrep -n -f "^$binary --frames $frames" || true)
  [ -n "$game" ] && break
  sleep 0.1
done
[ -n "$game" ] || { echo "long_run_memory: the game did not start" >&2; cat "$work/game.log" >&2; exit 1; }

start=$(date +%s.%N)
peak=0
while status=$(cat "/proc/$game/status" 2>/dev/null); do
  rss=$(awk '/^VmRSS/ {print $2}' <<<"$status")
  hwm=$(awk '/^VmHWM/ {print $2}' <<<"$status")
  [ -n "$rss" ] && echo "$(date +%s.%N) $rss" >>"$work/samples"
  [ -n "$hwm" ] && peak=$hwm
  sleep 0.02
done
wait "$launcher" || true

awk -v start="$start" -v peak="$peak" '
  { slot = int(($1 - start) / 10); if ($2 > most[slot]) most[slot] = $2; if ($2 > top) top = $2; last = slot }
  END {
    printf "highest resident MB of each 10 s:"
    for (s = 0; s <= last; s++) printf " %.1f", most[s] / 1024
    printf "\nhighest sample: %.1f MB; peak (VmHWM): %.1f MB\n", top / 1024, peak / 1024
  }' "$work/samples"
