#!/usr/bin/env bash
# Takes the README's screenshot from the real program: a reading of 正月,
# 初一, 子时 and the first question, picked and started with the mouse.
#   scripts/screenshot.sh [BUILD_DIR]   (writes docs/screenshot.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
source "$root/scripts/xvfb_session.sh"

"$build/app/reckoning-board" 2>/dev/null &
pid=$!
sleep 1.5
find_window $pid
pick_time 1 1 1
pick question_list 1
press_start
# The walk takes 3.2 s; the ring has faded in 1.1 s after it.
sleep 5.5
mkdir -p "$root/docs"
import -window root -crop ${width}x${height}+$left+$top +repage "$root/docs/screenshot.png"
xdotool key Escape
wait $pid
echo "wrote docs/screenshot.png"
