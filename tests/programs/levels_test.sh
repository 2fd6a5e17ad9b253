# Every packaged level that has strokes beside it is won by them, and not before them. Its stored
# solution wins too, traced as a hint and under autoplay. A basketball level has no solution: its
# strokes must beat its score before the clock ends the game.
stages=$(realpath "$(dirname "$0")/../../content/stages")
source "$(dirname "$0")/common.sh"

# With no strokes at all the pattern stays as it is, and reading that fails.
for strokes in "$stages"/*/*.strokes; do
  level=${strokes%.strokes}.json
  id=$(grep -oP '"level_id": *\K[0-9]+' "$level")
  if grep -qP '"levelType": *("basketball"|1)' "$level"; then
    scoopwell-drive - <<END || fail "$strokes"
level $id
wait 3
expect level_id = $id
expect screen = gameView
expect texts has "SCORE: 0"
$(cat "$strokes")
until screen levelCompletedView 20
expect texts has "WELL DONE!" 2
expect texts lacks "NICE TRY!"
END
    continue
  fi
  scoopwell-drive - <<END || fail "$strokes"
level $id
wait 3
expect level_id = $id
expect screen = gameView
$(cat "$strokes")
until screen levelCompletedView 20

set freeSolutions true
level $id
await solution 2
tap solution
trace
expect screen = levelCompletedView

autoplay
until screen levelCompletedView 120
END
done
