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

# A whole script runs through: the trace opens with the boot scene and ends with the quit.
run 'wait 0.5\n# a comment\n\ntap 640,360\ndrag 10,10 300,200\nrub 100,100\npause\nresume\nwait 1\n'
[ "$status" -eq 0 ] || fail "a good script exits $status: $err"
[ "$(head -n1 <<<"$out")" = '{"t":0,"kind":"scene","name":"InitScene"}' ] || fail "no boot scene first: $out"
tail -n1 <<<"$out" | grep -q '"kind":"quit"' || fail "no quit last: $out"
[ -z "$(ls -A "$work/tmp")" ] || fail "the temporary data folder was left behind: $(ls "$work/tmp")"

# Time is simulated frames, at 60 a second: wait 30, tap 6 + 1, drag 1 + 60 + 1, rub 1 + 180 + 1, pause 1,
# resume 1, wait 60, and the closing frame: 344 frames.
tail -n1 <<<"$out" | grep -q '"t":5.733' || fail "the quit is not at 5.733 s: $(tail -n1 <<<"$out")"
run 'wait 1\n' --fps 30
tail -n1 <<<"$out" | grep -q '"t":1.033' || fail "at 30 frames a second the quit is not at 1.033 s: $out"

# Back on the boot scene ends the game, and the lines after it are not played.
run 'back\nwait 100\nhop\n'
[ "$status" -eq 0 ] || fail "back then quit exits $status: $err"
[ "$(tail -n1 <<<"$out")" = '{"t":0.017,"kind":"quit"}' ] || fail "back does not quit at once: $out"

# Each bad line fails with status 1, naming its line; nothing after it runs.
for bad in 'hop' 'wait' 'wait -1' 'wait soon' 'tap 1' 'tap 1,2 3,4' 'drag 1,1' 'rub a,b' 'back now' 'shot' \
  'shot picture.png'; do
  run "wait 0.1\n\n$bad\nwait 100\n"
  [ "$status" -eq 1 ] || fail "'$bad' exits $status"
  grep -q "line 3" <<<"$err" || fail "'$bad' does not name line 3: $err"
  grep -q '"kind":"quit"' <<<"$out" && fail "'$bad' played on to the end: $out"
done

# Bad usage is status 2.
for usage in '--bogus' '--size 12' '--platform toaster' '--fps 0'; do
  run 'wait 1\n' $usage
  [ "$status" -eq 2 ] || fail "'$usage' exits $status"
done
TMPDIR="$work/tmp" "$playtest" "$work/missing.txt" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing script file is not status 2"

# The same seed gives the same trace, byte for byte; a given data folder is kept.
script='tap 5,5\nrub 50,60\ndrag 0,0 1279,719\nwait 2\nback\n'
run "$script" --seed 7 --data "$work/data"
first=$out
run "$script" --seed 7 --data "$work/data"
[ "$out" = "$first" ] || fail "two runs of seed 7 differ: $first / $out"
[ -d "$work/data" ] || fail "the given data folder is gone"

[ "$failures" -eq 0 ] && echo "all playtest checks passed"
exit $((failures > 0))
