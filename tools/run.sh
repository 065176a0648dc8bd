#!/usr/bin/env bash
# Builds the game and starts it: a window when a display is present, otherwise a headless run
# that prints its report. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target brakkel
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/brakkel --data data "$@"
else
  exec build/release/app/brakkel --data data --headless --frames 600 --report - "$@"
fi
