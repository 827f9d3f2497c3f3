#!/usr/bin/env bash
# Sets up the device root (registers the transport server) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/default/bin
if [ -x "$bin/kolva-regsvr" ] && [ -f "$bin/libnetrelay.so" ]; then
  "$bin/kolva-regsvr" "$bin/libnetrelay.so"
fi
exec "$bin/kolva" "$@"
