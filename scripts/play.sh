#!/usr/bin/env bash
# Builds the game and runs it headless on the shipped content; extra arguments go to
# murkmoor. Without any, it plays the main road of a new game (the input script
# content/scripts/main_road.txt) on a fresh device, so that the first slot is empty,
# and prints its trace. The demo walk: bash scripts/play.sh --content content/demo
# --script content/scripts/demo.txt
# It installs only what the game needs and builds quietly: one line per step, the
# build's output in build/play.log, whose last lines are printed when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh game
mkdir -p build
log=build/play.log
: >"$log"
step() {
  local what=$1
  shift
  printf '%s ... ' "$what"
  if "$@" >>"$log" 2>&1; then
    echo "done"
  else
    echo "failed"
    echo "$what failed; the last lines of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}
step "configure (log: $log)" cmake --preset default
step "build murkmoor" cmake --build --preset default --target murkmoor
if [ "$#" -eq 0 ]; then
  device="$(mktemp -d)"
  trap 'rm -rf "$device"' EXIT
  set -- --data "$device/data" --config "$device/config" --script content/scripts/main_road.txt
  build/default/app/murkmoor "$@"
  exit
fi
exec build/default/app/murkmoor "$@"
