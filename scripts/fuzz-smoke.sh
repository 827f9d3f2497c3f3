#!/usr/bin/env bash
# Fuzz smoke run: builds the libFuzzer targets (preset fuzz) and runs each
# for a bounded time from its seeds. An input that crashes a target is kept
# as a regression case, which the unit tests then run, and fails the run.
#   KOLVA_FUZZ_SECONDS  time per target (default 15)
#   KOLVA_FUZZ_BUILD    build folder (default the preset's, build/fuzz)
#   KOLVA_FUZZ_JOBS     build jobs (default all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-targets.sh
seconds=${KOLVA_FUZZ_SECONDS:-15}
build=${KOLVA_FUZZ_BUILD:-build/fuzz}
jobs=${KOLVA_FUZZ_JOBS:-$(nproc)}

names=()
for entry in "${fuzz_targets[@]}"; do names+=("fuzz_${entry%%|*}"); done
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target "${names[@]}"

failed=0
for entry in "${fuzz_targets[@]}"; do
  IFS='|' read -r name seeds keep <<<"$entry"
  fuzz_run "$name" "$seeds" "$keep" "$seconds" "$build" || failed=1
done
exit $failed
