#!/bin/bash
# The scripted game from outside: its trace, its exit statuses and its determinism.
# Usage: playtest_test.sh PLAYTEST
set -u
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs playtest with a script on standard input; sets status, out and err.
run() {
  local script=$1
  shift
  printf '%b' "$script" | TMPDIR="$work/tmp" "$playtest" "$@" - >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}
mkdir -p "$work/tmp"

# A whole script runs through: the first scene in the trace is the boot scene, and it ends with the quit.
run 'wait 0.5\n# a comment\n\ntap 640,360\ndrag 10,10 300,200\nrub 100,100\npause\nresume\ntilt 0.3 -0.2\ntype "Anna B"\nwait 1\n'
[ "$status" -eq 0 ] || fail "a good script exits $status: $err"
[ "$(grep -m1 '"kind":"scene"' <<<"$out")" = '{"t":0,"kind":"scene","name":"InitScene"}' ] || fail "the trace does not open with the boot scene: $out"
tail -n1 <<<"$out" | grep -q '"kind":"quit"' || fail "no quit last: $out"
[ -z "$(ls -A "$work/tmp")" ] || fail "the temporary data folder was left behind: $(ls "$work/tmp")"

# Time is simulated frames, at 60 a second: wait 30, tap 6 + 1, drag 1 + 60 + 1, rub 1 + 180 + 1, pause 1,
# resume 1, tilt 1, type 1, wait 60, and the closing frame: 346 frames.
tail -n1 <<<"$out" | grep -q '"t":5.767' || fail "the quit is not at 5.767 s: $(tail -n1 <<<"$out")"

# The boot scene hands over to the main menu behind the curtain.
run 'until scene MainMenu 2\n'
[ "$status" -eq 0 ] || fail "the main menu does not follow the boot scene: $err"

run 'wait 1\n' --fps 30
tail -n1 <<<"$out" | grep -q '"t":1.033' || fail "at 30 frames a second the quit is not at 1.033 s: $out"

# Back is a key press like any other; the script goes on after it.
run 'back\nwait 1\n'
[ "$status" -eq 0 ] || fail "back exits $status: $err"
tail -n1 <<<"$out" | grep -q '"kind":"quit"' || fail "no quit after back and a wait: $out"

# Each bad line fails with status 1, naming its line; nothing after it runs.
for bad in 'hop' 'wait' 'wait -1' 'wait soon' 'tap 1,2 3,4' 'drag 1,1' 'back now' 'shot' 'shot picture' \
  'tilt 1 1' 'tilt 0' 'type' 'type a b' 'tap "Big Hare' 'until scene' 'until weather x 1' 'until scene x soon' \
  'objects now' 'open kitchen easy' 'open attic' 'open' 'toddler' 'toddler soon' 'toddler roam' 'toddler until scene 5' \
  'toddler until weather x 5' 'toddler 5 roam' 'tap Nobody' 'drag Boot 1,1' 'rub "Big Hare"'; do
  run "wait 0.1\n\n$bad\nwait 100\n"
  [ "$status" -eq 1 ] || fail "'$bad' exits $status"
  grep -q "line 3" <<<"$err" || fail "'$bad' does not name line 3: $err"
  grep -q '"kind":"quit"' <<<"$out" && fail "'$bad' played on to the end: $out"
done

# open goes from wherever the game is, through the menu and the map, to the place; from a story
# it goes back to the map first, and a window is closed on the way.
run 'open van_body\nopen girl_house\nback\nuntil scene SceneLocations 5\nwait 1\ntap PirtaHome_Location\nopen hollow\n'
[ "$status" -eq 0 ] || fail "open exits $status: $err"
opened=$(grep '"kind":"scene"' <<<"$out" | sed 's/.*"name":"\([^"]*\)".*/\1/' | tr '\n' ' ')
[ "$opened" = "InitScene MainMenu SceneLocations SceneLocationUAZBody SceneLocations SceneLocationPirtaHouse SceneLocations SceneLocationSquirrelHollow " ] ||
  fail "open went through $opened"

# Bad usage is status 2.
for usage in '--bogus' '--size 12' '--platform toaster' '--fps 0' '--scene Attic'; do
  run 'wait 1\n' $usage
  [ "$status" -eq 2 ] || fail "'$usage' exits $status"
