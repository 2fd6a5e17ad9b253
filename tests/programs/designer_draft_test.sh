# A designer makes a level against the stand-in server, gives it a ball and a peg and leaves it for
# the designer menu, whose sync brings the server's empty copy; then the game starts again. The
# level is never uploaded, so no sync may take its place: played to its end it keeps the ball and
# the peg, and killed before a write chosen at random it holds after a sync whatever it held when
# it was killed, and the ball and the peg once the designer had seen the menu.
#
# DRAFT_RUNS (kills) and DRAFT_SEED choose the run; a long one by hand:
#   DRAFT_RUNS=50 DRAFT_SEED=7 bash tests/programs/designer_draft_test.sh build/release/bin
source "$(dirname "$0")/common.sh"
RANDOM=${DRAFT_SEED:-1}
runs=${DRAFT_RUNS:-5}

sign_in='wait 3
await editor 10
tap editor
await Name 3
tap Name
type anna@example.com
tap Password
type pw123
tap Login
await "New Level" 5
wait 3'
# Prints the count of writes as it begins, once the menu's sync is over, and at its end.
draft='state writes
wait 3
await editor 10
tap editor
await "New Level" 5
tap "New Level"
await OK 2
tap "I accept"
tap OK
await "Add ball" 5
tap "Add ball"
await Green 2
tap Green
await "Add obstacle" 2
tap "Add obstacle"
await Peg 2
tap Peg
await Done 2
tap Done
tap back
await "New Level" 5
wait 3
state writes
relaunch
wait 3
await editor 10
tap editor
await "New Level" 5
wait 3
state writes'
menu='wait 3
await editor 10
tap editor
await "New Level" 5
wait 3'

# serve NAME: a server on a copy of the server's folder as the designer had signed in, whose
# address goes into NAME.json; leaves its process id in `server`.
serve() {
  cp -r server/base "server/$1"
  scoopwell-server --port 0 --data-dir "server/$1" >"$1.url" &
  server=$!
  eventually grep -qE '^http://127\.0\.0\.1:[0-9]+/$' "$1.url"
  printf '{"server_url": "%s"}' "$(head -1 "$1.url")" >"$1.json"
}

# The designer's level is the one row that was never uploaded.
draft_level() {
  sqlite3 -batch -noheader "$1/ScoopWell2-LocalDB.db" \
    "SELECT leveldata FROM Level WHERE uploaded = 0"
}

# check FOLDER SETTINGS WHAT SEEN: the designer opens the menu again, and its sync leaves the level
# as it was; after the menu was SEEN it has its ball and peg.
check() {
  local before after
  before=$(draft_level "$1")
  scoopwell-drive --data-dir "$1" --settings "$2" - <<<"$menu" >/dev/null ||
    fail "$3: the designer menu did not open again"
  after=$(draft_level "$1")
  [[ $after == "$before" ]] || fail "$3: a sync replaced the designer's level with '$after'"
  if [[ $4 == seen ]]; then
    [[ $after == *'"ballItems":[{'* && $after == *'"obstacles":[{"type":5,'* ]] ||
      fail "$3: the ball or the peg is gone from '$after'"
  fi
  intact "$1" || fail "$3: a database is damaged"
}

printf 'pw123\n' | scoopwell-server --data-dir server/base add-user anna@example.com >/dev/null
serve setup
scoopwell-drive --data-dir game --settings setup.json --lang en - <<<"$sign_in" >/dev/null ||
  fail "the designer could not sign in"
kill "$server"
wait "$server" || true
rm -rf server/base && mv server/setup server/base

serve counted
cp -r game counted
mapfile -t writes < <(scoopwell-drive --data-dir counted --settings counted.json --lang en - \
  <<<"$draft")
((${#writes[@]} == 3)) || fail "the designer's road did not end: ${writes[*]}"
check counted counted.json "played to its end" seen
kill "$server"

for run in $(seq "$runs"); do
  kill=$((writes[0] + 1 + RANDOM % (writes[2] - writes[0])))
  serve "$run"
  cp -r game "killed$run"
  # In a subshell of its own, which keeps the shell from reporting the kill.
  status=$( (scoopwell-drive --data-dir "killed$run" --settings "$run.json" --lang en \
    --kill-at-write "$kill" - <<<"$draft" >/dev/null; echo $?) 2>/dev/null)
  ((status == 137)) || fail "not killed before write $kill but ended with $status"
  seen=unseen
  ((kill > writes[1])) && seen=seen
  check "killed$run" "$run.json" "killed before write $kill" $seen
  kill "$server"
done
