# What a designer may do and read on the stand-in server when posting by hand, and what only an
# administrator may.
source "$(dirname "$0")/common.sh"

for user in anna bob; do
  printf 'pw\n' | scoopwell-server --data-dir data add-user $user@example.com >/dev/null
done
printf 'pw\n' | scoopwell-server --data-dir data add-user boss@example.com --admin >/dev/null
anna=1 bob=2 boss=3

echo '{"secret": "sesame"}' >settings.json
secret=sesame
scoopwell-server --port 0 --data-dir data --settings settings.json >url &
eventually grep -qE '^http://127\.0\.0\.1:[0-9]+/$' url
port=$(grep -oE '[0-9]+/$' url | tr -d /)

# Each of anna and bob has a draft, a level ready to submit, one in review and one live in a stage,
# all with solutions. Everything later than `since` is theirs.
since=$(sqlite3 data/server.db 'SELECT now FROM Clock')
sqlite3 data/server.db <<'SQL'
INSERT INTO Level (id, stage_id, sort_order, creator, state, leveldata, difficulty) VALUES
  (200010, -1, 200010, 1, 0, 'anna new', 0), (200014, -1, 200014, 1, 4, 'anna ready', 0),
  (200011, -1, 200011, 1, 1, 'anna review', 0), (200012, 1, 200012, 1, 2, 'anna live', 0),
  (200020, -1, 200020, 2, 0, 'bob new', 0), (200024, -1, 200024, 2, 4, 'bob ready', 0),
  (200021, -1, 200021, 2, 1, 'bob review', 0), (200022, 1, 200022, 2, 2, 'bob live', 0);
INSERT INTO LevelSolution (level_id, solution, uploaded)
  SELECT id, 'solution of ' || leveldata, 1 FROM Level WHERE id >= 200010;
SQL

# level_state ID: the level's state on the server.
level_state() { sqlite3 data/server.db "SELECT state FROM Level WHERE id = $1"; }

# Moving levels: ENDPOINT BODY, what the reply holds, and the level's state afterwards (or -).
while IFS='|' read -r endpoint body holds state; do
  [[ -z $endpoint || $endpoint == '#'* ]] && continue
  post "$endpoint" "$body"
  [[ $reply == *"$holds"* ]] || fail "$endpoint with $body gave: $reply"
  level=$(grep -oP '(?<=level_id=)[0-9]+' <<<"$body" | tail -1)
  if [[ $state != - ]]; then
    [[ $(level_state "$level") == "$state" ]] ||
      fail "$endpoint with $body left level $level in state $(level_state "$level")"
  fi
