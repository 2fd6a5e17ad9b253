# A disk that fills up during play: the game goes on, says on screen that progress can't be saved,
# and leaves what was stored whole. A read-only data folder is refused in one line, untouched.
#
# A user and mount namespace gives a small tmpfs and a read-only bind without root, and a read-only
# mount holds even for root, whom file permissions don't stop.
source "$(dirname "$0")/common.sh"
unshare -rm true 2>/dev/null || fail "this machine gives no user namespaces"

scoopwell-drive --data-dir store - <<<'wait 1' >/dev/null
sums() { (cd "$1" && md5sum ./*.db); }
sums store >before
mkdir small readonly
cp -r store readonly/data
mkfifo commands

# The game is waiting for commands on the start screen when the disk fills.
unshare -rm bash -c '
  mount -t tmpfs -o size=8m none small && cp -r store small/data
  scoopwell-drive --data-dir small/data - <commands >output 2>errors &
  exec 3>commands
  echo "state screen" >&3
  while ! grep -q mainView output; do sleep 0.05; done
  dd if=/dev/zero of=small/filler bs=64k 2>/dev/null || true
  printf "%s\n" "tap play" "wait 1" "dig 20,40 20,11" "until screen levelCompletedView 10" \
    "expect texts has \"Your progress can'"'"'t be saved: the storage is full or can'"'"'t be written to.\" 1" >&3
  exec 3>&-
  wait $! || exit 1
  # Nothing that was stored suffered, and with room again the game starts where it was.
  for file in small/data/*.db; do [[ $(sqlite3 "$file" "PRAGMA integrity_check") == ok ]] || exit 2; done
  rm small/filler
  scoopwell-drive --data-dir small/data - <<<"expect level_id = 1000" || exit 3
' || fail "with a full disk, step $?: $(cat errors)"

unshare -rm bash -c '
  mount --bind readonly readonly && mount -o remount,ro,bind readonly readonly
  scoopwell-drive --data-dir readonly/data - <<<"wait 1" 2>errors; echo $? >status' || true
[[ $(cat status) == 1 ]] && grep -q "cannot write to the data folder readonly/data: Read-only" errors ||
  fail "a read-only folder gave status $(cat status) and: $(cat errors)"
sums readonly/data | cmp -s before - || fail "the read-only folder changed"
