#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# "./test.sh sanitize" does the same under AddressSanitizer and UndefinedBehaviorSanitizer, and
# "./test.sh fuzz" builds the fuzz targets with clang and gives each a short, seeded run.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL hold the build and the tests to fewer jobs
# than the machine has cores, on a machine that others share.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
