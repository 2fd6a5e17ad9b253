# Every packaged level that has strokes beside it is won by them, and not before them.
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
END
done
