#!/usr/bin/env bash
# Builds Vortana and runs every test: the normal (release) build, the same built
# with clang 14, the AddressSanitizer + UndefinedBehaviorSanitizer build, then
# the browser build (the test suite under node and a smoke test in headless
# Chromium; its libraries are built once into ~/.cache/vortana-web). Non-zero on
# any failure. VORTANA_SKIP_WEB=1 leaves the browser build out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
for preset in release clang sanitize; do
  echo "== $preset build" >&2
  cmake --preset "$preset" -DVORTANA_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done
if [ "${VORTANA_SKIP_WEB:-0}" != 1 ]; then
  echo "== web build" >&2
  bash scripts/web.sh test
fi
