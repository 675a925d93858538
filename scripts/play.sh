#!/usr/bin/env bash
# Builds the game and runs it headless on the shipped content; extra arguments go to
# murkmoor. Without any, it plays the main road of a new game (the input script
# content/scripts/main_road.txt) on a fresh device, so that the first slot is empty,
# and prints its trace. The demo walk: bash scripts/play.sh --content content/demo
# --script content/scripts/demo.txt
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target murkmoor
if [ "$#" -eq 0 ]; then
  device="$(mktemp -d)"
  trap 'rm -rf "$device"' EXIT
  set -- --data "$device/data" --config "$device/config" --script content/scripts/main_road.txt
  build/default/app/murkmoor "$@"
  exit
fi
exec build/default/app/murkmoor "$@"
