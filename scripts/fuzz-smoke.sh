#!/usr/bin/env bash
# Fuzz smoke run: builds the libFuzzer targets (preset fuzz) and runs each
# for a bounded time from its seeds. An input that crashes a target is kept
# as a regression case, which the unit tests then run, and fails the run.
#   KOLVA_FUZZ_SECONDS  time per target (default 40)
#   KOLVA_FUZZ_BUILD    build folder (default the preset's, build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${KOLVA_FUZZ_SECONDS:-40}
build=${KOLVA_FUZZ_BUILD:-build/fuzz}
jobs=$(nproc)

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_packed fuzz_skin fuzz_imagekit fuzz_tournament fuzz_markup

# target, seed folders, folder that keeps its crash inputs
targets=(
  "packed|tests/fuzz/corpus/packed|tests/framework/skin/regressions/packed"
  "skin|tests/fuzz/corpus/skin tests/framework/skin/regressions/skin|tests/framework/skin/regressions/skin"
  "imagekit|tests/platform/imagekit/fixture tests/platform/imagekit/regressions|tests/platform/imagekit/regressions"
  "tournament|tests/online/client/regressions|tests/online/client/regressions"
  "markup|tests/fuzz/corpus/markup tests/framework/ui/regressions/markup|tests/framework/ui/regressions/markup"
)

failed=0
for entry in "${targets[@]}"; do
  IFS='|' read -r name seeds keep <<<"$entry"
  work=$(mktemp -d)
  mkdir -p "$work/corpus"
  existing=()
  for s in $seeds; do
    [ -d "$s" ] && existing+=("$s")
  done
  echo "== fuzz_$name for ${seconds}s"
  if ! "$build"/bin/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "${existing[@]}" >"$work/log" 2>&1; then
    failed=1
    mkdir -p "$keep"
    for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
      [ -e "$crash" ] || continue
      cp "$crash" "$keep/"
      echo "fuzz_$name: kept $(basename "$crash") in $keep"
    done
    tail -n 40 "$work/log"
  else
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$work/log" || true
  fi
  rm -rf "$work"
done
exit $failed
