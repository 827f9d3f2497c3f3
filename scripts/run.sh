#!/usr/bin/env bash
# Installs the game on the device root with kolva-install, as the device's
# cabinet installer did, and starts it. Arguments go to the game; --device
# DIR also picks the root that is installed to.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/default/bin

device=()
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  if [ "${args[$i]}" = "--device" ] && [ $((i + 1)) -lt ${#args[@]} ]; then
    device=(--device "${args[$((i + 1))]}")
  fi
done

"$bin/kolva-install" install "${device[@]}"
exec "$bin/kolva" "$@"
