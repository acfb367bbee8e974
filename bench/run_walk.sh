#!/usr/bin/env bash
# CPU and timing of a walk, on its own Xvfb.
#  1. The real program, driven with the mouse: pick 正月, 初一, 子时, rest
#     the pointer on the start button (its picture grows, which is not the
#     walk: its cost is shown apart), press it, and take CPU time over wall
#     time for the walk, beside the same program built with a wait that
#     spins. CPU time is every thread's, to the nanosecond.
#  2. Lit time of each palace and length of whole walks, measured inside the
#     board (walk_timing), again beside the spinning wait; then what single
#     caption and seal picture writes cost.
#   bench/run_walk.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/../scripts/xvfb_session.sh"
# Nanoseconds on a CPU, all threads of the process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'; }

walk_cpu() {
    "$1" 2>/dev/null &
    local pid=$!
    sleep 1.5
    find_window $pid
    pick_time 1 1 1   # 正月, 初一, 子时
    local hover_start
    hover_start=$(cpu_ns $pid)
    point_at_start
    sleep 0.3
    local before wall_start
    before=$(cpu_ns $pid)
    wall_start=$(date +%s.%N)
    xdotool click 1
    sleep 3.5
    local after wall_end
    after=$(cpu_ns $pid)
    wall_end=$(date +%s.%N)
    xdotool key Escape
    wait $pid || true
    awk -v h=$((before - hover_start)) -v c=$((after - before)) -v a="$wall_start" -v b="$wall_end" \
        -v name="$(basename "$1")" \
        'BEGIN { printf "%-26s CPU %.1f ms over %.2f s of walk: %.2f %% of a core (pointer onto the button: %.1f ms)\n",
                 name, c / 1e6, b - a, 100 * c / 1e9 / (b - a), h / 1e6 }'
}

echo "== CPU during a month-1, day-1, double-hour-1 walk of the real program"
walk_cpu "$build/app/reckoning-board"
walk_cpu "$build/bench/reckoning-board-spinning"
echo "== Lit time and walk length inside the board (sleeping wait, then spinning wait)"
"$build/bench/walk_timing" 1 1 1 1 1 1 12 31 12 2>/dev/null
"$build/bench/walk_timing_spinning" 1 1 1 12 31 12 2>/dev/null
