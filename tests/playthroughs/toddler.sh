#!/bin/bash
# A small child plays each story in both skills, on the given seeds, until its end: within 30
# game minutes, with no error logged but a refused scene change.
# Usage: toddler.sh PLAYTEST SEED...
set -u
playtest=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line a story and skill: its world (in this folder), its scene, and the event that ends it
# (most stories end when the map comes back).
stories=(
  "kitchen.yaml SceneLocationGrumokHouseFirstFlour scene SceneLocations"
  "kitchen_advanced.yaml SceneLocationGrumokHouseFirstFlour scene SceneLocations"
  "hollow.yaml SceneLocationSquirrelHollow scene SceneLocations"
  "hollow_advanced.yaml SceneLocationSquirrelHollow scene SceneLocations"
  "dog_yard.yaml SceneLocationPirtaHome_Dog scene SceneLocations"
  "dog_yard_advanced.yaml SceneLocationPirtaHome_Dog scene SceneLocations"
  # The upper floor ends downstairs, where the bedtime episode takes over.
  "upper_floor.yaml SceneLocationGrumokHouseSecondFlour scene SceneLocationGrumokHouseFirstFlour"
  "upper_floor_advanced.yaml SceneLocationGrumokHouseSecondFlour scene SceneLocationGrumokHouseFirstFlour"
  "van_body.yaml SceneLocationUAZBody scene SceneLocations"
  "van_body_advanced.yaml SceneLocationUAZBody scene SceneLocations"
  "van_salon.yaml SceneLocationUAZSalon scene SceneLocations"
  "van_salon_advanced.yaml SceneLocationUAZSalon scene SceneLocations"
  "living_room.yaml SceneLocationGrumokHouseFirstFlour scene SceneLocations"
  "living_room_advanced.yaml SceneLocationGrumokHouseFirstFlour scene SceneLocations"
  "girl_house.yaml SceneLocationPirtaHouse scene SceneLocations"
  "girl_house_advanced.yaml SceneLocationPirtaHouse scene SceneLocations"
  "bedtime.yaml SceneLocationGrumokHouseFirstFlour scene SceneLocations"
  "bedtime_advanced.yaml SceneLocationGrumokHouseFirstFlour scene SceneLocations"
)

# One run in a folder of its own: SCRIPT WORLD SCENE SEED END_KIND. Its report is a line,
# beginning "FAIL:" when it went wrong.
play() {
  local script=$1 world=$2 scene=$3 seed=$4 end_kind=$5 dir=$6 status errors
  (cd "$dir" && "$playtest" --seed "$seed" --world "$here/$world" --scene "$scene" "$script" >"$dir/out" 2>"$dir/err")
  status=$?
  errors=$(grep '"kind":"error"' "$dir/out" | grep -v 'There is still a transition to the scene' || true)
  if [ "$status" -ne 0 ] || [ -n "$errors" ]; then
    echo "FAIL: $world seed $seed: exit $status $(tail -n1 "$dir/err") $errors"
  else
    echo "$world seed $seed: $(grep '"kind":"'"$end_kind"'"' "$dir/out" | tail -n1)"
  fi
}

# The runs are independent: four play side by side.
readonly kSideBySide=4
runs=0
# SCRIPT_TEXT WORLD SCENE SEED END_KIND
start() {
  while [ "$(jobs -rp | wc -l)" -ge "$kSideBySide" ]; do wait -n; done
  runs=$((runs + 1))
  mkdir -p "$work/$runs"
  printf '%s\n' "$1" >"$work/$runs/script.play"
  shift
  play "$work/$runs/script.play" "$@" "$work/$runs" >"$work/$runs.report" 2>&1 &
}

for story in "${stories[@]}"; do
  read -r world scene end_kind end_name <<<"$story"
  for seed in "$@"; do
    start "toddler until $end_kind $end_name 1800" "$world" "$scene" "$seed" "$end_kind"
  done
done
# The goat yard has no ending of its own: the child is done when the garden gate shows. Through it,
# the goat run is done at its game-over panel.
for world in goat_yard.yaml goat_yard_advanced.yaml; do
  for seed in "$@"; do
    start "$(printf '%s\n' 'toddler until shown GoatStory/World/GardenGate 1800' 'tap GardenGate' \
      'toddler until shown GoatRun/RunCamera/GameOverPanel 1800')" "$world" SceneLocationPirtaHome_Goat "$seed" shown
  done
done
wait
cat "$work"/*.report
! grep -q '^FAIL:' "$work"/*.report
