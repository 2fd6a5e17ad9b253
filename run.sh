#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$0")

(
  cd "$root"
  scripts/install-packages.sh
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build --preset release --target scoopwell
)
exec "$root/build/release/bin/scoopwell" "$@"
