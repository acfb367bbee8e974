# Sourced by the screenshot and benchmark scripts: an Xvfb of our own, stopped on exit, and
# mouse helpers in window coordinates (the window stands centred on the
# 1280 x 1024 screen at 315, 66).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/bench-display.$$ 2>/dev/null &
bench_xvfb=$!
bench_runtime=$(mktemp -d)
trap 'kill $bench_xvfb 2>/dev/null; rm -rf /tmp/bench-display.$$ "$bench_runtime"' EXIT
for _ in $(seq 100); do [[ -s /tmp/bench-display.$$ ]] && break; sleep 0.05; done
export DISPLAY=:$(cat /tmp/bench-display.$$) XDG_RUNTIME_DIR=$bench_runtime
unset QT_QPA_PLATFORM

left=315 top=66
click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.6; }
# Picks item n of the list whose box has its top-left corner at (x, y); the
# open list shows its first nine items without scrolling.
pick() { click $(($1 + 40)) $(($2 + 12)); click $(($1 + 40)) $(($2 + 25 + 22 * ($3 - 1) + 11)); }
pick_time() { pick 488 546 "$1"; pick 488 571 "$2"; pick 488 596 "$3"; }
press_start() { xdotool mousemove $((left + 561)) $((top + 712)) click 1; }
status_kib() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
