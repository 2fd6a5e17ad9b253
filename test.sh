#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# "./test.sh sanitize" does the same under AddressSanitizer and UndefinedBehaviorSanitizer, and
# "./test.sh fuzz" builds the fuzz targets with clang and gives each a short, seeded run.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
