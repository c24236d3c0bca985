#!/bin/bash
# What a child can touch in the menu, on the map and at each moment of a story, on the narrowest, the usual and the widest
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

# A story's moments, from its tap playthrough: the script up to the line "# moment: NAME", then a
# look at what can be touched there.
check_story() {
  local script=$1 moment=$2 size=$3
  shift 3
  local height=${size#*x} options out
  options=$(head -n1 "$script" | sed -n 's/^#! *//p' | sed "s|--world \([^ ]*\)|--world $(dirname "$script")/\1|")
  # shellcheck disable=SC2086
  out=$( (sed "/^# moment: $moment\$/q" "$script"; printf 'objects\n') | "$playtest" $options --size "$size" - 2>&1)
  for name in "$@"; do
    local line
    line=$(grep "\"kind\":\"object\",\"name\":\"[^\"]*$name\"" <<<"$out" | head -n1)
    [ -n "$line" ] || { fail "$script at $moment, $size: no $name to touch"; continue; }
    local rect y h
    rect=$(sed 's/.*"rect":\[\([^]]*\)\].*/\1/' <<<"$line")
    IFS=, read -r _ y _ h <<<"$rect"
    awk -v h="$h" -v H="$height" 'BEGIN { exit !(h * 6 >= H) }' ||
      fail "$moment at $size: $name is only $h of $height pixels tall"
    awk -v y="$y" -v H="$height" -v s="$kWristStrip" 'BEGIN { exit !(y >= s * H) }' ||
      fail "$moment at $size: $name reaches down to $y pixels from the bottom"
  done
}

stories=$(cd "$(dirname "$0")/../../playthroughs" && pwd)

# The upper floor's moments in one run a screen: each picture (the boat twice, hull and sail) and
# the girl on her bed, from the first picture to the bed by taps. Each "objects" look is one group
# of object lines at one time; the groups come in the order of the looks.
check_upper_floor() {
  local size=$1 height=${1#*x} out
  local script='wait 1
objects
tap H2
tap H3
tap H4
tap H5
tap H6
until scene MiniGamePicture02 40
wait 1
objects
tap B2
tap B3
tap B4
tap B5
wait 3
objects
tap S2
tap S3
tap S4
until scene MiniGamePicture03 40
wait 1
objects
tap T2
tap T3
tap T4
tap T5
tap T6
tap T7
tap T8
tap T9
tap T10
tap T11
until scene SceneLocationGrumokHouseSecondFlour 20
wait 2
objects'
  out=$(printf '%s\n' "$script" |
    "$playtest" --scene MiniGamePicture01 --world "$stories/upper_floor.yaml" --size "$size" - 2>&1)
  local moments=("H1 H2 UIBtnBack" "B1 B2 B3 B4 UIBtnBack" "S2 S3 UIBtnBack"
    "T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 UIBtnBack" "Girl UIBtnBack")
  local times
  mapfile -t times < <(grep '"kind":"object"' <<<"$out" | sed 's/.*"t":\([0-9.]*\).*/\1/' | uniq)
  [ ${#times[@]} -eq ${#moments[@]} ] || { fail "upper floor at $size: ${#times[@]} looks of ${#moments[@]}"; return; }
  for i in "${!moments[@]}"; do
    local group name line rect y h
    group=$(grep "\"kind\":\"object\"" <<<"$out" | grep "\"t\":${times[$i]}[,}]")
    for name in ${moments[$i]}; do
      line=$(grep "\"name\":\"[^\"]*$name\"" <<<"$group" | head -n1)
      [ -n "$line" ] || { fail "upper floor look $i at $size: no $name to touch"; continue; }
      rect=$(sed 's/.*"rect":\[\([^]]*\)\].*/\1/' <<<"$line")
      IFS=, read -r _ y _ h <<<"$rect"
      awk -v h="$h" -v H="$height" 'BEGIN { exit !(h * 6 >= H) }' ||
        fail "upper floor look $i at $size: $name is only $h of $height pixels tall"
      awk -v y="$y" -v H="$height" -v s="$kWristStrip" 'BEGIN { exit !(y >= s * H) }' ||
        fail "upper floor look $i at $size: $name reaches down to $y pixels from the bottom"
    done
  done
}
for size in 960x720 1280x720 1680x720; do
  check MainMenu "$size" PlayButtonEasy PlayButtonAdvanced
  check SceneLocations "$size" Squirrel_Hollow GrumokHouse PirtaHome_Location PirtaHome_Dog UAZ_Body UAZ_Salon UIBtnBack
  check_story "$stories/kitchen_easy.play" carrots "$size" Refrigerator_Door Hare Bucket CarrotFront CarrotMid CarrotRug \
    CarrotLeft CarrotBack UIBtnBack
  check_story "$stories/kitchen_easy.play" toys "$size" Duck Ball Blocks RingStack Drum UIBtnBack
  check_story "$stories/kitchen_easy.play" hat "$size" Hat Lamp UIBtnBack
  check_upper_floor "$size"
done

[ "$failures" -eq 0 ] || exit 1
echo "all touch targets are large enough and clear of the bottom edge"
