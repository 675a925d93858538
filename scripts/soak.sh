#!/usr/bin/env bash
# The long soak: bash scripts/soak.sh [SEEDS] [SECONDS]
# Runs SEEDS seeds (default 20) from a new game and from every chapter save in
# content/saves/, each for SECONDS of game time (default 1800), eight sessions at
# a time, then prints the summary: actions, scenes reached, saves round-tripped,
# failures, each failure with its seed, scene, last actions and state trace.
# A session that crashes leaves no result and is named with the command that
# runs it again. Exit status 1 when anything failed. SOAK_MAX_FRAME_MS bounds the
# wall time of one frame (default 2000; 0 only reports it).
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-20}
seconds=${2:-1800}
max_ms=${SOAK_MAX_FRAME_MS:-2000}
cmake --preset default >/dev/null
cmake --build --preset default -j8 --target murkmoor_soak >/dev/null
bin=build/default/tools/soak/murkmoor_soak
out=build/soak
rm -rf "$out"
mkdir -p "$out"
mapfile -t starts < <("$bin" --list-starts)
jobs=()
for seed in $(seq 1 "$seeds"); do
  for start in "${starts[@]}"; do
    jobs+=("$seed $start")
  done
done
echo "soak: ${#jobs[@]} sessions of ${seconds} s of game time (${seeds} seeds x ${#starts[@]} starts) in $out/"
run_one() {
  local seed=$1 start=$2 name="$2-$1"
  if ! "$bin" --seed "$seed" --start "$start" --seconds "$seconds" --max-frame-ms "$max_ms" \
      --work "$out/work/$name" --result "$out/$name.result" >"$out/$name.out" 2>&1; then
    if [ ! -s "$out/$name.result" ]; then
      echo "crash: $bin --seed $seed --start $start --seconds $seconds --work $out/work/$name" \
        >>"$out/$name.out"
    fi
  fi
  rm -rf "$out/work/$name"
}
export -f run_one
export bin out seconds max_ms
printf '%s\n' "${jobs[@]}" | xargs -P 8 -L 1 bash -c 'run_one $0 $1'
status=0
"$bin" --summarize "$out"/*.result || status=1
for f in "$out"/*.out; do
  if [ -s "$f" ]; then
    echo "--- $(basename "$f" .out)"
    cat "$f"
    status=1
  fi
done
exit $status
