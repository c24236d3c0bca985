#!/usr/bin/env bash
# The sound check passes a clean loop and effect, and names each fault in clips made to have one:
# a loop that steps at its join, a clipped effect, an effect that starts with a click, one sound
# under two names, and a clip that is missing.
set -euo pipefail
check=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/clips" "$dir/tunes" "$dir/sounds"
make() {  # NAME DURATION FILTERGRAPH: a 48 kHz Opus clip from an ffmpeg source
  ffmpeg -v error -y -f lavfi -i "$3" -t "$2" -c:a libopus -b:a 64k "$dir/clips/$1.opus"
}
# 480 Hz is exactly 100 samples a cycle, so 46 s loops; 441.3 Hz leaves the join mid-cycle.
make Smooth 46 "sine=f=480:r=48000,volume=-4.5dB"
make Stepped 46 "sine=f=441.3:r=48000,volume=-4.5dB"
make Soft 0.4 "sine=f=660:r=48000,volume=0.5dB,afade=t=in:d=0.01,afade=t=out:st=0.3:d=0.1"
make Clipped 0.4 "sine=f=660:r=48000,volume=30dB,afade=t=out:st=0.3:d=0.1"
make Abrupt 0.4 "sine=f=660:r=48000,volume=0.5dB,aeval=if(lt(t\,0.01)\,0.9\,val(0)),afade=t=out:st=0.3:d=0.1"
cp "$dir/clips/Soft.opus" "$dir/clips/Twin.opus"
touch "$dir/tunes/Smooth.abc" "$dir/tunes/Stepped.abc"
touch "$dir/sounds/"{Soft,Clipped,Abrupt,Twin,Absent}.txt

status=0
out=$("$check" --folder "$dir/clips" --tunes "$dir/tunes" --sounds "$dir/sounds") || status=$?
echo "$out"
fail() { echo "check_sounds_test: $*" >&2; exit 1; }
[ "$status" -ne 0 ] || fail "the check passed clips with faults"
for expected in "Stepped: loop join steps" "Clipped: clipped" "Clipped: true peak" \
                "Abrupt: starts with a click" "Twin: is the same sound as Soft" "Absent: missing Absent.opus"; do
  grep -qF "FAIL $expected" <<<"$out" || fail "no '$expected'"
done
for clean in Smooth Soft; do
  ! grep -q "FAIL $clean:" <<<"$out" || fail "$clean is clean but failed"
done
grep -qx "2 passed, 5 failed" <<<"$out" || fail "wrong count"
echo "check_sounds_test: every fault found"
