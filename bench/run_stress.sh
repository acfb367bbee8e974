#!/usr/bin/env bash
# Stress: thousands of rapid presses of the start button during walks, then
# random clicks and keys all over the window for a while. The program must
# live through it with flat memory, and still end with exit code 0 on Esc.
#   bench/run_stress.sh [BUILD_DIR] [seconds of random input]
set -euo pipefail
build=${1:-build}
seconds=${2:-120}
source "$(dirname "$0")/../scripts/xvfb_session.sh"

"$build/app/reckoning-board" 2>/dev/null &
pid=$!
sleep 1.5
find_window $pid
alive() { kill -0 $pid 2>/dev/null || { echo "FAILED: the program died"; exit 1; }; }
rss() { status_kib $pid VmRSS; }

pick_time 1 1 1
echo "start: VmRSS $(rss) KiB"
press_start --repeat 2000 --delay 3
alive
echo "after 2000 rapid presses: VmRSS $(rss) KiB"

keys=(a z 1 Return space Tab Up Down Left Right Page_Down Home F4 BackSpace)
RANDOM=7
end=$((SECONDS + seconds))
next_sample=$((SECONDS + 15))
while ((SECONDS < end)); do
    x=$((RANDOM % width)) y=$((RANDOM % height))
    # Keep off the window's own minimise, maximise and close buttons.
    if ((x >= width - frame_buttons_corner[0] && y < frame_buttons_corner[1])); then continue; fi
    if ((RANDOM % 4 == 0)); then
        xdotool key "${keys[RANDOM % ${#keys[@]}]}"
    else
        xdotool mousemove $((left + x)) $((top + y)) click $((RANDOM % 5 == 0 ? 3 : 1))
    fi
    if ((SECONDS >= next_sample)); then
        alive
        echo "after $((seconds - (end - SECONDS))) s of random input: VmRSS $(rss) KiB"
        next_sample=$((SECONDS + 15))
    fi
done
alive
echo "end: VmRSS $(rss) KiB, peak VmHWM $(status_kib $pid VmHWM) KiB"
xdotool key Escape
wait $pid && echo "exit code 0 on Esc"
