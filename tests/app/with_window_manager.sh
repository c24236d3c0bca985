#!/bin/bash
# Runs a command on the current display under a window manager, which minimising a window
# needs: with_window_manager.sh COMMAND ARGS...
set -u
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null' EXIT

# The manager announces itself on the root window once it is running.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$manager" 2>/dev/null || { echo "FAIL: the window manager did not start"; exit 1; }
  sleep 0.1
done
"$@"
