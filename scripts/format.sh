#!/usr/bin/env bash
# Formats the C++ sources, or with --check fails on any that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format "${options[@]}"
