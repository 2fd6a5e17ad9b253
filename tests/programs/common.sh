# Sourced by the program tests, whose one argument is the folder of the programs.
set -euo pipefail
PATH=$1:$PATH
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# eventually COMMAND...: tries again until the command succeeds, for a minute at most.
eventually() {
  for _ in $(seq 600); do
    "$@" >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "never came true: $*"
}

# refuses TEXT COMMAND...: the command exits 1 after one line on stderr, which holds TEXT.
refuses() {
  local text=$1 status=0
  shift
  "$@" >/dev/null 2>stderr || status=$?
  ((status == 1)) && [[ $(wc -l <stderr) == 1 ]] && grep -qF -- "$text" stderr ||
    fail "$* gave status $status and: $(cat stderr)"
}

# post ENDPOINT BODY [CHECKSUM_TEXT]: posts BODY to the server at $port as the game does, with the
# checksum of CHECKSUM_TEXT (the body itself when not given) and $secret, and leaves the whole
# reply, head and all, in `reply`. The server ignores the checksum of the plain uploads.
post() {
  local checksum
  checksum=$(printf %s "${3:-$2}${secret:-}" | md5sum | cut -c1-32)
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'POST /%s HTTP/1.1\r\nContent-Type: application/json\r\nQBchksum: %s\r\nContent-Length: %d\r\n\r\n%s' \
    "$1" "$checksum" "${#2}" "$2" >&3
  reply=$(cat <&3)
}

# intact FOLDER: every database in the folder passes its integrity check.
intact() {
  local file
  for file in "$1"/*.db; do
    [[ $(sqlite3 "$file" 'PRAGMA integrity_check') == ok ]] || {
      echo "$file is damaged" >&2
      return 1
    }
  done
}
export -f intact
