#!/usr/bin/env python3
"""Plays a run recorded by playtest --touches in the desktop program's real window.

    replay_in_window.py TOUCHES TRACE -- LAMPLIGHT [OPTIONS...]

Starts the program with its developer trace on (LAMPLIGHT_TRACE=1), copies that trace to TRACE,
and feeds the recorded finger moves and back key to its window through the window system
(xdotool). Before the moves that follow a scene change it waits for that scene to become active
in the real game, so that loading, however slow, moves nothing; within a scene each move waits
for its recorded time to have passed in the game's own seconds (the trace's t, which a slow frame
moves by no more than a tenth of a second), so that a loaded machine slows the replay down rather
than hurrying the child. Once the last recorded scene is active, the program is asked to end as a
desktop does (TERM). Exit status: the program's own, or 1 when the replay could not be played.
"""
import json
import os
import signal
import subprocess
import sys
import threading
import time

# Game seconds that a scene change may come later than in the recording (loading is slower here).
SCENE_SLACK = 30
# Real seconds: the longest that a frame, the window or the end may take on a loaded machine.
FRAME_SECONDS = 30
WINDOW_SECONDS = 30
END_SECONDS = 30


class Followed:
    """What the reader has seen of the game: its time and the scene changes, in order."""

    def __init__(self):
        self.changed = threading.Condition()
        self.now = 0.0
        self.scenes = []  # (name, game seconds)
        self.ended = False

    def wait_until(self, ready, game, what):
        """Waits for ready() as the game runs; fails the replay if the game ends or stalls."""
        with self.changed:
            while not ready():
                seen = self.now
                self.changed.wait_for(lambda: ready() or self.now > seen or self.ended, FRAME_SECONDS)
                if ready():
                    break
                if self.ended:
                    fail(game, f"{what}: the game ended first")
                if self.now <= seen:
                    fail(game, f"{what}: the game ran no frame for {FRAME_SECONDS} s")


def fail(game, text):
    print(f"FAIL: {text}", file=sys.stderr)
    if game.poll() is None:
        game.kill()
        game.wait()
    sys.exit(1)


def read_trace(game, trace_file, followed):
    """Copies the game's trace, less its frame lines, and follows the game's time and scenes."""
    for line in game.stdout:
        try:
            event = json.loads(line)
        except ValueError:
            event = {}
        if event.get("kind") != "frame":
            trace_file.write(line)
            trace_file.flush()
        with followed.changed:
            followed.now = max(followed.now, event.get("t", followed.now))
            if event.get("kind") == "scene":
                followed.scenes.append((event.get("name"), event["t"]))
            followed.changed.notify_all()
    with followed.changed:
        followed.ended = True
        followed.changed.notify_all()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def main():
    if len(sys.argv) < 5 or sys.argv[3] != "--":
        print(__doc__, file=sys.stderr)
        return 2
    touches_path, trace_path, command = sys.argv[1], sys.argv[2], sys.argv[4:]
    with open(touches_path) as f:
        lines = [json.loads(line) for line in f if line.strip()]

    environment = dict(os.environ, LAMPLIGHT_TRACE="1")
    game = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, env=environment)
    followed = Followed()
    trace_file = open(trace_path, "w")
    threading.Thread(target=read_trace, args=(game, trace_file, followed), daemon=True).start()

    found = subprocess.run(["timeout", str(WINDOW_SECONDS), "xdotool", "search", "--sync", "--onlyvisible",
                            "--name", "^Lamplight$"], capture_output=True, text=True)
    window = found.stdout.split()[0] if found.stdout.split() else ""
    if not window:
        fail(game, "no Lamplight window appeared")
    # Recorded points count from the bottom left, the window system's from the top left.
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True)
    height = int(dict(f.split("=", 1) for f in geometry.stdout.split())["HEIGHT"])

    scene_start = None
    recorded_start = 0.0
    scenes_seen = 0
    held = False
    for number, line in enumerate(lines, 1):
        kind, name = line["kind"], line["name"]
        if kind == "scene":
            # In the game's time, as long after the last scene change as recorded, and some more.
            latest = (scene_start or 0.0) + line["t"] - recorded_start + SCENE_SLACK
            followed.wait_until(lambda: len(followed.scenes) > scenes_seen or followed.now > latest, game,
                                f"line {number}")
            if len(followed.scenes) <= scenes_seen:
                fail(game, f"line {number}: {name} did not become active within {SCENE_SLACK} s of the game's "
                           "time more than recorded")
            came, scene_start = followed.scenes[scenes_seen]
            recorded_start = line["t"]
            scenes_seen += 1
            if came != name:
                fail(game, f"line {number}: the game went to {came} where the recording went to {name}")
            continue
        if scene_start is None:
            fail(game, f"line {number}: a {kind} before any scene")
        due = scene_start + line["t"]
        followed.wait_until(lambda: followed.now >= due, game, f"line {number}")
        if kind == "touch":
            if line.get("pointer", 0) != 0:
                fail(game, f"line {number}: a second finger cannot be played with one mouse")
            x, y = str(round(line["x"])), str(round(height - line["y"]))
            if name == "down":
                xdotool("mousemove", "--window", window, x, y, "mousedown", "1")
                held = True
            elif name == "move":
                xdotool("mousemove", "--window", window, x, y)
            else:
                xdotool("mousemove", "--window", window, x, y, "mouseup", "1")
                held = False
        elif kind == "key":
            xdotool("windowfocus", "--sync", window)
            xdotool("keydown" if name == "back down" else "keyup", "Escape")
        else:
            fail(game, f"line {number}: nothing to play for a {kind}")
    if held:
        xdotool("mouseup", "1")

    # What the game does after the last recorded scene change is its own; it is asked to end.
    game.send_signal(signal.SIGTERM)
    try:
        status = game.wait(timeout=END_SECONDS)
    except subprocess.TimeoutExpired:
        fail(game, f"the game did not end within {END_SECONDS} s of being asked")
    time.sleep(0.2)  # the last lines of the trace
    trace_file.close()
    if status != 0:
        print(f"FAIL: the game exited with status {status}", file=sys.stderr)
    return 0 if status == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
