#!/bin/bash
# A small child plays each story of this folder in both skills, on the given seeds, until the map
# comes back: within 30 game minutes, with no error logged but a refused scene change.
# Usage: toddler.sh PLAYTEST SEED...
set -u
playtest=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for world in kitchen.yaml kitchen_advanced.yaml; do
  for seed in "$@"; do
    printf 'toddler until scene SceneLocations 1800\n' |
      (cd "$work" && "$playtest" --seed "$seed" --world "$here/$world" --scene SceneLocationGrumokHouseFirstFlour - \
        >"$work/out" 2>"$work/err")
    status=$?
    errors=$(grep '"kind":"error"' "$work/out" | grep -v 'There is still a transition to the scene' || true)
    end=$(grep '"kind":"scene"' "$work/out" | tail -n1)
    if [ "$status" -ne 0 ] || [ -n "$errors" ]; then
      echo "FAIL: $world seed $seed: exit $status $(tail -n1 "$work/err") $errors"
      failures=$((failures + 1))
    else
      echo "$world seed $seed: $end"
    fi
  done
done
# The squirrels' hollow, opened as the map opens it.
for world in hollow.yaml hollow_advanced.yaml; do
  for seed in "$@"; do
    printf 'toddler until scene SceneLocations 1800\n' |
      (cd "$work" && "$playtest" --seed "$seed" --world "$here/$world" --scene SceneLocationSquirrelHollow - \
        >"$work/out" 2>"$work/err")
    status=$?
    errors=$(grep '"kind":"error"' "$work/out" | grep -v 'There is still a transition to the scene' || true)
    end=$(grep '"kind":"scene"' "$work/out" | tail -n1)
    if [ "$status" -ne 0 ] || [ -n "$errors" ]; then
      echo "FAIL: $world seed $seed: exit $status $(tail -n1 "$work/err") $errors"
      failures=$((failures + 1))
    else
      echo "$world seed $seed: $end"
    fi
  done
done
[ "$failures" -eq 0 ]
