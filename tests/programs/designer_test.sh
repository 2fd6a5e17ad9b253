# The road of a designer's level, from sign-in to a player's win, against the stand-in server.
journeys=$(cd "$(dirname "$0")/../journeys/designer" && pwd)
source "$(dirname "$0")/common.sh"

printf 'pw123\n' | scoopwell-server --data-dir data add-user anna@example.com >/dev/null
printf 'boss\n' | scoopwell-server --data-dir data add-user admin@example.com --admin >/dev/null
printf 'tester\n' | scoopwell-server --data-dir data add-user tester@example.com >/dev/null
refuses "no password" scoopwell-server --data-dir data add-user nobody@example.com </dev/null

scoopwell-server --port 0 --data-dir data >url &
eventually grep -qE '^http://127\.0\.0\.1:[0-9]+/$' url
printf '{"server_url": "%s"}' "$(head -1 url)" >settings.json
port=$(grep -oE '[0-9]+/$' url | tr -d /)

# Nobody but a designer makes levels.
post wizards/upload_level.php 'user_id=7&level_id=0&leveldata=x&state=0'
[[ $reply == *'{"error":2}'* ]] || fail "a stranger made a level: $reply"

# A drive SCRIPT: the showroom holds what changed lately, by the server's clock.
drive() {
  scoopwell-drive --lang en --settings settings.json --clock "$(date -u '+%Y-%m-%d %H:%M:%S')" \
    "$journeys/$1.drive" || fail "$1 did not pass"
}

for script in make_level set_live play_live see_rating; do drive $script; done

# Thirty more drafts of anna's (user 1), some ready, some in review; she has solved two of them,
# and a player has written about one that is ready.
sqlite3 data/server.db <<'SQL'
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO Level (id, stage_id, sort_order, creator, state, leveldata, difficulty)
SELECT 100100 + i, -1, 100100 + i, 1, CASE WHEN i % 5 = 0 THEN 4 WHEN i % 7 = 0 THEN 1 ELSE 0 END,
       '{"creator": "anna", "level_id": ' || (100100 + i) || '}', 0 FROM n;
INSERT INTO LevelStats (user_id, level_id, unlocked, solved, solution_unlocked, time_spent,
                        restarts, solved_times, p1, p2, stars)
VALUES (1, 100129, 1, 1, 0, 30, 0, 1, 0, 0, 0), (1, 100103, 1, 1, 0, 30, 0, 1, 0, 0, 0);
SQL
printf 'The second slide is too steep\n' | scoopwell-server --data-dir data add-comment 100125 --by 3 |
  grep -q 'Level 100125 has a new comment' || fail "no comment was written"
refuses "no row" scoopwell-server --data-dir data add-comment 4242 --by 3 <<<'Lost'

# A solution alone goes only to the level's designer's own level.
post wizards/upload_compressed_solution.php 'user_id=3&level_id=100125&solution_zip=abc'
[[ $reply == *'{"error":2}'* ]] || fail "a stranger replaced a solution: $reply"
post wizards/upload_compressed_solution.php 'user_id=1&level_id=100125&solution_zip=abc'
[[ $reply == *'"error":0'* ]] || fail "the designer could not replace a solution: $reply"

for script in designer_lists canvas_menu canvas_lists copy_and_pivot; do drive $script; done

# The password was checked and never kept, and the level was submitted with its picture.
! grep -qa pw123 data/server.db* || fail "a password was stored"
grep -qa JFIF data/server.db* || fail "no screenshot was stored"
