#!/usr/bin/env bash
# Figures of the running game in a window, on a private X server (Xvfb):
#   - peak resident memory of a 12 s run (splash, then gameplay) with the software and
#     with the default renderer;
#   - the longest gap between two frames in that run, which spans the splash into gameplay;
#   - processor time (all threads, user + system) per second of wall time while the
#     gameplay screen sits idle, with each renderer.
# Usage: bench/screen_figures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=${1:-build}
school=$(realpath "$build/school")
. "$(dirname "$0")/private_display.sh"

hwm_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Peak memory and the longest frame gap of one 12 s run. VmHWM is the peak so far; the
# last reading before the process ends is kept.
peak_run() {
    local renderer=$1 dir=$work/data-$1-peak peak=0 hwm
    "$school" --data-dir "$dir" --renderer "$renderer" --quit-after 12 >"$work/log-$1" 2>&1 &
    local pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        hwm=$(hwm_kb "$pid")
        [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
        sleep 0.02
    done
    wait "$pid"
    local gap
    gap=$(grep -o 'longest gap [0-9.]* ms' "$work/log-$1" | grep -o '[0-9.]* ms' || echo "?")
    awk -v r="$renderer" -v kb="$peak" -v gap="$gap" \
        'BEGIN { printf "%-9s peak resident memory %6.1f MB   longest frame gap %s\n", r, kb / 1024, gap }'
}

# Processor time over 10 s of wall time on the gameplay screen, from 15 s into the run.
idle_cpu() {
    local renderer=$1
    "$school" --data-dir "$work/data-$1-idle" --renderer "$renderer" --quit-after 40 \
        >/dev/null 2>&1 &
    local pid=$! hz
    hz=$(getconf CLK_TCK)
    sleep 15
    local t0 c0 t1 c1
    t0=$(date +%s.%N)
    c0=$(cpu_ticks "$pid")
    sleep 10
    t1=$(date +%s.%N)
    c1=$(cpu_ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v r="$renderer" -v c="$((c1 - c0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
        'BEGIN { printf "%-9s idle gameplay screen   %5.1f %% of one core\n", r, c / hz / (t1 - t0) * 100 }'
}

peak_run software
peak_run auto
idle_cpu software
idle_cpu auto
