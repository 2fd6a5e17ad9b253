# The game killed before a write to its databases, chosen at random, during a first start, a win, a
# purchase and a sync with the stand-in server. It starts again, every database in the data folder
# passes its integrity check, and whatever the game had shown as the player's is still theirs.
#
# KILLED_RUNS (kills for each moment) and KILLED_SEED choose the run; a long one by hand:
#   KILLED_RUNS=200 KILLED_SEED=7 bash tests/programs/killed_test.sh build/release/bin
source "$(dirname "$0")/common.sh"
RANDOM=${KILLED_SEED:-1}
runs=${KILLED_RUNS:-5}

# Written into the preferences before a moment: a prize the game owes, and coins for the purchase.
owed=100
coins=5000

# sql FOLDER FILE QUERY
sql() { sqlite3 -batch -noheader "$1/$2" "$3"; }
preference() { sql "$1" preferences.db "SELECT value FROM Preference WHERE key = '$2'"; }

# Each moment: the script, which prints the count of writes as it begins, when the player has seen
# the result and at its end; and the check of a folder where the game was killed, told before which
# write and whether the player had seen the result by then.
first_start='state writes
state writes
wait 3
state writes'
check_first_start() {
  scoopwell-drive --data-dir "$1" - <<<'expect level_id = 1000
await play 3' || fail "write $2: the game did not start again"
}

win='state writes
tap play
wait 1
dig 20,40 20,11
until screen levelCompletedView 10
state writes
wait 6
state writes'
check_win() {
  local paid stillOwed
  paid=$(preference "$1" coins) stillOwed=$(preference "$1" owed_coins)
  ((${paid:-0} + ${stillOwed:-0} == owed)) || fail "write $2: $paid coins and $stillOwed owed"
  local score=0
  [[ $3 == shown ]] && score=1
  scoopwell-drive --data-dir "$1" - <<<"expect coins = $owed
expect score > $((score - 1))" || fail "write $2: the prize or the win was lost"
  local solved
  solved=$(sql "$1" ScoopWell2-PlayerDB.db "SELECT COUNT(*) FROM LevelStats WHERE solved = 1")
  ((solved >= score)) ||
    fail "write $2: the player file lost the win"
}

purchase='state writes
tap skins
await unlock 3
tap unlock
state writes
wait 4
state writes'
check_purchase() {
  scoopwell-drive --data-dir "$1" - <<<'wait 1' || fail "write $2: the game did not start again"
  local paid bought
  paid=$(preference "$1" coins) bought=$(preference "$1" skins)
  if [[ $3 == shown || $paid != "$coins" ]]; then
    [[ $paid -lt $coins && $bought == *,* ]] || fail "write $2: $paid coins and the skins $bought"
  else
    [[ $bought != *,* ]] || fail "write $2: a skin without paying"
  fi
}

# A level that only the server has. The check starts the game without the server, so that what the
# sync kept is not fetched again.
sync='state writes
wait 3
state writes
tap play
wait 1
state writes'
check_sync() {
  local cursor level
  cursor=$(sql "$1" ScoopWell2-PlayerDB.db "SELECT COUNT(*) FROM Version WHERE name = 'levels'")
  scoopwell-drive --data-dir "$1" - <<<'wait 1' || fail "write $2: the game did not start again"
  level=$(sql "$1" ScoopWell2-LocalDB.db "SELECT COUNT(*) FROM Level WHERE id = 1099")
  if [[ $3 == shown || $cursor == 1 ]]; then
    ((level == 1)) || fail "write $2: the synced level is gone"
  fi
}

# moment NAME SETUP [OPTION...]: prepares a folder, counts the writes of the moment in it, then
# kills the game in copies of it. SETUP is a row for the preferences; without one the moment is a
# first start. The options go to the game.
moment() {
  local name=$1 script=${!1} setup=$2
  shift 2
  mkdir "$name"
  [[ -n $setup ]] && {
    scoopwell-drive --data-dir "$name/base" - <<<'wait 1' >/dev/null
    sqlite3 "$name/base/preferences.db" "INSERT OR REPLACE INTO Preference VALUES $setup"
  }
  cp -r "$name/base" "$name/counted" 2>/dev/null || mkdir -p "$name/base"
  local writes
  mapfile -t writes < <(scoopwell-drive --data-dir "$name/counted" "$@" - <<<"$script")
  ((${#writes[@]} == 3)) || fail "$name: ${writes[*]}"
  # A first start writes before its script begins.
  [[ -z $setup ]] && writes[0]=0

  for run in $(seq "$runs"); do
    local kill=$((writes[0] + 1 + RANDOM % (writes[2] - writes[0]))) folder=$name/$run status
    cp -r "$name/base" "$folder"
    # In a subshell of its own, which keeps the shell from reporting the kill.
    status=$( (scoopwell-drive --data-dir "$folder" --kill-at-write "$kill" "$@" - <<<"$script" \
      >/dev/null; echo $?) 2>/dev/null)
    ((status == 137)) || fail "$name: not killed before write $kill but ended with $status"
    local seen=unseen
    ((kill > writes[1])) && seen=shown
    "check_$name" "$folder" "$kill" "$seen"
    scoopwell-drive --data-dir "$folder" - <<<'wait 0' || fail "$name: no third start"
    intact "$folder" || fail "$name, killed before write $kill"
  done
}

moment first_start ""
moment win "('owed_coins', $owed)"
moment purchase "('coins', $coins)"

scoopwell-server --port 0 --data-dir server >url &
eventually grep -qE '^http://127\.0\.0\.1:[0-9]+/$' url
printf '{"server_url": "%s"}' "$(head -1 url)" >server.json
sqlite3 server/server.db "INSERT INTO Level (id, stage_id, sort_order, creator, state, leveldata,
  uploaded, difficulty) SELECT 1099, stage_id, 99, creator, state, leveldata, 1, difficulty
  FROM Level WHERE id = 1000"
moment sync "('musicOn', 0)" --settings server.json
