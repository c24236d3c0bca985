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

# One thing to touch, from its object LINE on a screen HEIGHT pixels tall: at least a sixth of the
# screen tall, and clear of the wrist strip. WHERE begins each failure.
# Usage: check_rect WHERE NAME LINE HEIGHT
check_rect() {
  local where=$1 name=$2 line=$3 height=$4 rect y h
  rect=$(sed 's/.*"rect":\[\([^]]*\)\].*/\1/' <<<"$line")
  IFS=, read -r _ y _ h <<<"$rect"
  awk -v h="$h" -v H="$height" 'BEGIN { exit !(h * 6 >= H) }' ||
    fail "$where: $name is only $h of $height pixels tall"
  awk -v y="$y" -v H="$height" -v s="$kWristStrip" 'BEGIN { exit !(y >= s * H) }' ||
    fail "$where: $name reaches down to $y pixels from the bottom"
}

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
    local name
    name=$(sed 's/.*"name":"\([^"]*\)".*/\1/' <<<"$line")
    check_rect "$scene at $size" "$name" "$line" "$height"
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
      check_rect "$moment at $size" "$name" "$line" "$height"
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
dog_yard_moments() {
  check_story "$stories/dog_yard_easy.play" "$1" \
    holes=Hole1/DigHole,Hole2/DigHole,Hole3/DigHole,Hole4/DigHole,Hole5/DigHole,UIBtnBack \
    lantern=Lantern,UIBtnBack \
    well=Well,UIBtnBack \
    night=Lantern,UIBtnBack
}
# The upper floor's moments: each picture (the boat twice, hull and sail) and the girl on her bed,
# each a short run of its own scene with the hand-over of its visit: far quicker than playing
# from one to the next.
upper_floor_moments() {
  local size=$1 height=${1#*x}
  local moments=(
    "MiniGamePicture01|upper_floor.yaml|wait 1|H1 H2 UIBtnBack"
    "MiniGamePicture02|upper_floor.yaml|wait 1|B1 B2 B3 B4 UIBtnBack"
    "MiniGamePicture02|upper_floor.yaml|wait 1;tap B2;tap B3;tap B4;tap B5;wait 3|S2 S3 UIBtnBack"
    "MiniGamePicture03|upper_floor.yaml|wait 1|T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 UIBtnBack"
    "SceneLocationGrumokHouseSecondFlour|upper_floor_bed.yaml|wait 3|Girl UIBtnBack")
  local moment scene world steps names out name line
  for moment in "${moments[@]}"; do
    IFS='|' read -r scene world steps names <<<"$moment"
    out=$( (tr ';' '\n' <<<"$steps"; printf 'objects\n') |
      "$playtest" --scene "$scene" --world "$stories/$world" --size "$size" - 2>&1)
    for name in $names; do
      line=$(grep "\"kind\":\"object\",\"name\":\"[^\"]*$name\"" <<<"$out" | head -n1)
      [ -n "$line" ] || { fail "$scene ($steps) at $size: no $name to touch"; continue; }
      check_rect "$scene at $size" "$name" "$line" "$height"
    done
  done
}
van_body_moments() {
  check_story "$stories/van_body_easy.play" "$1" \
    kit=MedKit,SausageLeft,SausageMid,SausageRight,OilCan,Plaid,Lamp,UIBtnBack \
    sausages=SausageInKit,SausageLeft,SausageMid,SausageRight,UIBtnBack \
    oil_can=OilCan,Plaid,Lamp,UIBtnBack \
    plaid=Plaid,Lamp,UIBtnBack \
    lamp=Lamp,UIBtnBack
}
van_salon_moments() {
  check_story "$stories/van_salon_easy.play" "$1" \
    star_window=StarWindow,Duck,UIBtnBack \
    stars=Star1,Star2,Star3,Star4,Star5,Star6,Star7,Moon,UIBtnBack \
    tape_recorder=TapeRecorder,Duck,UIBtnBack \
    car_lamp=CarLamp,Duck,UIBtnBack
}

living_room_moments() {
  check_story "$stories/living_room_easy.play" "$1" \
    chess=ChessBoard,UIBtnBack shelf=Shelf,UIBtnBack cups=Cup1,Cup2,Cup3,UIBtnBack tv=TV,UIBtnBack \
    lamp=LampRoot,TV,UIBtnBack
}

girl_house_moments() {
  check_story "$stories/girl_house_easy.play" "$1" \
    gramophone=Gramophone,UIBtnBack \
    bath=Shampoo,Slippers,Ball,Sponge,Bubbles,UIBtnBack \
    towels=TowelLow,TowelHigh,UIBtnBack \
    book=Book,UIBtnBack \
    gramophone_off=Gramophone,UIBtnBack \
    lamp=Lamp,UIBtnBack
}

bedtime_moments() {
  check_story "$stories/bedtime_easy.play" "$1" \
    candles=Candlestick,UIBtnBack plant=Plant,UIBtnBack window=Window washstand=Washstand wardrobe=Wardrobe \
    metronome=Metronome tv=Tv,UIBtnBack lights=Candlestick,UIBtnBack
}

goat_yard_moments() {
  check_story "$stories/goat_yard_easy.play" "$1" \
    apples=Apple1,Apple2,Apple3,Apple4,Apple5,Apple6,Tree,UIBtnBack core=UsedApple,SmallBucket/Bucket tree=Tree \
    water=BigBucket gate=GardenGate run=RunCamera/UIBtnBack gameover=ButtonClose,ButtonReload,ButtonContinue
}

hollow_moments() {
  check_story "$stories/hollow_easy.play" "$1" \
    bucket=MushroomRed,Acorn,Hazelnut,MushroomPlum,Bucket,Calendar,UIBtnBack \
    photos=PhotoBear,PhotoHare,PhotoGirl,PhotoTiger,UIBtnBack rub=DustBear \
    lamp=Lamp,UIBtnBack
}

story_list=(kitchen upper_floor van_body van_salon living_room girl_house bedtime dog_yard goat_yard hollow)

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
