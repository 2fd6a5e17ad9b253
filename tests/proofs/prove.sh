# Proves one level of the packaged database:
#   prove.sh BIN_DIR PACKAGED_DATABASE CONTENT_DIR LEVEL_ID [--not-a-puzzle WHAT]
# A puzzle is proven by its author's strokes, which lie beside its file under CONTENT_DIR:
#   1. left alone for 20 s, it is neither won nor lost;
#   2. its strokes, played as touches, win it;
#   3. they still win at least 4 of 5 times with each point moved by up to 0.3 units;
#   4. its stored solution wins, traced as a hint and under autoplay;
#   5. when it is marked medium or harder, digging straight from each ball to its cup, or from
#      each cup to its ball, does not.
# A level that is no puzzle, such as the scratch card, only has to open and stand still.
# A basketball level is proven by strokes that beat its score before the clock ends the game.
database=$(realpath "$2")
content=$(realpath "$3")
id=$4
not_a_puzzle=${6:-}
source "$(dirname "$0")/../programs/common.sh" "$(realpath "$1")"

readonly jittered_tries=5 jittered_wins=4 jitter_units=0.3

drive() {
  scoopwell-drive --lang en - >"drive.log" 2>&1
}

row=$(sqlite3 -separator ' ' "$database" \
  "SELECT json_extract(leveldata, '$.levelType'), difficulty FROM Level WHERE id = $id")
[[ $row ]] || fail "level $id is not in $database"
read -r type difficulty <<<"$row"

if [[ $not_a_puzzle ]]; then
  drive <<END || fail "$not_a_puzzle does not open and stand still: $(cat drive.log)"
level $id
wait 20
expect screen = gameView
expect level_id = $id
END
  echo "level $id is $not_a_puzzle, not a puzzle: it opens and stands still"
  exit
fi

level=$(grep -lP "\"level_id\": *$id\\b" "$content"/stages/*/*.json | head -1 || true)
[[ $level ]] || fail "level $id has no file under $content/stages"
strokes=${level%.json}.strokes
[[ -f $strokes ]] || fail "level $id has no proof: write its strokes in $strokes"
echo "proving level $id with ${strokes#"$content"/}"

prelude="level $id
wait 3
expect level_id = $id
expect screen = gameView"

if ((type == 1)); then
  drive <<END || fail "its strokes do not beat its score: $(cat drive.log)"
$prelude
expect texts has "SCORE: 0"
$(cat "$strokes")
until screen levelCompletedView 20
expect texts has "WELL DONE!" 2
expect texts lacks "NICE TRY!"
END
  echo "its strokes beat its score"
  exit
fi

drive <<END || fail "left alone, it is won or lost: $(cat drive.log)"
level $id
wait 20
expect screen = gameView
END
echo "left alone for 20 s, it is neither won nor lost"

drive <<END || fail "its strokes do not win: $(cat drive.log)"
$prelude
$(cat "$strokes")
until screen levelCompletedView 20
END
echo "its strokes win"

wins=0
for seed in $(seq "$jittered_tries"); do
  if drive <<END; then
jitter $seed $jitter_units
$prelude
$(cat "$strokes")
until screen levelCompletedView 20
END
    ((++wins))
  else
    echo "with each point moved by up to $jitter_units (seed $seed) they lose: $(cat drive.log)"
  fi
done
((wins >= jittered_wins)) ||
  fail "its strokes win only $wins of $jittered_tries times with each point moved by up to $jitter_units"
echo "with each point moved by up to $jitter_units they win $wins of $jittered_tries times"

drive <<END || fail "its stored solution does not win: $(cat drive.log)"
set freeSolutions true
level $id
await solution 2
tap solution
trace
expect screen = levelCompletedView

autoplay
until screen levelCompletedView 120
END
echo "its stored solution wins, traced and under autoplay"

if ((difficulty >= 2)); then
  # A finger may start at either end: dug from the cup up, the way is open before the ball falls.
  straight() {
    sqlite3 "$database" "SELECT 'dig ' || json_extract(ball.value, '$.$1.x') || ',' ||
        json_extract(ball.value, '$.$1.y') || ' ' || json_extract(ball.value, '$.$2.x') || ',' ||
        json_extract(ball.value, '$.$2.y')
      FROM Level, json_each(leveldata, '$.ballItems') AS ball WHERE Level.id = $id"
  }
  for way in "startPos basketPos from each ball to its cup" "basketPos startPos from each cup to its ball"; do
    read -r from to words <<<"$way"
    drive <<END || fail "digging straight $words wins: $(cat drive.log)"
$prelude
$(straight "$from" "$to")
wait 20
expect screen != levelCompletedView
END
    echo "digging straight $words does not win"
  done
fi
