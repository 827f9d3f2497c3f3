# The fuzz targets and their folders, for fuzz-smoke.sh and fuzz.sh:
# target|seed folders|folder that keeps its crash inputs (replayed by the unit tests)
fuzz_targets=(
  "packed|tests/fuzz/corpus/packed|tests/framework/skin/regressions/packed"
  "skin|tests/fuzz/corpus/skin tests/framework/skin/regressions/skin|tests/framework/skin/regressions/skin"
  "imagekit|tests/platform/imagekit/fixture tests/platform/imagekit/regressions|tests/platform/imagekit/regressions"
  "settings|tests/fuzz/corpus/settings tests/fuzz/regressions/settings|tests/fuzz/regressions/settings"
  "reply|tests/fuzz/corpus/reply tests/fuzz/regressions/reply|tests/fuzz/regressions/reply"
  "tagdict|tests/fuzz/corpus/tagdict tests/fuzz/regressions/tagdict|tests/fuzz/regressions/tagdict"
  "wave|tests/fuzz/corpus/wave tests/fuzz/regressions/wave|tests/fuzz/regressions/wave"
  "registry|tests/fuzz/corpus/registry tests/fuzz/regressions/registry|tests/fuzz/regressions/registry"
  "windowsocket|tests/fuzz/corpus/windowsocket tests/fuzz/regressions/windowsocket|tests/fuzz/regressions/windowsocket"
  "tournament|tests/online/client/regressions|tests/online/client/regressions"
  "markup|tests/fuzz/corpus/markup tests/fuzz/regressions/markup|tests/fuzz/regressions/markup"
  "toplist|tests/fuzz/corpus/toplist tests/online/regressions/toplist|tests/online/regressions/toplist"
)

# fuzz_run NAME SEEDS KEEP SECONDS BUILD: runs one target from its seeds in a
# scratch corpus; on a finding keeps the input in KEEP and returns 1.
fuzz_run() {
  local name=$1 seeds=$2 keep=$3 seconds=$4 build=$5
  local work existing=() s crash status=0
  work=$(mktemp -d)
  mkdir -p "$work/corpus"
  for s in $seeds; do
    [ -d "$s" ] && existing+=("$s")
  done
  echo "== fuzz_$name for ${seconds}s"
  if ! "$build"/bin/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "${existing[@]}" >"$work/log" 2>&1; then
    status=1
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
  return $status
}
