#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, clang) and runs each one for
# SECONDS (default 30), from the seed corpora: the shipped scene files, and
# the samples under fuzz/seeds/. What a run learns stays in
# build/fuzz/corpus/<target>/ for the next run; a crash leaves its input in
# build/fuzz/artifacts/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
bash tools/setup-debian.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

mkdir -p build/fuzz/artifacts
for target in prefs_store config_text input_script scene_reader ogg_clip; do
  seeds=fuzz/seeds/$target
  [ "$target" = scene_reader ] && seeds=assets/scenes
  extra=()
  case "$target" in prefs_store | scene_reader) extra=(-dict=fuzz/json.dict) ;; esac
  corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  log=build/fuzz/$target.log
  echo "== fuzz_$target for ${seconds}s"
  # libFuzzer exits non-zero on a crash, a leak, a timeout or too much memory.
  if ! build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" "${extra[@]}" \
      "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$target found a fault; its input is in build/fuzz/artifacts/"
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs' "$log"
done
