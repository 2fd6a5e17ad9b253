source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 1000x1300x24 -nolisten tcp 3>display 2>/dev/null &
eventually test -s display
export DISPLAY=:$(cat display)
unset WAYLAND_DISPLAY

scoopwell --dev --data-dir data 2>log &
game=$!
eventually grep -q 'Loading the scene Game' log
window=$(xdotool search --name '^Scoop Well$')
xdotool getwindowgeometry "$window" | grep -q 540x1170 || fail "the window is not phone-shaped"
xdotool windowsize "$window" 768 1024

kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly: $(tail -n 30 log)"
