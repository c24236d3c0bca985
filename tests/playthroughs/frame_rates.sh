#!/bin/bash
# Every story must end whatever the device's frame rate: at each given rate, the small child of
# toddler.sh plays each story and skill on seed 1, and (with --taps) each story's tap playthrough
# of run.sh plays too, with the game's second made of that many frames.
# Usage: frame_rates.sh [--taps] PLAYTEST FPS...
set -uo pipefail
taps=0
if [ "${1:-}" = --taps ]; then
  taps=1
  shift
fi
playtest=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for fps in "$@"; do
  # The same program at another frame rate, for the scripts that take a program.
  at_rate=$work/playtest-$fps
  printf '#!/bin/bash\nexec %q --fps %q "$@"\n' "$playtest" "$fps" >"$at_rate"
  chmod +x "$at_rate"
  echo "== $fps frames a second"
  if [ "$taps" -eq 1 ]; then
    "$here/run.sh" "$at_rate" "$here"/*_easy.play | sed "s/^/$fps fps: /" || status=1
  fi
  "$here/toddler.sh" "$at_rate" 1 | sed "s/^/$fps fps: /" || status=1
done
exit $status
