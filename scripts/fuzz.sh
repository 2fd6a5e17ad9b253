#!/usr/bin/env bash
# Runs a fuzz target of the fuzz preset (build/fuzz/bin/fuzz-*).
#
#   scripts/fuzz.sh replay TARGET INPUT...
#       Runs each input once: files, and the files in folders. Fails on the first fault.
#   scripts/fuzz.sh run TARGET SECONDS [LIBFUZZER FLAGS] -- SEED...
#       Fuzzes for SECONDS from the seeds (files or folders) in a scratch corpus, which goes
#       afterwards. An input that finds a fault is written to $FUZZ_FAULTS (default: the current
#       folder) as NAME-crash-..., to be kept in tests/fuzz/cases/NAME/ once it is mended.
#
# By hand, for longer and on three cores:
#   scripts/fuzz.sh run build/fuzz/bin/fuzz-level_text 600 -jobs=3 -workers=3 -- content/stages
set -euo pipefail

mode=$1 target=$2
shift 2
name=$(basename "$target")
name=${name#fuzz-}

# Sanitizer reports stop the run at once; leaks count as faults too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

inputs() {
  local input
  for input in "$@"; do
    [[ -e $input ]] && find "$input" -type f | sort
  done
}

case $mode in
  replay)
    mapfile -t files < <(inputs "$@")
    if ((${#files[@]} == 0)); then
      echo "No inputs to replay in $*" >&2
      exit 1
    fi
    "$target" -timeout=20 "${files[@]}"
    echo "${#files[@]} inputs of $name replayed"
    ;;
  run)
    seconds=$1
    shift
    flags=()
    while (($#)) && [[ $1 != -- ]]; do
      flags+=("$1")
      shift
    done
    shift || true
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir "$scratch/found" "$scratch/seeds"
    count=0
    while read -r file; do
      cp "$file" "$scratch/seeds/$((count += 1))"
    done < <(inputs "$@")
    faults=${FUZZ_FAULTS:-$PWD}
    "$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$faults/$name-" "${flags[@]}" "$scratch/found" "$scratch/seeds"
    ;;
  *)
    echo "usage: $0 replay|run TARGET ..." >&2
    exit 2
    ;;
esac
