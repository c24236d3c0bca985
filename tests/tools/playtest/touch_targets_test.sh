#!/bin/bash
# What a child can touch in the menu and on the map, on the narrowest, the usual and the widest
# screens: every place is there, each is at least a sixth of the screen tall, and none lies on
# the bottom edge, where wrists rest.
# Usage: touch_targets_test.sh PLAYTEST
set -u
playtest=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The bottom strip, as a share of the screen's height, that nothing to touch may reach into.
readonly kWristStrip=0.08

check() {
  local scene=$1 size=$2
  shift 2
  local height=${size#*x}
  local out
  out=$(printf 'wait 1\nobjects\n' | "$playtest" --scene "$scene" --size "$size" - 2>&1)
  for name in "$@"; do
    grep -q "\"kind\":\"object\",\"name\":\"[^\"]*$name\"" <<<"$out" || fail "$scene at $size: no $name to touch"
  done
  while IFS= read -r line; do
    local name rect y h
    name=$(sed 's/.*"name":"\([^"]*\)".*/\1/' <<<"$line")
    rect=$(sed 's/.*"rect":\[\([^]]*\)\].*/\1/' <<<"$line")
    IFS=, read -r _ y _ h <<<"$rect"
    awk -v h="$h" -v H="$height" 'BEGIN { exit !(h * 6 >= H) }' ||
      fail "$scene at $size: $name is only $h of $height pixels tall"
    awk -v y="$y" -v H="$height" -v s="$kWristStrip" 'BEGIN { exit !(y >= s * H) }' ||
      fail "$scene at $size: $name reaches down to $y pixels from the bottom"
  done < <(grep '"kind":"object"' <<<"$out")
}

for size in 960x720 1280x720 1680x720; do
  check MainMenu "$size" PlayButtonEasy PlayButtonAdvanced
  check SceneLocations "$size" Squirrel_Hollow GrumokHouse PirtaHome_Location PirtaHome_Dog UAZ_Body UAZ_Salon UIBtnBack
done

[ "$failures" -eq 0 ] || exit 1
echo "all touch targets are large enough and clear of the bottom edge"
