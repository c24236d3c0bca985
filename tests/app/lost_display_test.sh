#!/bin/bash
# The display goes away under the running game, as when an X server ends: the window system ends
# the program from inside a frame, with the game still whole, and its end must be orderly (no
# damaged heap, no signal). Starts its own virtual display: lost_display_test.sh XVFB LAMPLIGHT
set -u
xvfb=$1 lamplight=$2
work=$(mktemp -d)
server=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1"
  echo "--- the game's log:"; cat "$work/log" 2>/dev/null
  exit 1
}

# The server picks a free display and names it on the given file descriptor.
exec 3> "$work/display"
"$xvfb" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 2> "$work/server" &
server=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "the virtual display did not start"
display=:$(head -n1 "$work/display")

mkdir "$work/data"
DISPLAY=$display LAMPLIGHT_TRACE=1 "$lamplight" --size 1280x720 --data "$work/data" > "$work/trace" 2> "$work/log" &
game=$!
# The menu's scene has taken resources of every kind from the window's context by then.
for _ in $(seq 600); do
  grep -q '"kind":"scene","name":"MainMenu"' "$work/trace" && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before the menu"
  sleep 0.1
done
grep -q '"kind":"scene","name":"MainMenu"' "$work/trace" || fail "the menu did not come within 60 s"
sleep 1

kill "$server"
wait "$server" 2>/dev/null
server=
for _ in $(seq 300); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not end when its display went away"
wait "$game"
status=$?
game=
# The window system's own end of the program is a failure status, not a signal.
[ "$status" -lt 128 ] || fail "the game died of signal $((status - 128))"
grep -E 'malloc|free\(\)|corrupted|AddressSanitizer|runtime error:' "$work/log" && fail "the heap was damaged at the end"
echo "the game ended with status $status when its display went away"
