# A disk that is full at the first start or fills up during play: the game goes on, says on screen
# that progress can't be saved, and leaves what was stored whole. A data folder that can't be
# written at all is refused in one line, untouched.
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
export notice="Your progress can't be saved: the storage is full or can't be written to."

# The game is waiting for commands on the start screen when the disk fills.
unshare -rm bash -c '
  mount -t tmpfs -o size=8m none small && cp -r store small/data
  scoopwell-drive --data-dir small/data - <commands >output 2>errors &
  exec 3>commands
  echo "state screen" >&3
  for _ in $(seq 200); do grep -q mainView output && break || sleep 0.05; done
  dd if=/dev/zero of=small/filler bs=64k 2>/dev/null || true
  printf "%s\n" "tap play" "wait 1" "dig 20,40 20,11" "until screen levelCompletedView 10" \
    "expect texts has \"$notice\" 1" >&3
  exec 3>&-
  wait $! || exit 1
  # Nothing that was stored suffered, and with room again the game starts where it was.
  intact small/data || exit 2
  rm small/filler
  scoopwell-drive --data-dir small/data - <<<"expect level_id = 1000" || exit 3
' || fail "with a full disk, step $?: $(cat errors)"

# A first start with no room for the levels: the game runs and tells, and once there is room the
# next start copies them and plays.
unshare -rm bash -c '
  mount -t tmpfs -o size=600k none small
  scoopwell-drive --data-dir small/data - <<<"expect texts has \"$notice\" 2" || exit 1
  # Type and source named: a remount by folder alone repeats the uid and gid of the first mount,
  # which the namespace of a normal user does not map, and the kernel refuses them.
  mount -t tmpfs -o remount,size=8m none small
  scoopwell-drive --data-dir small/data - <<<"tap play
expect screen = gameView 2
expect level_id = 1000" || exit 2
  intact small/data || exit 3
' || fail "a first start on a full disk, step $?"

unshare -rm bash -c '
  mount --bind readonly readonly && mount -o remount,ro,bind readonly readonly
  scoopwell-drive --data-dir readonly/data - <<<"wait 1" 2>errors; echo $? >status' || true
refusal="cannot write to the data folder readonly/data: Read-only"
[[ $(cat status) == 1 ]] && grep -q "$refusal" errors ||
  fail "a read-only folder gave status $(cat status) and: $(cat errors)"
sums readonly/data | cmp -s before - || fail "the read-only folder changed"
