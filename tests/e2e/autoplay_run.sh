#!/usr/bin/env bash
# The bot plays two game hours of a new game with the best answers: the school reaches
# grade 12, nothing goes wrong before it, and the calendar never stands still for a
# game minute while nothing is open. A shorter game with random answers meets no popup
# the bot cannot answer and logs no error.
set -euo pipefail
school=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
report=$dir/report.json

"$school" --headless --autoplay --policy best --seed 3 --data-dir "$dir/data" --quit-after 7200 \
  --report "$report" >/dev/null 2>&1
jq -e '.milestones.first_event != null and .milestones.first_hire != null' "$report" >/dev/null
jq -e '.milestones.grade_12 != null and .milestones.junior_opened != null and .milestones.senior_opened != null' \
  "$report" >/dev/null
# The only error a grown school may log is the one each year after the last grade.
jq -e '[.errors[] | select(.line != "No further school categories available!" or .first_at < $g)] | length == 0' \
  --argjson g "$(jq '.milestones.grade_12' "$report")" "$report" >/dev/null
jq -e '.longest_stall_seconds < 60 and .events_shown > 0 and (.unanswered_popups | length) == 0' "$report" >/dev/null
jq -e '(.samples | length) >= 720 and .samples[1].time - .samples[0].time < 10.05' "$report" >/dev/null
"$school" --headless --autoplay --policy random --seed 11 --data-dir "$dir/random" --quit-after 900 \
  --report "$dir/random.json" >/dev/null 2>&1
jq -e '.errors_logged == 0 and (.unanswered_popups | length) == 0 and .milestones.first_hire != null' \
  "$dir/random.json" >/dev/null
jq -e '.longest_stall_seconds < 60 and .milestones.grade_6 != null' "$dir/random.json" >/dev/null
echo "autoplay run: ok ($(jq -c '.milestones' "$report"))"
