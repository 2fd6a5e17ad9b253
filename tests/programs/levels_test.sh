# Every packaged level that has strokes beside it is won by them, and not before them. Its stored
# solution wins too, traced as a hint and under autoplay.
stages=$(realpath "$(dirname "$0")/../../content/stages")
source "$(dirname "$0")/common.sh"

# With no strokes at all the pattern stays as it is, and reading that fails.
for strokes in "$stages"/*/*.strokes; do
  id=$(grep -oP '"level_id": *\K[0-9]+' "${strokes%.strokes}.json")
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
