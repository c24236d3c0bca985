#!/bin/bash
# Plays every story script of this folder from its first line to its end and checks the trace: the
# run ends well, on the map, and logs no error but a refused scene change ("There is still a transition..."). A script's first line
# gives its options: "#! --scene NAME --world FILE --seed N" (FILE relative to this folder); PLAYTEST_OPTIONS
# adds options to every script (e.g. "--locale ru"). Nothing the game asks for may be missing.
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
# One script, in a folder of its own; its report is a line, or lines beginning "FAIL:".
play() {
  local script=$1 dir=$2 name options status errors missing last_scene
  name=$(basename "$script")
  mkdir -p "$dir"
  options=$(head -n1 "$script" | sed -n 's/^#! *//p' | sed "s|--world \([^ ]*\)|--world $here/\1|")
  # shellcheck disable=SC2086
  (cd "$dir" && "$playtest" $options ${PLAYTEST_OPTIONS:-} "$script" >"$dir/out" 2>"$dir/err")
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $name exits $status: $(tail -n3 "$dir/err")"
    return
  fi
  errors=$(grep '"kind":"error"' "$dir/out" | grep -v 'There is still a transition to the scene' || true)
  [ -z "$errors" ] || echo "FAIL: $name logs errors: $errors"
  missing=$(grep '"kind":"missing"' "$dir/out" | head -n3 || true)
  [ -z "$missing" ] || echo "FAIL: $name misses: $missing"
  last_scene=$(grep '"kind":"scene"' "$dir/out" | tail -n1)
  grep -q '"name":"SceneLocations"' <<<"$last_scene" || echo "FAIL: $name does not end on the map: $last_scene"
  echo "$name: $(grep -c '"kind":"sound"' "$dir/out") sounds, ends at $(tail -n1 "$dir/out")"
}

# The scripts are independent: four play side by side.
readonly kSideBySide=4
for i in "${!scripts[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$kSideBySide" ]; do wait -n; done
  play "${scripts[$i]}" "$work/$i" >"$work/$i.report" 2>&1 &
done
wait
cat "$work"/*.report
! grep -q '^FAIL:' "$work"/*.report
