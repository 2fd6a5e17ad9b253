#!/usr/bin/env bash
# Plays many seeds of the random player, three at a time, and sums up what they found.
#   scripts/monkey.sh [--preset release|sanitize] [--first N] [--seeds N] [--moves N] [--server]
# With --server every run has a stand-in server of its own. The script of every failed run stays
# in build/PRESET/monkey/, with the line that plays it again.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=release first=1000 seeds=100 moves=1000 server=""
while (($#)); do
  case $1 in
    --server) server=--server && shift && continue ;;
    --preset) preset=$2 ;;
    --first) first=$2 ;;
    --seeds) seeds=$2 ;;
    --moves) moves=$2 ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift 2
done

monkey=$PWD/build/$preset/bin/scoopwell-monkey
[[ -x $monkey ]] || { echo "build the $preset preset first" >&2 && exit 2; }
out=build/$preset/monkey
rm -rf "$out" && mkdir -p "$out"

start=$SECONDS
seq "$first" $((first + seeds - 1)) |
  xargs -P 3 -I{} sh -c "'$monkey' --seed {} --moves $moves $server --record '$out' >'$out/{}.out' 2>'$out/{}.err'; echo \$? >'$out/{}.status'" || true

failed=$(grep -L '^0$' "$out"/*.status | sed 's|.*/||; s|\.status||' | sort -n | tr '\n' ' ')
echo "$seeds runs of $moves moves ($preset${server:+, with a server}) in $((SECONDS - start)) s"
cat "$out"/*.out | awk '{ moves += $3; home += $5 } END { print moves " moves in all, back at the start screen " home " times" }'
echo "runs by role:"
grep -ho ', as [a-z]*,' "$out"/*.out | tr -d , | sort | uniq -c | sed 's/^/ /'
echo "screens reached, in how many runs:"
grep -ho 'screens .*' "$out"/*.out | cut -d' ' -f2- | tr ' ' '\n' | sort | uniq -c | sort -rn | sed 's/^/ /'
if [[ -n $failed ]]; then
  echo "failed seeds: $failed"
  for seed in $failed; do head -1 "$out/$seed.err"; done
  exit 1
fi
echo "no failures"
