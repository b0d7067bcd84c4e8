#!/usr/bin/env bash
# Every figure of the full-grown game (twelve grades, about forty teachers, every campus
# building bought and built: bench/support/GrownGame.h) beside its goal, in one run:
#   - frame update and software draw of the gameplay screen, school and map shown, in
#     the 10 ms frame budget (bench_full_game);
#   - save and load of the game's records (bench_full_game);
#   - start to first frame, against a bare SDL2 window on the same libraries
#     (bench/baseline/bare_window.cpp), both timed to their "first frame shown" line;
#   - peak resident memory of a 12 s run on the grown save, software and default renderer;
#   - headless speed of a bot game: game seconds per wall second, at the game's own
#     frame and at the fast bot plays' quarter-second frame.
# The windows open on a private Xvfb. Usage: bench/full_game_figures.sh [BUILD_DIR]
#   FIRST_FRAME_RUNS (default 15) start-ups of each program per renderer;
#   BOT_SECONDS (default 3600) game seconds of each bot game.
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$(realpath "$0")")
school=$build/school
runs=${FIRST_FRAME_RUNS:-15}
bot_seconds=${BOT_SECONDS:-3600}
for program in "$school" "$build/bench/grown_save" "$build/bench/bare_window" "$build/bench/bench_full_game"; do
    [ -x "$program" ] || { echo "full_game_figures: $program is not built" >&2; exit 1; }
done
. "$here/private_display.sh"

# One line per figure: what, the value, the goal and whether it is met.
figure() {  # name value unit goal-op goal
    awk -v n="$1" -v v="$2" -v u="$3" -v op="$4" -v g="$5" 'BEGIN {
        ok = (op == "<") ? (v < g) : (v > g)
        printf "%-58s %10.2f %-5s goal %s %s %-5s %s\n", n, v, u, op, g, u, ok ? "met" : "MISSED" }'
}

mkdir "$work/grown"
"$build/bench/grown_save" "$work/grown"

echo "== frame, draw, save and load (bench_full_game, median of 5)"
"$build/bench/bench_full_game" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$work/bench.json" 2>"$work/bench.err" ||
    { cat "$work/bench.err" >&2; exit 1; }
python3 - "$work/bench.json" >"$work/bench.txt" <<'PY'
import json, sys
runs = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}
def ms(name):
    b = runs[name]
    return b["real_time"] * scale[b["time_unit"]]
first = runs["BM_FullGameUpdate/map:0"]
print("state %d teachers, %d grades, %d buildings built" % (first["teachers"], first["grades"], first["built"]))
for name, label in [("BM_FullGameUpdate/map:0", "update, school shown"), ("BM_FullGameUpdate/map:1", "update, map shown"),
                    ("BM_FullGameDraw/map:0", "software draw, school shown"), ("BM_FullGameDraw/map:1", "software draw, map shown"),
                    ("BM_FullGameSave/sqlite:0", "save, to the store in memory"), ("BM_FullGameSave/sqlite:1", "save, to the SQLite store"),
                    ("BM_FullGameLoad/sqlite:0", "load, from the store in memory"), ("BM_FullGameLoad/sqlite:1", "load, from the SQLite store")]:
    print("%s|%.4f" % (label, ms(name)))
PY
head -1 "$work/bench.txt"
while IFS='|' read -r label value; do
    case $label in
        update*) figure "$label" "$value" ms "<" 0.3
                 awk -v v="$value" 'BEGIN { printf "    %.1f %% of the 10 ms frame budget\n", v * 10 }' ;;
        *draw*) figure "$label" "$value" ms "<" 3
                awk -v v="$value" 'BEGIN { printf "    %.1f %% of the 10 ms frame budget\n", v * 10 }' ;;
        save*) figure "$label" "$value" ms "<" 2 ;;
        load*) figure "$label" "$value" ms "<" 4 ;;
    esac
done < <(tail -n +2 "$work/bench.txt")

echo "== start to first frame (median of $runs, the grown save)"
for renderer in software auto; do
    read -r game bare < <(FIRST_FRAME_DATA=$work/grown python3 "$here/first_frame.py" "$runs" \
        "$school" --data-dir "{DATA}" --renderer "$renderer" --quit-after 0.2 -- \
        "$build/bench/bare_window" --renderer "$renderer")
    # The game's window shows the splash's colour first; its scene's own frames follow.
    read -r scene < <(FIRST_FRAME_DATA=$work/grown FIRST_FRAME_MARKER="the scene's frames begin" \
        python3 "$here/first_frame.py" "$runs" "$school" --data-dir "{DATA}" --renderer "$renderer" --quit-after 0.2)
    echo "    $renderer: game $game ms (its scene's first frame $scene ms), bare SDL2 window $bare ms"
    figure "start to first frame / bare window, $renderer" "$(awk -v g="$game" -v b="$bare" 'BEGIN { print g / b }')" x "<" 1.3
done

echo "== peak resident memory (12 s on the grown save)"
hwm_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }
peak_of() {  # command...: the highest VmHWM seen while it runs, in MB
    "$@" >/dev/null 2>&1 &
    local pid=$! peak=0 hwm
    while kill -0 "$pid" 2>/dev/null; do
        hwm=$(hwm_kb "$pid")
        [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
        sleep 0.02
    done
    wait "$pid" || true
    awk -v kb="$peak" 'BEGIN { printf "%.1f", kb / 1024 }'
}
for renderer in software auto; do
    rm -rf "$work/data" && cp -r "$work/grown" "$work/data"
    game=$(peak_of "$school" --data-dir "$work/data" --renderer "$renderer" --quit-after 12)
    bare=$(/usr/bin/time -f "%M" "$build/bench/bare_window" --renderer "$renderer" 2>&1 >/dev/null | tail -1)
    figure "peak memory, $renderer renderer" "$game" MB "<" 80
    awk -v kb="$bare" 'BEGIN { printf "    the bare SDL2 window alone peaks at %.1f MB\n", kb / 1024 }'
done

echo "== headless bot game ($bot_seconds game seconds, policy best, seed 3)"
bot_speed() {  # data folder, frame time: game seconds per wall second
    local start end
    start=$(date +%s.%N)
    "$school" --headless --autoplay --policy best --seed 3 --data-dir "$1" --frame-time "$2" \
        --quit-after "$bot_seconds" --report "$work/report.json" >/dev/null 2>&1
    end=$(date +%s.%N)
    awk -v s="$bot_seconds" -v a="$start" -v b="$end" 'BEGIN { print s / (b - a) }'
}
# The game's own 10 ms frame, and the quarter-second frame of the fast bot plays.
for frame in 0.01 0.25; do
    rm -rf "$work/data" && mkdir "$work/data"
    figure "bot game from a new school, frame $frame s" "$(bot_speed "$work/data" "$frame")" "x" ">" 10000
    rm -rf "$work/data" && cp -r "$work/grown" "$work/data"
    figure "bot game on the grown school and campus, frame $frame s" "$(bot_speed "$work/data" "$frame")" "x" ">" 10000
done
