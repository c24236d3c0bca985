#!/bin/bash
# One story from launch to its end in the desktop program's real window: playtest plays the script
# and records its finger moves, replay_in_window.py plays them to the window through the window
# system, and the game must come back to the map with the story's stamp stored, log no error and
# end cleanly when asked. Run under a virtual display:
#   xvfb-run -a story_in_window_test.sh PLAYTEST LAMPLIGHT SCRIPT STAMP
# where STAMP is the setting that counts the story as played.
set -u
playtest=$1 lamplight=$2 script=$3 stamp=$4
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $1"
  exit 1
}
size=1280x720

"$playtest" --seed 1 --size "$size" --touches "$work/touches" "$script" > "$work/recorded" ||
  fail "playtest could not play $script"
grep -q "\"kind\":\"setting\",\"name\":\"$stamp\"" "$work/recorded" || fail "playtest's run stored no $stamp"
last_scene=$(grep '"kind":"scene"' "$work/touches" | tail -n1)

mkdir "$work/data"
started=$(date +%s)
python3 "$here/replay_in_window.py" "$work/touches" "$work/trace" -- \
  "$lamplight" --size "$size" --data "$work/data" 2> "$work/log"
status=$?
echo "the replay took $(($(date +%s) - started)) s"
if [ "$status" -ne 0 ]; then
  echo "--- the game's log:"; cat "$work/log"
  echo "--- the game's trace, less its sounds:"; grep -v '"kind":"sound"' "$work/trace"
  fail "the replay did not play through (status $status)"
fi

# The game's own words: its log marks errors, and the trace has them as lines of their kind.
grep -E '^error: |"kind":"error"|AddressSanitizer|runtime error:' "$work/log" "$work/trace" &&
  fail "the game logged an error"
echo "$last_scene" | grep -q '"name":"SceneLocations"' || fail "the recording does not end on the map"
grep -q "\"kind\":\"setting\",\"name\":\"$stamp\"" "$work/trace" || fail "the real game stored no $stamp"
settings=$(find "$work/data" -name settings.json)
[ -n "$settings" ] && grep -q "\"$stamp\"" $settings || fail "the data folder holds no $stamp"
echo "the story played through in the real window, was counted, and the game ended cleanly"
