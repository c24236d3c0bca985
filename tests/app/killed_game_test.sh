#!/bin/bash
# The game killed (SIGKILL) at random moments of its own time, over and over, on one kept data
# folder: after every kill it must start again with its settings whole. Most rounds play the game by
# script (the parents' language and sound controls, then a story by its tap playthrough or by a
# small child) and are killed somewhere in it; every fifth starts the desktop program itself in a
# window (when there is a display) and kills it while it boots. After each kill the stored settings
# must read as a whole JSON object and no file may have been set aside as damaged; every key stored
# before the round must still be there, holding the value it had before the round or one the round
# wrote (playtest tells every write). The desktop program, whose writes are not told, must keep the
# language, sound, skill and progress as they were. A last start checks that the game reads back
# what was stored.
# Usage: killed_game_test.sh PLAYTEST LAMPLIGHT KILLS [SEED]
set -u
playtest=$1
lamplight=$2
kills=$3
RANDOM=${4:-1}
here=$(cd "$(dirname "$0")/.." && pwd)
data=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$data" "$work"' EXIT
settings=$data/data/settings.json
stories=(kitchen living_room upper_floor bedtime girl_house dog_yard goat_yard van_body van_salon hollow)
taps=("$here"/playthroughs/*_easy.play)
# A played round is killed once its trace has passed a random moment of the game's own time within
# this many seconds of its start (boot, menu, map and a story), and then a random few milliseconds
# later, so that the kill lands between or inside writes, however fast the machine runs the game.
readonly kPlayWindowGameS=150
readonly kJitterMs=150
# The desktop program runs on the wall clock: it is killed within this many milliseconds.
readonly kBootWindowMs=4000

# Waits until the trace of the running game PID reaches game second MOMENT, waits JITTER_MS more and
# kills it; answers false when the game ended by itself first.
kill_at_game_time() {
  python3 - "$@" <<'PY'
import json, os, signal, sys, time
pid, trace_path, moment, jitter_ms = int(sys.argv[1]), sys.argv[2], float(sys.argv[3]), int(sys.argv[4])
def alive():
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A child that ended but was not yet waited for is a zombie: it no longer runs.
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False
reached, offset, pending = False, 0, ""
while not reached:
    if not alive():
        sys.exit(1)
    try:
        with open(trace_path, "rb") as f:
            f.seek(offset)
            chunk = f.read()
    except FileNotFoundError:
        chunk = b""
    offset += len(chunk)
    pending += chunk.decode("utf-8", "replace")
    *lines, pending = pending.split("\n")
    for line in lines:
        try:
            if json.loads(line).get("t", 0) >= moment:
                reached = True
        except ValueError:
            pass
    if not reached:
        time.sleep(0.005)
time.sleep(jitter_ms / 1000)
if not alive():
    sys.exit(1)
os.kill(pid, signal.SIGKILL)
PY
}

# Compares the settings after a round with those before it, given the round's trace (none for the
# desktop program): prints one line for each fault.
check() {
  python3 - "$1" "$settings" "$2" <<'PY'
import json, math, sys
before_path, after_path, trace_path = sys.argv[1:4]
# What a child or a parent chose, and what was played: a start must never change these by itself.
kept = {"CurrentLanguage", "QIVMainVolume", "skill", "CompletedLevels",
        "UAZ_Salon", "UAZ_Body", "Squirrel_Hollow", "GrumokHouse_Kitchen"}
def load(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        return None
before = load(before_path)
try:
    after = load(after_path)
except ValueError as e:
    print(f"the settings do not read: {e}")
    sys.exit()
if after is None:
    if before is not None:
        print("the settings are gone")
    sys.exit()
if not isinstance(after, dict):
    print("the settings are not an object")
    sys.exit()
written = {}  # key -> values written in the round; None once deleted
if trace_path:
    with open(trace_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            try:
                event = json.loads(line)
            except ValueError:
                continue  # the line the kill cut short
            if event.get("kind") == "setting":
                written.setdefault(event["name"], []).append(event.get("value"))
def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        return isinstance(a, (int, float)) and isinstance(b, (int, float)) and math.isclose(a, b, rel_tol=1e-6)
    return a == b and type(a) == type(b)
before = before or {}
for key in sorted(set(before) | set(after)):
    old, new = before.get(key), after.get(key)
    allowed = [old] + written.get(key, [])
    if key not in after:
        if None not in allowed[1:]:
            print(f"{key} is lost (was {old!r})")
    elif any(same(new, value) for value in allowed if value is not None):
        continue
    elif trace_path:
        print(f"{key} is {new!r}, neither its old {old!r} nor a value written: {written.get(key, [])}")
    elif key in kept or (key in before and type(new) != type(old)):
        print(f"{key} is {new!r}, was {old!r}")
PY
}

# The parents' controls on the menu: a language, and the sound on or off.
controls() {
  printf '%s\n' "wait 1.5" "tap LanguageCanvas/Lang" "wait 1.5" "tap LanguageCanvas/Holder/Panel/View/List/$1" \
    "wait 1.5" "tap SettingsCanvas/Gear" "wait 1" "tap SettingsCanvas/Settings/Panel/Sound" "wait 0.5" \
    "tap SettingsCanvas/Settings/Blocker"
}

faults=0
fault() {
  echo "FAIL: round $1: $2"
  faults=$((faults + 1))
}
landed=0 rounds=0 played=0 booted=0 ended=0 after_writes=0
while ((landed < kills && rounds < 3 * kills && faults == 0)); do
  rounds=$((rounds + 1))
  cp "$settings" "$work/before.json" 2>/dev/null || rm -f "$work/before.json"
  trace=""
  if ((rounds % 5 == 0)) && [ -n "${DISPLAY:-}" ]; then
    SDL_AUDIODRIVER=dummy "$lamplight" --size 640x480 --data "$data" >"$work/out" 2>"$work/err" &
    delay=$((RANDOM % kBootWindowMs))
    kind=booting what="the desktop program"
  else
    languages=(English Russian)
    { echo "until scene MainMenu 30"; controls "${languages[RANDOM % 2]}"; } >"$work/round.play"
    seed=1
    if ((RANDOM % 2)); then
      # A story's tap playthrough, from the menu on; on a later visit it may go another way and stop.
      tap_script=${taps[RANDOM % ${#taps[@]}]}
      sed '1,/^until scene MainMenu/d' "$tap_script" >>"$work/round.play"
      what=$(basename "$tap_script")
    else
      skills=(Easy Advanced)
      story=${stories[RANDOM % ${#stories[@]}]}
      printf '%s\n' "wait 1" "tap PlayButton${skills[RANDOM % 2]}" "until scene SceneLocations 30" \
        "open $story" "toddler until scene SceneLocations 1800" >>"$work/round.play"
      what="a child in $story"
      seed=$RANDOM
    fi
    trace=$work/trace
    rm -f "$trace"  # so that the watcher never reads the round before
    # Each round a day later, so that no story is still resting from the one before.
    "$playtest" --seed "$seed" --now $((rounds * 86400)) --data "$data" "$work/round.play" >"$trace" 2>"$work/err" &
    kind=playing
  fi
  game=$!
  # (The shell's own note of a job it saw killed goes to /dev/null with the rest.)
  {
    if [ "$kind" = booting ]; then
      sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
      kill -KILL "$game"
    else
      moment=$(((RANDOM * 32768 + RANDOM) % (kPlayWindowGameS * 1000)))
      kill_at_game_time "$game" "$trace" "$((moment / 1000)).$(printf '%03d' $((moment % 1000)))" \
        $((RANDOM % kJitterMs))
    fi
    killed=$?
    wait "$game"
  } 2>/dev/null
  if ((killed == 0)); then
    landed=$((landed + 1))
    [ "$kind" = booting ] && booted=$((booted + 1)) || played=$((played + 1))
  else
    # It ended by itself before its moment (a tap playthrough on a later visit may go another
    # way): checked all the same, and told below.
    ended=$((ended + 1))
    echo "$what: $(tail -n1 "$work/err")" >>"$work/ended"
  fi
  [ -n "$trace" ] && grep -q '"kind":"setting"' "$trace" && after_writes=$((after_writes + 1))
  while read -r line; do fault "$rounds" "$line"; done < <(check "$work/before.json" "$trace")
  for aside in "$settings".damaged-*; do
    [ -e "$aside" ] && fault "$rounds" "the settings were found damaged and set aside as $(basename "$aside")"
  done
  while read -r line; do fault "$rounds" "$line"; done < <(grep -h 'damaged' "$work/err" $trace | head -n1)
done

# Starting once more, the game reads what the rounds stored and changes none of it by itself.
if ((faults == 0)); then
  cp "$settings" "$work/before.json"
  printf '%s\n' "until scene MainMenu 30" "wait 2" >"$work/last.play"
  if ! "$playtest" --now $((rounds * 86400 + 86400)) --data "$data" "$work/last.play" >"$work/trace" 2>"$work/err"; then
    fault last "the game does not start again: $(tail -n2 "$work/err")"
  fi
  while read -r line; do fault last "$line"; done < <(check "$work/before.json" "")
  # The stored language is the one it speaks.
  language=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("CurrentLanguage", ""))' "$settings")
  if [ -n "$language" ] && grep -q '"kind":"setting","name":"CurrentLanguage"' "$work/trace"; then
    fault last "the stored language $language was not the one the game started in"
  fi
fi
echo "$landed kills in $rounds rounds: $played while playing ($after_writes rounds wrote settings)," \
  "$booted while the desktop program booted, $ended rounds ended before their moment; $faults faults"
[ -s "$work/ended" ] && sed 's/^/  ended: /' "$work/ended" | sort | uniq -c | sort -rn | head -n5
((faults == 0 && landed == kills))
