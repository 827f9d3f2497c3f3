#!/usr/bin/env bash
# Runs every benchmark program and prints its ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
for b in build/default/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
