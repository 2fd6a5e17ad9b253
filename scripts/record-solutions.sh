#!/usr/bin/env bash
# Records the solution beside each given .strokes file, or beside every one under content/.
#   scripts/record-solutions.sh BIN_DIR [FILE.strokes ...]
# Build before, so that the driver has the levels, and after, to pack the solutions.
set -euo pipefail
drive=${1:?name the folder that holds scoopwell-drive}/scoopwell-drive
shift
(($#)) || set -- "$(dirname "$0")"/../content/stages/*/*.strokes

for strokes in "$@"; do
  id=$(grep -oP '"level_id": *\K[0-9]+' "${strokes%.strokes}.json")
  printf 'level %s\nrecord %s\n' "$id" "$strokes" | "$drive" -
done
