source "$(dirname "$0")/common.sh"

echo '{"colour": 1}' >unknown.json
echo '{"tuning": {"undoRV": 3}}' >mistyped.json
touch file
unset DISPLAY WAYLAND_DISPLAY

for program in scoopwell "scoopwell-drive /dev/null"; do
  refuses --colour $program --colour
  refuses --size $program --size 540
  refuses absent.json $program --settings absent.json
  refuses colour $program --settings unknown.json
  refuses undoRV $program --settings mistyped.json
  refuses file/data $program --data-dir file/data
done
refuses display scoopwell --data-dir data
refuses absent.drive scoopwell-drive absent.drive

refuses 'line 3: unknown command' scoopwell-drive - <<<$'# a comment\n\njump'
refuses 'line 1: there is no control' scoopwell-drive - <<<'tap nothing'
refuses 'line 1: expected missing' scoopwell-drive - <<<'until missing 7 0.5'
refuses 'line 1: "soon"' scoopwell-drive - <<<'wait soon'
refuses 'line 2: there is no tuning' scoopwell-drive - <<<$'set undoRV false\nset undoRV 2'

scoopwell-drive --size 300x600 - <<<$'background\nwait 1\nforeground\nshot shot.png\nstate' >state 2>stderr
[[ ! -s stderr && $(wc -l <state) == 1 ]] && grep -q '"missing":\[\]' state && grep -q PNG shot.png ||
  fail "a good script gave: $(cat state stderr)"

# A jittered stroke digs elsewhere than the one it moves, and the same seed digs the same again.
refuses 'line 1: a distance is not negative' scoopwell-drive - <<<'jitter 1 -1'
dug() { scoopwell-drive - <<<"$1"$'\nlevel 1000\nwait 1\ndig 20,30 20,20\nstate sandArea'; }
[[ $(dug 'jitter 7 0.3') == $(dug 'jitter 7 0.3') && $(dug 'jitter 7 0.3') != $(dug 'jitter off') &&
  $(dug 'jitter 8 0.3') != $(dug 'jitter 7 0.3') ]] || fail "jitter does not move strokes, or not repeatably"