done
TMPDIR="$work/tmp" "$playtest" "$work/missing.txt" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing script file is not status 2"

# A name is looked up in the live scenes and must be hit at some visible point of the screen.
run 'tap "Big Hare"\n'
grep -q "no object 'Big Hare'" <<<"$err" || fail "an unknown quoted name is not named: $err"
run 'tap Boot\n'
[ "$status" -eq 1 ] || fail "tapping a thing that nothing can hit exits $status"
grep -Eq "'Boot' cannot be touched|no visible point of the screen hits 'Boot'" <<<"$err" || fail "no reason why Boot cannot be hit: $err"
run 'objects\n'
[ "$status" -eq 0 ] && ! grep -q '"kind":"object"' <<<"$out" || fail "objects lists things that nothing can hit: $out"

# until looks back to the start of the line before: the boot scene counts on the first line,
# not after a wait.
run 'until scene InitScene 1\nwait 0.1\nuntil quit * 0.5\n'
[ "$status" -eq 1 ] || fail "until for a quit that does not come exits $status: $err"
grep -q "line 3: until quit \* 0.5: it did not come within 0.5 s" <<<"$err" || fail "until does not time out at line 3: $err"
run 'wait 0.5\nuntil scene InitScene 1\n'
grep -q "line 2" <<<"$err" || fail "an event before the line before still counts: $err"

# The same seed gives the same trace, byte for byte, from the same start.
script='tap 5,5\nrub 50,60\ndrag 0,0 1279,719\nwait 2\nback\n'
run "$script" --seed 7
first=$out
run "$script" --seed 7
[ "$out" = "$first" ] || fail "two runs of seed 7 differ: $first / $out"

# A given data folder is kept.
run 'wait 0.1\n' --data "$work/data"
[ -d "$work/data" ] || fail "the given data folder is gone"

# A world file's settings are stored before the game starts, and those the game leaves alone are
# not traced.
cat >"$work/world.yaml" <<'YAML'
settings: {skill: 1, Volume: 0.5, Name: "12"}
reachability: none
device: {platform: android, language: ru, model: Tablet}
web:
  https://example.org/news.json: {status: 404, headers: {Content-Type: text/plain}, body: gone, delay: 0.5}
ads: [watched, skipped]
access_code: "2468"
YAML
run 'wait 0.1\n' --world "$work/world.yaml"
[ "$status" -eq 0 ] || fail "a good world exits $status: $err"
grep -q '"Volume"' <<<"$out" && fail "a setting the game left alone is traced: $out"

# A world that does not read is bad usage, named by file and line.
for world in 'colour: red' 'settings:\n  A: 1\nreachability: wifi' 'web:\n  https://x: {sttus: 3}' \
  'device:\n  platform: toaster' 'ads: [maybe]' 'settings: [1, 2]' 'settings: {A: [1]}' ': : :'; do
  printf '%b\n' "$world" >"$work/bad.yaml"
  lines=$(wc -l <"$work/bad.yaml")
  run 'wait 1\n' --world "$work/bad.yaml"
  [ "$status" -eq 2 ] || fail "the world '$world' exits $status"
  grep -Eq "bad.yaml:[1-$lines]:" <<<"$err" || fail "the world '$world' does not name its line: $err"
done
run 'wait 1\n' --world "$work/no-such-world.yaml"
[ "$status" -eq 2 ] || fail "a missing world file exits $status"

# Pictures need a GL driver; where none can be had the line says so.
run 'wait 0.1\nshot '"$work"'/shot.png\n' --size 320x200
if grep -q "no GL driver" <<<"$err"; then
  [ "$status" -eq 1 ] || fail "a shot without GL exits $status"
  echo "SKIP: pictures and films: no GL driver here"
