# A new player plays the main picker from its first level to its last, through the screens that
# the game puts in the way: the level-complete screen, chests, prizes and popups, and the stage world
# at the end of each stage. Each level is won with its author's strokes, played as touches, and the
# game must lead to the next level of the picker by itself. The last win says that all levels are
# done. The levels come from the packaged database, so a level added to a stage is played too.
database=$(realpath "$1/../package/ScoopWell2-LocalDB.db")
content=$(realpath "$(dirname "$0")/../../content")
source "$(dirname "$0")/common.sh" "$(realpath "$1")"

readonly main_picker=1 live=2 most_steps_between_levels=40

ids=$(sqlite3 "$database" "SELECT Level.id FROM Level JOIN Stage ON Stage.id = Level.stage_id
  WHERE Stage.picker_id = $main_picker AND Stage.state >= $live AND Level.state >= $live
  ORDER BY Stage.sort_order, Level.sort_order")
[[ $ids ]] || fail "the main picker of $database has no levels"

coproc game { scoopwell-drive --lang en - 2>&1; }

send() { printf '%s\n' "$@" >&"${game[1]}"; }

# ask FIELD: the field of the game's state, in `answer`. A command that failed ends the game, and
# its reason comes instead.
ask() {
  send "state $1"
  IFS= read -r -t 300 answer <&"${game[0]}" || fail "the game ended"
  [[ ! $answer =~ ^line\ [0-9]+: ]] || fail "$answer"
}

# tap_first NAME...: taps the first of these controls that can be tapped now, if any.
tap_first() {
  for name in "$@"; do
    if [[ $controls == *"\"$name\""* ]]; then
      send "tap $name"
      return
    fi
  done
}

# Taps on, as a player would, until the game shows the level.
reach() {
  local id=$1
  for _ in $(seq "$most_steps_between_levels"); do
    ask screen
    local screen=${answer//\"/}
    ask level_id
    [[ $screen == gameView && $answer == "$id" ]] && return
    [[ $screen == gameView ]] && fail "the game led to level $answer, not to $id"
    ask controls/name
    controls=$answer
    # A popup comes first: a chest, a prize or a notice over the world, or the news of the last
    # win over the level-complete screen.
    case $screen in
      levelCompletedView) tap_first ok close next claim continue home ;;
      mainView) tap_first close ok next claim play ;;
      *) tap_first close ok next back ;;
    esac
    send "wait 0.5"
  done
  fail "the game did not lead to level $id; it shows $screen with $controls"
}

count=0
for id in $ids; do
  reach "$id"
  level=$(grep -lP "\"level_id\": *$id\\b" "$content"/stages/*/*.json | head -1 || true)
  [[ $level && -f ${level%.json}.strokes ]] || fail "level $id has no strokes under $content"
  send "wait 3" "include ${level%.json}.strokes" "until screen levelCompletedView 20"
  echo "won level $id"
  ((++count))
done

send "wait 2"
ask texts
[[ $answer == *"You have completed all levels!"* ]] ||
  fail "after the last of $count levels the game does not say that all are done: $answer"
ask missing
[[ $answer == "[]" ]] || fail "missing on the way: $answer"
echo "all $count levels of the main picker won, one after the other"
