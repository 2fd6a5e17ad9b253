#!/usr/bin/env bash
# Records the solution beside each given .strokes file, or beside every one under content/.
#   scripts/record-solutions.sh BIN_DIR [FILE.strokes ...]
# Build before, so that the driver has the levels, and after, to pack the solutions. A basketball
# game is played against the clock and has no solution to record.
set -euo pipefail
drive=${1:?name the folder that holds scoopwell-drive}/scoopwell-drive
shift
(($#)) || set -- "$(dirname "$0")"/../content/stages/*/*.strokes

for strokes in "$@"; do
  level=${strokes%.strokes}.json
  grep -qP '"levelType": *("basketball"|1)' "$level" && continue
  id=$(grep -oP '"level_id": *\K[0-9]+' "$level")
  printf 'level %s\nrecord %s\n' "$id" "$strokes" | "$drive" -
done