else
  [ "$status" -eq 0 ] || fail "a shot exits $status: $err"
  [ "$(od -An -tx1 -j16 -N8 "$work/shot.png" | tr -d ' \n')" = 00000140000000c8 ] ||
    fail "the shot is not a 320x200 PNG: $(od -An -tx1 -N24 "$work/shot.png")"

  # A film lasts as long as the run, also when a line fails: 30 frames of wait and 1 of the quit;
  # 15 of wait before the failed line.
  run 'wait 1\n' --film "$work/film.mp4" --fps 30 --size 320x200
  [ "$status" -eq 0 ] || fail "filming exits $status: $err"
  duration() { ffprobe -v error -show_entries "stream=$1" -select_streams "$2" -of csv=p=0 "$work/film.mp4"; }
  [ "$(duration nb_frames v)" = 31 ] || fail "the film has $(duration nb_frames v) pictures, not 31"
  [ "$(duration duration a | cut -c1-4)" = 1.03 ] || fail "the film's sound lasts $(duration duration a) s, not 1.033"
  run 'wait 0.5\nhop\n' --film "$work/film.mp4" --fps 30 --size 320x200
  [ "$status" -eq 1 ] || fail "a failed line while filming exits $status"
  [ "$(duration nb_frames v)" = 15 ] || fail "the film of a failed run has $(duration nb_frames v) pictures, not 15"
fi

# The toddler, in the yard of two boxes that log their clicks and drops, a way-out button and one
# that confirms quitting; each button logs its press.
yard=(--scene PlaytestYard)
run 'toddler 30\n' "${yard[@]}" --seed 3
[ "$status" -eq 0 ] || fail "toddler 30 exits $status: $err"
grep -q '"kind":"log","name":"\(Red\|Blue\) Box clicked' <<<"$out" || fail "the toddler clicks no box: $out"
grep -q '"name":"\(Red\|Blue\) Box dropped on' <<<"$out" || fail "the toddler drops no box on the other: $out"
grep -q 'way out pressed\|quit confirmed' <<<"$out" && fail "the toddler left by the way out: $out"
[ -z "$err" ] || fail "the toddler tells its actions unasked: $err"
tail -n1 <<<"$out" | grep -q '"t":30.0' || fail "toddler 30 does not last 30 s: $(tail -n1 <<<"$out")"
first=$out
run 'toddler 30\n' "${yard[@]}" --seed 3
[ "$out" = "$first" ] || fail "two toddler runs of seed 3 differ"
run 'toddler 30\n' "${yard[@]}" --seed 4
[ "$out" != "$first" ] || fail "seeds 3 and 4 play the same"

# Roaming, it presses the way out and the back key, but never confirms quitting.
run 'toddler roam 60\n' "${yard[@]}" --seed 3 --verbose
grep -q 'way out pressed' <<<"$out" || fail "roaming never presses the way out: $out"
grep -q 'quit confirmed' <<<"$out" && fail "roaming confirmed quitting: $out"
grep -q '^toddler [0-9.]* back$' <<<"$err" || fail "roaming never presses back: $err"
[ "$(grep -c '^toddler ' <<<"$err")" -gt 20 ] || fail "--verbose does not tell each action: $err"
grep -q toddler <<<"$out" && fail "the actions went into the trace: $out"
PLAYTEST_VERBOSE=1 run 'toddler 5\n' "${yard[@]}"
grep -q '^toddler 0.000 ' <<<"$err" || fail "PLAYTEST_VERBOSE does not tell the actions: $err"

# toddler until ends as soon as the event comes, or fails in time naming its line.
run 'toddler until log "Red Box clicked" 60\nwait 1\n' "${yard[@]}"
[ "$status" -eq 0 ] || fail "toddler until a click exits $status: $err"
[ "$(grep -c '"Red Box clicked"' <<<"$out")" -eq 1 ] || fail "toddler until went on after the click: $out"
run 'wait 0.5\ntoddler until log "Green Box clicked" 2\nwait 100\n' "${yard[@]}" --verbose
[ "$status" -eq 1 ] || fail "toddler until an impossible event exits $status"
grep -q 'line 2: .*it did not come within 2 s' <<<"$err" || fail "toddler until does not fail at line 2: $err"
last=$(grep '^toddler ' <<<"$err" | tail -n1 | cut -d' ' -f2)
awk -v t="$last" 'BEGIN { exit !(t < 2.5) }' || fail "toddler until played on past its 2 s: $last"

[ "$failures" -eq 0 ] && echo "all playtest checks passed"
exit $((failures > 0))
