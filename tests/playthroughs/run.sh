#!/bin/bash
# Plays every story script of this folder from its first line to its end and checks the trace: the
# run ends well, on the map, and logs no error but a refused scene change ("There is still a transition..."). A script's first line
# gives its options: "#! --scene NAME --world FILE --seed N" (FILE relative to this folder).
# Usage: run.sh PLAYTEST [SCRIPT...]
set -u
playtest=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$here"/*.play)
for i in "${!scripts[@]}"; do scripts[$i]=$(realpath "${scripts[$i]}"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for script in "${scripts[@]}"; do
  name=$(basename "$script")
  options=$(head -n1 "$script" | sed -n 's/^#! *//p' | sed "s|--world \([^ ]*\)|--world $here/\1|")
  # shellcheck disable=SC2086
  (cd "$work" && "$playtest" $options "$script" >"$work/out" 2>"$work/err")
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $name exits $status: $(tail -n3 "$work/err")"
    failures=$((failures + 1))
    continue
  fi
  errors=$(grep '"kind":"error"' "$work/out" | grep -v 'There is still a transition to the scene' || true)
  if [ -n "$errors" ]; then
    echo "FAIL: $name logs errors: $errors"
    failures=$((failures + 1))
  fi
  last_scene=$(grep '"kind":"scene"' "$work/out" | tail -n1)
  if ! grep -q '"name":"SceneLocations"' <<<"$last_scene"; then
    echo "FAIL: $name does not end on the map: $last_scene"
    failures=$((failures + 1))
  fi
  echo "$name: $(grep -c '"kind":"sound"' "$work/out") sounds, ends at $(tail -n1 "$work/out")"
done
[ "$failures" -eq 0 ]
