#!/bin/bash
# Runs the fuzz targets of a fuzz-preset build, two side by side, each for SECONDS on a corpus that
# starts from fuzz/corpus/NAME and grows in BUILD/fuzz-corpus/NAME (pass --fresh to start from the
# seeds alone, as CI does). A crash or sanitizer report is kept as BUILD/fuzz-finds/NAME-*; each
# target's report line gives its executions and coverage.
# Usage: run.sh [--fresh] BUILD SECONDS [NAME...]
set -u
fresh=0
if [ "${1:-}" = --fresh ]; then
  fresh=1
  shift
fi
build=$(realpath "$1")
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for seeds in "$here"/corpus/*/; do names+=("$(basename "$seeds")"); done
fi
finds="$build/fuzz-finds"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
mkdir -p "$finds"

run() {
  local name=$1 corpus="$build/fuzz-corpus/$1" status
  [ "$fresh" -eq 0 ] || corpus="$logs/corpus-$name"
  mkdir -p "$corpus"
  cp -n "$here/corpus/$name"/* "$corpus"/
  "$build/bin/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$finds/$name-" \
    -close_fd_mask=1 "$corpus" >"$logs/$name.log" 2>&1
  status=$?
  local done_line stats
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$logs/$name.log" | tail -n1)
  stats=$(grep -E '^stat::number_of_executed_units' "$logs/$name.log" | awk '{print $2}')
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $name exits $status: $(grep -m1 -E 'ERROR|SUMMARY|deadly|abort' "$logs/$name.log")"
    grep -E '^artifact_prefix|Test unit written' "$logs/$name.log"
  else
    echo "$name: ${stats:-?} executions in ${seconds}s; $(sed -E "s/^#[0-9]+[[:space:]]+DONE[[:space:]]+//" <<<"$done_line")"
  fi
}

# Two at once, each on one core.
readonly kSideBySide=2
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$kSideBySide" ]; do wait -n; done
  run "$name" >"$logs/$name.report" &
done
wait
cat "$logs"/*.report
! grep -q '^FAIL:' "$logs"/*.report
