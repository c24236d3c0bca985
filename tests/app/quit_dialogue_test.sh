#!/bin/bash
# The back key on the main menu, in a real window: it asks before the game ends, the cross keeps
# playing, and the tick ends the game cleanly. Run under a display with a window manager:
# xvfb-run -a with_window_manager.sh quit_dialogue_test.sh LAMPLIGHT
# The game's developer trace paces the steps by its frames, not by the clock: on a loaded machine
# a second of the clock may be a handful of frames.
set -u
lamplight=$1
work=$(mktemp -d)
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1"
  echo "--- the game's log:"; tail -n 20 "$work/log" 2>/dev/null
  exit 1
}
frames() { grep -c '"kind":"frame"' "$work/trace"; }
# Waits until the game has drawn N more frames (a frame's time is at least a sixtieth of a second).
wait_frames() {
  local until=$(($(frames) + $1))
  for _ in $(seq 1200); do
    [ "$(frames)" -ge "$until" ] && return 0
    kill -0 "$game" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "the game drew no frames for two minutes"
}

mkdir "$work/data"
LAMPLIGHT_TRACE=1 "$lamplight" --size 1280x720 --data "$work/data" > "$work/trace" 2> "$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lamplight$' | head -n1)
[ -n "$window" ] || fail "no Lamplight window appeared"
for _ in $(seq 900); do
  grep -q '"kind":"scene","name":"MainMenu"' "$work/trace" && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before the menu"
  sleep 0.1
done
grep -q '"kind":"scene","name":"MainMenu"' "$work/trace" || fail "the menu did not come within 90 s"
# The menu's buttons come in over its first seconds; the dialogue's buttons sit below its middle.
wait_frames 240
xdotool windowfocus --sync "$window"
xdotool key --window "$window" Escape
wait_frames 90
xdotool mousemove --window "$window" 533 540 click 1
wait_frames 90
kill -0 "$game" 2>/dev/null || fail "the cross ended the game"

xdotool key --window "$window" Escape
wait_frames 90
xdotool mousemove --window "$window" 748 540 click 1
for _ in $(seq 300); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the tick did not end the game"
wait "$game"
status=$?
game=
[ "$status" -eq 0 ] || fail "the game exited with status $status"
grep -q '"kind":"quit"' "$work/trace" || fail "the game ended without its own quit"
echo "the back key asked, the cross kept playing and the tick ended the game"
