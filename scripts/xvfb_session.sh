# Sourced by the screenshot and benchmark scripts, after they set $build: an
# Xvfb of our own, stopped on exit, and mouse helpers in window coordinates.
# Where the controls stand comes from the window description (through
# window_places), where the window stands from the shown window.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/bench-display.$$ 2>/dev/null &
bench_xvfb=$!
bench_runtime=$(mktemp -d)
trap 'kill $bench_xvfb 2>/dev/null; rm -rf /tmp/bench-display.$$ "$bench_runtime"' EXIT
for _ in $(seq 100); do [[ -s /tmp/bench-display.$$ ]] && break; sleep 0.05; done
export DISPLAY=:$(cat /tmp/bench-display.$$) XDG_RUNTIME_DIR=$bench_runtime
unset QT_QPA_PLATFORM

# month_list, day_list, hour_list, question_list and start_button as
# (x y width height), list_row_height, frame_buttons_corner as (width height).
places=$("${build:?}/bench/window_places")
eval "$places"

# Waits for the program with this pid to show its window and takes the
# window's place and size: left, top, width, height.
find_window() {
    local ids WINDOW X Y WIDTH HEIGHT SCREEN
    ids=$(timeout 30 xdotool search --sync --onlyvisible --pid "$1")
    eval "$(xdotool getwindowgeometry --shell "${ids%%$'\n'*}")"
    left=$X top=$Y width=$WIDTH height=$HEIGHT
}
click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.6; }
# Picks item n of a list (named by its variable above): a click on the middle
# of its box, then on the middle of the item's row in the open list straight
# below it, which shows its first nine items without scrolling.
pick() {
    local -n box=$1
    local x=$((box[0] + box[2] / 2))
    click $x $((box[1] + box[3] / 2))
    click $x $((box[1] + box[3] + list_row_height * ($2 - 1) + list_row_height / 2))
}
pick_time() { pick month_list "$1"; pick day_list "$2"; pick hour_list "$3"; }
point_at_start() {
    xdotool mousemove $((left + start_button[0] + start_button[2] / 2)) $((top + start_button[1] + start_button[3] / 2))
}
# Extra arguments go to xdotool's click (--repeat, --delay).
press_start() { point_at_start; xdotool click "$@" 1; }
status_kib() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