done <<EOF
# A designer neither creates a level as live nor publishes one of theirs.
wizards/upload_level.php|user_id=$anna&level_id=0&leveldata=x&state=2|{"error":2}|-
wizards/upload_level.php|user_id=$anna&level_id=200010&leveldata=x&new_state=2|{"error":2}|0
wizards/change_level_state.php|user_id=$anna&level_id=200010&state=2|{"error":2}|0
wizards/upload_level.php|user_id=$anna&level_id=200014&leveldata=x&new_state=3|{"error":2}|4
# Nor takes a live level back, even by saving it: new content of a live level goes to review.
wizards/change_level_state.php|user_id=$anna&level_id=200012&state=0|{"error":2}|2
wizards/upload_level.php|user_id=$anna&level_id=200012&leveldata=annanewlive&new_state=2|"state":1|1
wizards/change_level_state.php|user_id=$boss&level_id=200012&state=2|"state":2|2
wizards/upload_level.php|user_id=$anna&level_id=200012&leveldata=x&new_state=0|"state":1|1
# Her own drafts she saves, submits and takes back as she likes.
wizards/upload_level.php|user_id=$anna&level_id=0&leveldata=x&state=0|"sort_order"|-
wizards/upload_level.php|user_id=$anna&level_id=200010&leveldata=x&new_state=4|"state":4|4
wizards/upload_level.php|user_id=$anna&level_id=200010&leveldata=x|"state":1|1
wizards/change_level_state.php|user_id=$anna&level_id=200010&state=0|"state":0|0
# Another's level is not hers to change.
wizards/upload_level.php|user_id=$anna&level_id=200020&leveldata=x&new_state=0|{"error":2}|0
wizards/change_level_state.php|user_id=$anna&level_id=200021&state=0|{"error":2}|1
# An administrator publishes, takes back and creates live levels.
wizards/change_level_state.php|user_id=$boss&level_id=200021&state=2|"state":2|2
wizards/change_level_state.php|user_id=$boss&level_id=200022&state=0|"state":0|0
wizards/upload_level.php|user_id=$boss&level_id=200022&leveldata=x&new_state=2|"state":2|2
wizards/upload_level.php|user_id=$boss&level_id=0&leveldata=x&state=2|"sort_order"|-
# A designer copies only her own levels, and only into the designers' stage.
wizards/clone_level.php|user_id=$anna&level_id=200011&to_stage_id=185|{"error":2}|-
wizards/clone_level.php|user_id=$anna&level_id=200021&to_stage_id=-1|{"error":2}|-
wizards/clone_level.php|user_id=$anna&level_id=200011&to_stage_id=-1|"error":0|-
wizards/clone_level.php|user_id=$boss&level_id=200011&to_stage_id=185|"error":0|-
EOF
[[ $(sqlite3 data/server.db 'SELECT group_concat(stage_id) FROM
    (SELECT stage_id FROM Level JOIN LevelClone ON id = clone_id ORDER BY id)') == -1,185 ]] ||
  fail "the copies went elsewhere"
# Neither the refused new level nor the refused copies were made.
[[ $(sqlite3 data/server.db 'SELECT COUNT(*) FROM Level WHERE id > 200024') == 4 ]] ||
  fail "a refused level was made"

# Reading: with the levels above back in the states of their ids' last digits, which of them each
# caller gets, as levels in the editor or by link, and as solutions.
sqlite3 data/server.db \
  'UPDATE Level SET state = CAST(substr(id, -1) AS INTEGER) WHERE id BETWEEN 200010 AND 200024'
all='200010 200011 200012 200014 200020 200021 200022 200024'
# seen FIELD: which of those levels the reply names under that key, in order.
seen() {
  grep -oP "(?<=\"$1\":)2000[12][0124]" <<<"$reply" | sort -u | tr '\n' ' ' | sed 's/ $//' || true
}
# only LEVEL LIST: the level when it is in the list, else nothing.
only() { grep -ow "$1" <<<"$2" || true; }
while IFS='|' read -r user levels solutions; do
  id=${!user}
  post sync_levels.php "user_id=$id&kiln_editor=1&last_sync=$since"
  [[ $(seen id) == "$levels" ]] || fail "$user synced the levels $(seen id)"
  post sync_solutions.php "kiln_editor=1&last_sync=$since&user_id=$id&limit=0"
  [[ $(seen level_id) == "$solutions" ]] || fail "$user synced the solutions of $(seen level_id)"
  post get_solutions.php "user_id=$id&level_ids=${all// /,}"
  [[ $(seen level_id) == "$solutions" ]] || fail "$user fetched the solutions of $(seen level_id)"
  for level in $all; do
    post get_level.php "user_id=$id&level_id=$level&kiln_editor=1"
    [[ $(seen id) == "$(only $level "$levels")" ]] || fail "$user got level $level"
    post wizards/get_specific_level.php "user_id=$id&last_level_change=none&level_id=$level"
    [[ $(seen id) == "$(only $level "$levels")" ]] || fail "$user got level $level by link"
    post get_solution.php "user_id=$id&level_id=$level"
    [[ $(seen level_id) == "$(only $level "$solutions")" ]] || fail "$user got the solution of $level"
    post wizards/sync_solution.php "user_id=$id&level_id=$level&last_change=2019&user_id=$id"
    [[ $(seen level_id) == "$(only $level "$solutions")" ]] ||
      fail "$user refreshed the solution of $level"
  done
done <<EOF
anna|200010 200011 200012 200014 200021 200022|200010 200011 200012 200014 200022
bob|200011 200012 200020 200021 200022 200024|200012 200020 200021 200022 200024
boss|$all|$all
EOF

# A player who is no designer syncs what is published, as before.
post signin.php user_id=0
player=$(grep -oP '(?<="user_id":")[0-9]+' <<<"$reply")
post sync_levels.php "user_id=$player&last_sync=$since"
[[ $(seen id) == '200012 200022' ]] || fail "a player synced the levels $(seen id)"
# Its solution reaches players when the level is published, however far their cursor has moved.
post sync_solutions.php "last_sync=$since&user_id=$player&limit=0"
cursor=$(grep -oP '(?<="last_sync":")[^"]+' <<<"$reply")
post wizards/change_level_state.php "user_id=$boss&level_id=200021&state=2"
post sync_solutions.php "last_sync=$cursor&user_id=$player&limit=0"
[[ $(seen level_id) == 200021 ]] || fail "a published level's solution stayed behind: $reply"
