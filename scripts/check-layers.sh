#!/usr/bin/env bash
# Fails when an include crosses the layers of docs/architecture.md.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
# grep answers 1 for "no match"; anything else is a finding or a folder that has gone.
forbid() {
  local rule=$1 status=0
  shift
  grep -rnE "$@" || status=$?
  ((status == 1)) || { echo "^ $rule" >&2 && failed=1; }
}

forbid "The platform layer knows nothing of the game." \
  '#include "(core|play|data|screens|rewards|editor|app)/' src/platform
forbid "Only the platform layer talks to these libraries." \
  '#include <(SDL|box2d|GLES|AL/|curl|sqlite3)' src --exclude-dir=platform
forbid "These libraries are slow to compile: keep them out of headers." \
  '#include <(nlohmann/json\.hpp|spdlog|CLI/)' src --include='*.h'
exit "$failed"
