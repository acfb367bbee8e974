#!/usr/bin/env bash
# CPU and timing of a walk, on its own Xvfb.
#  1. The real program, driven with the mouse: pick 正月, 初一, 子时, press
#     the start button, and take CPU seconds over wall seconds for the walk,
#     beside the same program built with a wait that spins.
#  2. Lit time of each palace and length of whole walks, measured inside the
#     board (walk_timing), again beside the spinning wait; then what single
#     caption and seal picture writes cost.
#   bench/run_walk.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/../scripts/xvfb_session.sh"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

walk_cpu() {
    "$1" 2>/dev/null &
    local pid=$! hz
    hz=$(getconf CLK_TCK)
    sleep 1.5
    find_window $pid
    pick_time 1 1 1   # 正月, 初一, 子时
    local before wall_start
    before=$(cpu_ticks $pid)
    wall_start=$(date +%s.%N)
    press_start
    sleep 3.5
    local after wall_end
    after=$(cpu_ticks $pid)
    wall_end=$(date +%s.%N)
    xdotool key Escape
    wait $pid || true
    awk -v c=$((after - before)) -v hz="$hz" -v a="$wall_start" -v b="$wall_end" -v name="$(basename "$1")" \
        'BEGIN { printf "%-26s CPU %.2f s over %.2f s of walk: %.1f %% of a core\n", name, c / hz, b - a, 100 * c / hz / (b - a) }'
}

echo "== CPU during a month-1, day-1, double-hour-1 walk of the real program"
walk_cpu "$build/app/reckoning-board"
walk_cpu "$build/bench/reckoning-board-spinning"
echo "== Lit time and walk length inside the board (sleeping wait, then spinning wait)"
"$build/bench/walk_timing" 1 1 1 1 1 1 12 31 12 2>/dev/null
"$build/bench/walk_timing_spinning" 1 1 1 12 31 12 2>/dev/null
