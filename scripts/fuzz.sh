#!/usr/bin/env bash
# Builds the libFuzzer targets (clang preset "fuzz") and runs each build/fuzz/fuzz/fuzz_<name> for
# FUZZ_SECONDS (default 60) on a copy of its seed corpus fuzz/corpus/<name>/, when there is one.
# Exits non-zero when any target finds a crash, a leak, undefined behaviour or a timeout; the
# input is kept in build/fuzz/artifacts/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh fuzz
seconds=${FUZZ_SECONDS:-60}
# An undefined-behaviour finding stops the target like a crash (the build makes it fatal too).
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
status=0
shopt -s nullglob
for bin in build/fuzz/fuzz/fuzz_*; do
  [ -f "$bin" ] && [ -x "$bin" ] || continue
  name=$(basename "$bin")
  name=${name#fuzz_}
  corpus=$(mktemp -d)
  if [ -d "fuzz/corpus/$name" ]; then cp -R "fuzz/corpus/$name/." "$corpus/"; fi
  artifacts="build/fuzz/artifacts/$name"
  mkdir -p "$artifacts"
  echo "fuzzing $name for ${seconds}s"
  if ! "$bin" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus"; then
    echo "fuzz_$name found a problem; the input is in $artifacts/" >&2
    status=1
  fi
  rm -rf "$corpus"
done
exit "$status"
