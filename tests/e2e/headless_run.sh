#!/usr/bin/env bash
# Runs the game headless twice on a new data folder: the first run enters the splash and
# then the gameplay state and stores the first-start resources; the second keeps them.
set -euo pipefail
school=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

log1=$("$school" --headless --data-dir "$dir" --seed 1 --quit-after 12 2>&1)
grep -qx '\[info\] State change from  to GameState (SplashState)' <<<"$log1"
grep -qx '\[info\] State change from GameState (SplashState) to GameState (GamePlayState)' <<<"$log1"
grep -q 'State change from ' "$dir/last-run.log"

store=$dir/progress.db
query() { sqlite3 "$store" "select value from prefs where key='$1'"; }
[ "$(query _CASH)" = 2000 ] && [ "$(query ENROLL)" = 200 ] && [ "$(query PRESTIGE)" = 50 ]
[ "$(query FIRST_STARTUP)" = 1 ]

sqlite3 "$store" "update prefs set value='4321.5' where key='_CASH'"
"$school" --headless --data-dir "$dir" --quit-after 1 >/dev/null 2>&1
[ "$(query _CASH)" = 4321.5 ]

# A second copy on the same folder is refused while the first runs.
"$school" --headless --data-dir "$dir" >/dev/null 2>&1 &
first=$!
sleep 0.5
set +e
second=$("$school" --headless --data-dir "$dir" --quit-after 1 2>&1)
code=$?
set -e
kill "$first"
wait "$first" 2>/dev/null || true
[ "$code" -ne 0 ]
grep -q 'another copy of the game is already using' <<<"$second"
echo "headless run: ok"
