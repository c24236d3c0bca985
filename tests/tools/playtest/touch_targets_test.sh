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

# The same for several moments of one playthrough in a single run: "objects" after each moment's
# line; a moment's things are the object lines that share its time. Each MOMENT:NAMES argument
# names a moment and what must be touchable there (NAMES split by commas).
check_story_moments() {
  local script=$1 size=$2
  shift 2
  local height=${size#*x} options out times i=0
  options=$(head -n1 "$script" | sed -n 's/^#! *//p' | sed "s|--world \([^ ]*\)|--world $(dirname "$script")/\1|")
  # shellcheck disable=SC2086
  out=$(sed '/^# moment: /a objects' "$script" | "$playtest" $options --size "$size" - 2>&1)
  mapfile -t times < <(grep '"kind":"object"' <<<"$out" | sed 's/^{"t":\([0-9.]*\),.*/\1/' | uniq)
  for spec in "$@"; do
    local moment=${spec%%:*} names=${spec#*:} at=${times[$i]:-none}
    i=$((i + 1))
    for name in ${names//,/ }; do
      local line
      line=$(grep "^{\"t\":$at,\"kind\":\"object\",\"name\":\"[^\"]*$name\"" <<<"$out" | head -n1)
      [ -n "$line" ] || { fail "$script at $moment, $size: no $name to touch"; continue; }
      local rect y h
      rect=$(sed 's/.*"rect":\[\([^]]*\)\].*/\1/' <<<"$line")
      IFS=, read -r _ y _ h <<<"$rect"
      awk -v h="$h" -v H="$height" 'BEGIN { exit !(h * 6 >= H) }' ||
        fail "$moment at $size: $name is only $h of $height pixels tall"
      awk -v y="$y" -v H="$height" -v s="$kWristStrip" 'BEGIN { exit !(y >= s * H) }' ||
        fail "$moment at $size: $name reaches down to $y pixels from the bottom"
    done
  done
}

stories=$(cd "$(dirname "$0")/../../playthroughs" && pwd)
for size in 960x720 1280x720 1680x720; do
  check MainMenu "$size" PlayButtonEasy PlayButtonAdvanced
  check SceneLocations "$size" Squirrel_Hollow GrumokHouse PirtaHome_Location PirtaHome_Dog UAZ_Body UAZ_Salon UIBtnBack
  check_story "$stories/kitchen_easy.play" carrots "$size" Refrigerator_Door Hare Bucket CarrotFront CarrotMid CarrotRug \
    CarrotLeft CarrotBack UIBtnBack
  check_story "$stories/kitchen_easy.play" toys "$size" Duck Ball Blocks RingStack Drum UIBtnBack
  check_story "$stories/kitchen_easy.play" hat "$size" Hat Lamp UIBtnBack
  check_story_moments "$stories/hollow_easy.play" "$size" \
    bucket:MushroomRed,Acorn,Hazelnut,MushroomPlum,Bucket,Calendar,UIBtnBack \
    photos:PhotoBear,PhotoHare,PhotoGirl,PhotoTiger,UIBtnBack lamp:Lamp,UIBtnBack
done

[ "$failures" -eq 0 ] || exit 1
echo "all touch targets are large enough and clear of the bottom edge"
