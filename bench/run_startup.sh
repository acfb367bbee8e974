#!/usr/bin/env bash
# Start-up benchmark on its own Xvfb: the board against a minimal Qt window.
#   bench/run_startup.sh [BUILD_DIR] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/bench-display.$$ &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f /tmp/bench-display.$$' EXIT
for _ in $(seq 100); do [[ -s /tmp/bench-display.$$ ]] && break; sleep 0.05; done
export DISPLAY=:$(cat /tmp/bench-display.$$)
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$(mktemp -d)
"$build/bench/startup_bench" "$build/app/reckoning-board" "$build/bench/minimal_window" "$runs"
