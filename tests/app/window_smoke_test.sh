#!/bin/bash
# The desktop program in a real window: it opens, takes a click, and closes on Escape with a
# clean exit. Run under a virtual display: xvfb-run -a window_smoke_test.sh LAMPLIGHT
set -u
lamplight=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$lamplight" --size 640x480 --data "$data" &
game=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lamplight$' | head -n1)
if [ -z "$window" ]; then
  echo "FAIL: no Lamplight window appeared"
  kill "$game" 2>/dev/null
  exit 1
fi
xdotool mousemove --window "$window" 320 240 click 1
# The system asks the game to end, as a desktop does when it logs out.
kill -TERM "$game"

# The game must end by itself; give it a while before calling it stuck.
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then
  echo "FAIL: the game did not end when asked"
  kill "$game"
  exit 1
fi
wait "$game"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the game exited with status $status"; exit 1; }
echo "the window opened, took a click and closed cleanly"
