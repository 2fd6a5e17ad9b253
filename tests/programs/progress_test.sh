# A win is still there after the game has quit, and after it was killed.
source "$(dirname "$0")/common.sh"

win_first_level='tap play
wait 1
dig 20,40 20,11
until screen levelCompletedView 10'

# The first start shows the score of the preferences. It also counts the solved levels of the player
# file, and the second start shows that count.
expect_the_win_in() {
  for store in preferences "player file"; do
    scoopwell-drive --data-dir "$1" - <<<"expect score = 1" || fail "$1: the $store lost the win"
  done
}

scoopwell-drive --data-dir quit - <<<"$win_first_level"
expect_the_win_in quit

# The open pipe keeps the game waiting for more, in the very frame of the win.
mkfifo commands
scoopwell-drive --data-dir killed - <commands >output &
game=$!
exec 3>commands
printf '%s\nstate screen\n' "$win_first_level" >&3
eventually grep -q levelCompletedView output
kill -9 "$game"
wait "$game" && fail "the game had ended by itself"
expect_the_win_in killed
