#!/usr/bin/env bash
# One fuzz target for a longer run: scripts/fuzz.sh TARGET SECONDS
# (TARGET without "fuzz_", e.g. settings; `scripts/fuzz.sh list` names them).
# A crash input is kept where the unit tests replay it, as in the smoke run.
#   KOLVA_FUZZ_BUILD    build folder (default the preset's, build/fuzz)
#   KOLVA_FUZZ_JOBS     build jobs (default all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-targets.sh
build=${KOLVA_FUZZ_BUILD:-build/fuzz}

if [ "${1:-}" = list ]; then
  for entry in "${fuzz_targets[@]}"; do echo "${entry%%|*}"; done
  exit 0
fi
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS | scripts/fuzz.sh list" >&2
  exit 2
fi
for entry in "${fuzz_targets[@]}"; do
  IFS='|' read -r name seeds keep <<<"$entry"
  [ "$name" = "$1" ] || continue
  cmake --preset fuzz -B "$build" >/dev/null
  cmake --build "$build" -j "${KOLVA_FUZZ_JOBS:-$(nproc)}" --target "fuzz_$name"
  fuzz_run "$name" "$seeds" "$keep" "$2" "$build"
  exit $?
done
echo "fuzz.sh: no target $1 (scripts/fuzz.sh list)" >&2
exit 2
