#!/usr/bin/env bash
# Sets up, builds the game with the stand-in content kit, and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target game_main content_kit
exec ./build/game
