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

# A story's moments, from its tap playthrough, all in one run: the script with a look at what can be
# touched after each line "# moment: NAME", up to the last moment asked for. Each look is one block of
# object lines, told apart by its time.
# Usage: check_story SCRIPT SIZE MOMENT=NAME,NAME... [MOMENT=NAME,NAME...]
check_story() {
  local script=$1 size=$2
  shift 2
  local height=${size#*x} options out last=${*: -1}
  last=${last%%=*}
  options=$(head -n1 "$script" | sed -n 's/^#! *//p' | sed "s|--world \([^ ]*\)|--world $(dirname "$script")/\1|")
  # shellcheck disable=SC2086
  out=$(sed -e "/^# moment: $last\$/q" "$script" | sed -e '/^# moment: /a objects' | "$playtest" $options --size "$size" - 2>&1)
  local times
  mapfile -t times < <(grep '"kind":"object"' <<<"$out" | sed 's/.*"t":\([0-9.e+-]*\).*/\1/' | uniq)
  local index=0
  for spec in "$@"; do
    local moment=${spec%%=*} names=${spec#*=}
    local t=${times[$index]:-none}
    index=$((index + 1))
    [ "$t" != none ] || { fail "$script at $moment, $size: the script never got there"; continue; }
    local block
    block=$(grep "\"t\":$t[,}]" <<<"$out" | grep '"kind":"object"')
    IFS=, read -ra wanted <<<"$names"
    for name in "${wanted[@]}"; do
      local line
      line=$(grep "\"kind\":\"object\",\"name\":\"[^\"]*$name\"" <<<"$block" | head -n1)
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

# The menu and the map on every screen.
places() {
  local size=$1
  check MainMenu "$size" PlayButtonEasy PlayButtonAdvanced
  check SceneLocations "$size" Squirrel_Hollow GrumokHouse PirtaHome_Location PirtaHome_Dog UAZ_Body UAZ_Salon UIBtnBack
}

# Each story's moments, checked on the narrowest and the widest screen: what fits both fits every
# screen between. A story adds a function NAME_moments SIZE and its name to the list.
kitchen_moments() {
  check_story "$stories/kitchen_easy.play" "$1" \
    carrots=Refrigerator_Door,Hare,Bucket,CarrotFront,CarrotMid,CarrotRug,CarrotLeft,CarrotBack,UIBtnBack \
    toys=Duck,Ball,Blocks,RingStack,Drum,UIBtnBack \
    hat=Hat,Lamp,UIBtnBack
}
hollow_moments() {
  check_story "$stories/hollow_easy.play" "$1" \
    bucket=MushroomRed,Acorn,Hazelnut,MushroomPlum,Bucket,Calendar,UIBtnBack \
    photos=PhotoBear,PhotoHare,PhotoGirl,PhotoTiger,UIBtnBack \
    lamp=Lamp,UIBtnBack
}
story_list=(kitchen hollow)

# The runs are independent, so they go side by side; each reports its failures as lines.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
for size in 960x720 1280x720 1680x720; do
  places "$size" >"$logs/places-$size" 2>&1 &
done
for story in "${story_list[@]}"; do
  for size in 960x720 1680x720; do
    "${story}_moments" "$size" >"$logs/$story-$size" 2>&1 &
  done
done
wait
cat "$logs"/*
failures=$(cat "$logs"/* | grep -c '^FAIL:')

[ "$failures" -eq 0 ] || exit 1
echo "all touch targets are large enough and clear of the bottom edge"
