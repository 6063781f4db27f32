#!/usr/bin/env bash
# Builds Vortana and runs every test: the normal (release) build, the same built
# with clang 14, then the AddressSanitizer + UndefinedBehaviorSanitizer build.
# Non-zero on any failure.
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
