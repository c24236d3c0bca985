#!/bin/bash
# The back key on the main menu, in a real window: it asks before the game ends, the cross keeps
# playing, and the tick ends the game cleanly. Run under a display with a window manager:
# xvfb-run -a with_window_manager.sh quit_dialogue_test.sh LAMPLIGHT
set -u
lamplight=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$lamplight" --size 1280x720 --data "$data" &
game=$!
fail() {
  echo "FAIL: $1"
  kill "$game" 2>/dev/null
  exit 1
}
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lamplight$' | head -n1)
[ -n "$window" ] || fail "no Lamplight window appeared"

# The menu is up some seconds after the boot scene (longer under the sanitizers); the dialogue's buttons sit below its middle.
sleep 10
xdotool windowfocus --sync "$window"
xdotool key --window "$window" Escape
sleep 1.5
xdotool mousemove --window "$window" 533 540 click 1
sleep 1.5
kill -0 "$game" 2>/dev/null || fail "the cross ended the game"

xdotool key --window "$window" Escape
sleep 1.5
xdotool mousemove --window "$window" 748 540 click 1
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the tick did not end the game"
wait "$game"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "the back key asked, the cross kept playing and the tick ended the game"
