#!/bin/bash
# The narrator check from outside: each kind of bad file or table is named, and a good set passes.
# Fixtures are made from real narrator files, so the good cases sit exactly where the game's lines do.
# Usage: check_voice_test.sh CHECK_VOICE SOUNDS_DIR
set -u
check=$1
sounds=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

good="$sounds/English/m-12.opus"
for f in "$good" "$sounds"/{English,Russian}/m-42.opus; do
  [ -s "$f" ] || { echo "FAIL: no narrator file $f"; exit 1; }
done
for language in English Russian; do mkdir -p "$work/sounds/$language"; done
reencode() { ffmpeg -v error -y -i "$good" -af "$1" -c:a libopus -b:a 40k "$2"; }

# One line a fault, in both languages alike; "long" is fine on its own but not after "good".
cat >"$work/lines.yaml" <<'YAML'
lines:
  good:    {en: One., ru: Одна., max: 1.5, moments: x}
  missing: {en: One., ru: Одна., max: 1.5, moments: x}
  empty:   {en: One., ru: Одна., max: 1.5, moments: x}
  quiet:   {en: One., ru: Одна., max: 1.5, moments: x}
  loud:    {en: One., ru: Одна., max: 1.5, moments: x}
  long:    {en: One., ru: Одна., max: 5.0, moments: x}
sequences:
  - {lines: [good, long], max: 3.0, moments: x}
YAML
sed -i 's/^  \([a-z]*\):/  m-\1:/; s/\[good, long\]/[m-good, m-long]/' "$work/lines.yaml"
for language in English Russian; do
  dir="$work/sounds/$language"
  cp "$good" "$dir/m-good.opus"
  : >"$dir/m-empty.opus"
  reencode "volume=-6dB" "$dir/m-quiet.opus"
  reencode "volume=12dB" "$dir/m-loud.opus"
  cp "$sounds/$language/m-42.opus" "$dir/m-long.opus"
done

run() { out=$("$check" --table "$1" --sounds "$work/sounds" 2>&1); status=$?; }
expect() { grep -q -- "$1" <<<"$out" || fail "no '$1' in the report"; }

run "$work/lines.yaml"
[ "$status" -eq 1 ] || fail "a set with faults exits $status"
# The names in the table are not m-<number>, and that is itself a fault.
expect "table: m-good: names are"
for language in en ru; do
  grep -E -q "^m-good +$language .* ok$" <<<"$out" || fail "the good file fails in $language"
  expect "m-missing $language: missing"
  expect "m-empty $language: empty"
  expect "m-quiet $language: loudness -2[45]"
  expect "m-loud $language: clipped"
  grep -E -q "^m-long +$language .* ok$" <<<"$out" || fail "a longer real line fails on its own in $language"
  expect "m-good + m-long $language: .* over 3.0 s"
done

# The file over its own limit, and text the synthesiser cannot read.
cat >"$work/bad.yaml" <<'YAML'
lines:
  m-1: {en: One., ru: Одна., max: 0.3, moments: x}
  m-2: {en: One — two., ru: «Одна»., ru_tts: «Одн+а»., max: 1.5, moments: x}
  m-3: {en: One., ru: Одна., ru_tts: Одн+а сама., max: 1.5, moments: x}
  m-4: {en: One., ru: Одна., ru_tts: Од+на., max: 1.5, moments: x}
YAML
for language in English Russian; do for n in 1 2 3 4; do cp "$good" "$work/sounds/$language/m-$n.opus"; done; done
run "$work/bad.yaml"
[ "$status" -eq 1 ] || fail "a bad table exits $status"
expect "m-1 en: over 0.3 s"
expect "m-2: the en text has '—'"
expect "m-2: the ru text has '«»'"
expect "m-3: ru_tts without its stress marks differs"
expect "m-4: a + in ru_tts stands before something other than a vowel"

# A clean set passes and says so.
printf 'lines:\n  m-1: {en: One., ru: Одна., max: 1.5, moments: x}\n' >"$work/clean.yaml"
run "$work/clean.yaml"
[ "$status" -eq 0 ] || fail "a clean set exits $status: $out"
expect "all 2 files pass"

[ "$failures" -eq 0 ] && echo "check-voice: all cases pass" || echo "$failures failed"
exit $((failures > 0))
