#!/usr/bin/env bash
# Start-up benchmark on its own Xvfb: the board against a bare frameless
# translucent Qt window, watched by a light observer with no toolkit.
#   bench/run_startup.sh [BUILD_DIR] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
source "$(dirname "$0")/../scripts/xvfb_session.sh"
"$build/bench/startup_bench" "$build/app/reckoning-board" "$build/bench/minimal_window" "$runs"
