#!/usr/bin/env bash
# Stack used by one level of nested walks in the real program: choose a
# long walk, press the start button again and again during it so that
# each press nests a walk inside the wait of the one before, and read how
# far the main thread's stack has grown (VmStk) at each depth.
#   bench/run_nesting.sh [BUILD_DIR] [presses]
set -euo pipefail
build=${1:-build}
presses=${2:-70}
source "$(dirname "$0")/../scripts/xvfb_session.sh"

"$build/app/reckoning-board" 2>/dev/null &
pid=$!
sleep 1.5
find_window $pid
pick_time 9 9 9
press_start
sleep 0.5
base=$(status_kib $pid VmStk)
echo "depth 1: VmStk $base KiB"
for i in $(seq 2 "$presses"); do
    press_start
    sleep 0.25
    if ((i % 8 == 0)); then
        echo "after $i presses: VmStk $(status_kib $pid VmStk) KiB"
    fi
done
deep=$(status_kib $pid VmStk)
limit=$(ulimit -s)
echo "stack limit ${limit} KiB; grown by $((deep - base)) KiB over $((presses - 1)) presses"
xdotool key Escape
wait $pid && echo "exit code 0"
