#!/usr/bin/env bash
# Builds Vortana (release) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target vortana >/dev/null
exec build/release/app/vortana "$@"
