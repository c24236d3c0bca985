#!/bin/bash
# The girl bouncing on her bed on the map: her bed creaks and she laughs with her 4th, 8th and
# 12th jump events, and at no other time. The events' times come from her clip, and the sounds'
# from a run of the map.
# Usage: map_jump_sounds_test.sh PLAYTEST
set -u
playtest=$1
root=$(cd "$(dirname "$0")/../../.." && pwd)
clip=$root/assets/animation/girl/map_jump.yaml
scene=$root/assets/scenes/SceneLocations.yaml
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
readonly kFrame=0.017

grep -q 'GameCharacter_PirtaMap' "$scene" || fail "no girl on the map"
grep -q 'animation/girl/map_jump.yaml' "$scene" || fail "the girl on the map does not play her jump clip"

length=$(sed -n 's/^length: *\([0-9.]*\).*/\1/p' "$clip")
jumps=$(sed -n 's/.*time: *\([0-9.]*\), *method: *OnJumpAnimEvent.*/\1/p' "$clip" | tr '\n' ' ')
[ -n "$length" ] && [ -n "$jumps" ] || fail "the clip has no length or no jump events"

# The times of the 4th, 8th and 12th jump events from the clip's start, which is the map's first frame.
expected=$(awk -v L="$length" -v J="$jumps" 'BEGIN {
  n = split(J, t, " "); k = 0
  for (loop = 0; k < 12; ++loop)
    for (i = 1; i <= n && k < 12; ++i) { ++k; if (k % 4 == 0) printf "%.3f ", loop * L + t[i] + 0.017 }
}')
last=$(awk -v e="$expected" 'BEGIN { n = split(e, t, " "); print t[n] + 1 }')

out=$(printf 'wait %s\n' "$last" | "$playtest" --scene SceneLocations - 2>&1)
for sound in bedJump SMEH_01; do
  heard=$(grep "\"kind\":\"sound\",\"name\":\"$sound\"" <<<"$out" | sed 's/.*"t":\([0-9.]*\).*/\1/' | tr '\n' ' ')
  awk -v h="$heard" -v e="$expected" -v f="$kFrame" 'BEGIN {
    n = split(h, a, " "); m = split(e, b, " ")
    if (n != m) exit 1
    for (i = 1; i <= n; ++i) if (a[i] - b[i] > 2 * f || b[i] - a[i] > 2 * f) exit 1
  }' || fail "$sound is heard at [$heard], not with the 4th, 8th and 12th jump events at [$expected]"
done
grep "\"name\":\"bedJump\"" <<<"$out" | grep -q '"group":"FX"' || fail "the jump is not a sound effect: $out"

[ "$failures" -eq 0 ] && echo "the girl's jumps sound with every 4th jump event"
exit $((failures > 0))
