#!/usr/bin/env bash
# A short play of a new game by the bot at a person's reading pace, with three seeds side
# by side: every milestone due within the length is reached in time, nothing stalls
# (no game minute without a day or a popup, no popup left open past its reading), no
# popup goes unanswered and no error is logged. The three reports then go through
# `school-tools balance` with a plot.
# Usage: bot_short_play.sh SCHOOL SCHOOL_TOOLS [GAME_SECONDS] [NUMBER_OF_SEEDS]
set -euo pipefail
school=$1
tools=$2
length=${3:-7200}
seeds=$(seq 1 "${4:-3}")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Each milestone with the game second by which every seed must have reached it; it is
# expected when the play lasts that long. Set from the runs at 230 words a minute with
# room to spare: a longer story text or a slower calendar moves them, and so do the
# section-head and map visits once their tabs open.
due=(
  first_event 60
  first_outcome 90
  first_hire 600
  grade_2 1000
  grade_3 1800
  tab_sections_unlocked 2400
  first_section_head 2400
  grade_4 2600
  grade_5 3400
  tab_map_unlocked 4200
  first_building_built 4400
  grade_6 4400
  grade_7 5400
  junior_opened 5400
  grade_8 7000
  grade_9 7900
  grade_10 8800
  senior_opened 8800
)

policies=(best random first)
pids=()
i=0
for seed in $seeds; do
  policy=${policies[$((i % 3))]}
  "$school" --headless --autoplay --policy "$policy" --seed "$seed" --data-dir "$dir/data$seed" \
    --quit-after "$length" --report "$dir/report$seed.json" >"$dir/out$seed.txt" 2>&1 &
  pids+=($!)
  i=$((i + 1))
done
for pid in "${pids[@]}"; do wait "$pid"; done

failed=0
fail() {
  echo "bot short play: $1" >&2
  failed=1
}
for seed in $seeds; do
  report=$dir/report$seed.json
  [ -s "$report" ] || { fail "seed $seed wrote no report"; tail -5 "$dir/out$seed.txt" >&2; continue; }
  for ((k = 0; k < ${#due[@]}; k += 2)); do
    name=${due[k]}
    by=${due[k + 1]}
    [ "$by" -le "$length" ] || continue
    at=$(jq -r --arg m "$name" '.milestones[$m]' "$report")
    if [ "$at" = null ]; then
      fail "seed $seed did not reach $name (due by $by s)"
    elif jq -en --argjson at "$at" --argjson by "$by" '$at > $by' >/dev/null; then
      fail "seed $seed reached $name only at $at s (due by $by s)"
    fi
  done
  jq -e '.stalls | length == 0' "$report" >/dev/null || fail "seed $seed stalled: $(jq -c .stalls "$report")"
  # The one error a grown school logs, each year after the last grade opened, is the game's own.
  jq -e '.milestones.grade_12 as $g | [.errors[] | select(.line != "No further school categories available!"
    or $g == null or .first_at < $g)] | length == 0' "$report" >/dev/null ||
    fail "seed $seed logged errors: $(jq -c .errors "$report")"
  jq -e '(.unanswered_popups | length) == 0' "$report" >/dev/null ||
    fail "seed $seed could not answer $(jq -c .unanswered_popups "$report")"
done

reports=()
for seed in $seeds; do [ -s "$dir/report$seed.json" ] && reports+=("$dir/report$seed.json"); done
if [ ${#reports[@]} -gt 0 ]; then
  "$tools" balance "${reports[@]}" --plot "$dir/plot.svg" >"$dir/table.txt" || fail "school-tools balance failed"
  grep -q '^first_event ' "$dir/table.txt" || fail "the milestone table has no first_event"
  grep -q '<polyline' "$dir/plot.svg" 2>/dev/null || fail "the plot has no lines"
fi
[ "$failed" -eq 0 ] || exit 1
echo "bot short play: ok"
cat "$dir/table.txt"
