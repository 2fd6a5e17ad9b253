#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over our sources, tests and tools, and fails on
# any finding. It reads the compile commands of a build with no precompiled headers, since clang
# can't read the ones that g++ writes.
#   scripts/tidy.sh [FILE_REGEX]      TIDY_JOBS=N sets how many run at once; all cores by default
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/tidy
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON --log-level=WARNING >/dev/null
files=${1:-"$PWD/(src|tools|tests)/"}
# g++'s own warning options are unknown to clang.
run-clang-tidy -p "$build" -j "${TIDY_JOBS:-$(nproc)}" -quiet -extra-arg=-Wno-unknown-warning-option "$files" \
  >"$build/tidy.log" 2>&1 || {
  grep -E '(warning|error):' "$build/tidy.log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u
  echo "clang-tidy found the problems above (whole log: $build/tidy.log)" >&2
  exit 1
}
echo "clang-tidy: clean"
