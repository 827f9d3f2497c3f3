#!/usr/bin/env bash
# Sets up the device root (registers the transport server, prepares the
# install folder) and starts the game. Arguments go to the game; --device DIR
# also picks the root that is set up.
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

if [ -x "$bin/kolva-setup" ]; then
  "$bin/kolva-setup" "${device[@]}"
fi
if [ -x "$bin/kolva-regsvr" ] && [ -f "$bin/libnetrelay.so" ]; then
  "$bin/kolva-regsvr" "${device[@]}" "$bin/libnetrelay.so"
fi
exec "$bin/kolva" "$@"
