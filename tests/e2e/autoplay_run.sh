#!/usr/bin/env bash
# The bot plays a new game with the best answers, pressing as soon as it can rather than at a
# reader's pace (two game hours, or the $2 seconds given; 2800 reach every milestone but
# the finished campus): it follows the opening lessons, the school reaches grade 12, the
# section tab opens and the bot appoints a head there, it follows the section-head and
# campus lessons to their ends, the campus tab opens, nothing goes wrong before grade 12,
# and the calendar never stands still for a game minute while nothing is open on the
# school. On the campus the bot buys every building with a builder, sees them built and
# answers their questions; a game of 3000 seconds or more sees the whole campus built. A
# shorter game with random answers (long enough for grade 6 after the opening lessons,
# and reaching the campus in the two-hour pass) meets no popup the bot cannot answer and
# logs no error but the grown school's yearly one.
set -euo pipefail
school=$1
length=${2:-7200}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
report=$dir/report.json

"$school" --headless --autoplay --policy best --seed 3 --read-wpm 0 --data-dir "$dir/data" \
  --quit-after "$length" --report "$report" >/dev/null 2>&1
jq -e '.milestones.first_event != null and .milestones.first_hire != null' "$report" >/dev/null
# A new player is walked through the opening lessons before the first life event.
jq -e '.milestones as $m | $m.tutorial_main_done != null and $m.tutorial_core_done > $m.tutorial_main_done
  and $m.first_event > $m.tutorial_core_done' "$report" >/dev/null
jq -e '.milestones.grade_12 != null and .milestones.junior_opened != null and .milestones.senior_opened != null' \
  "$report" >/dev/null
# The only error a grown school may log is the one each year after the last grade.
jq -e '[.errors[] | select(.line != "No further school categories available!" or .first_at < $g)] | length == 0' \
  --argjson g "$(jq '.milestones.grade_12' "$report")" "$report" >/dev/null
# The section head comes after its slot opens, which comes with the tab; the campus tab
# opens later, at a higher enrolment.
jq -e '.milestones as $m | $m.tab_sections_unlocked != null and $m.tab_map_unlocked != null
  and $m.section_heads_unlocked >= $m.tab_sections_unlocked
  and $m.first_section_head >= $m.section_heads_unlocked
  and $m.tab_map_unlocked > $m.tab_sections_unlocked' "$report" >/dev/null
# The bot follows the section-head lesson and then the campus lesson to their ends.
jq -e '.milestones as $m | $m.tutorial_section_done != null and $m.tutorial_campus_done != null
  and $m.tutorial_section_done >= $m.tab_sections_unlocked and $m.first_section_head <= $m.tutorial_section_done
  and $m.tutorial_campus_done > $m.tutorial_section_done' "$report" >/dev/null
jq -e '.milestones as $m | $m.campus_unlocked >= $m.tab_map_unlocked
  and $m.first_building_bought >= $m.campus_unlocked and $m.first_building_built > $m.first_building_bought
  and $m.first_building_event >= $m.campus_unlocked
  and ([$m | to_entries[] | select(.key | startswith("bought_")) | .value] | length == 10 and all(. != null))' \
  "$report" >/dev/null
if [ "$length" -ge 3000 ]; then
  jq -e '.milestones as $m | $m.campus_complete != null
    and ([$m | to_entries[] | select(.key | startswith("bought_")) | .value] | all(. <= $m.campus_complete))' \
    "$report" >/dev/null
fi
jq -e '.longest_stall_seconds < 60 and .events_shown > 0 and (.unanswered_popups | length) == 0' "$report" >/dev/null
jq -e --argjson n "$length" '(.samples | length) >= $n / 10 and .samples[1].time - .samples[0].time < 10.05' \
  "$report" >/dev/null
# Small amounts are read off the top bar, shortened ones ("1.5K") from the store.
jq -e '.samples[0].read_from.cash == "top_bar" and any(.samples[]; .read_from.cash == "store")' "$report" >/dev/null
# The two-hour pass lets the random game reach the campus too; the short one runs long
# enough for its sixth grade.
random_length=1200
[ "$length" -ge 7200 ] && random_length=2400
"$school" --headless --autoplay --policy random --seed 11 --read-wpm 0 --data-dir "$dir/random" --quit-after "$random_length" \
  --report "$dir/random.json" >/dev/null 2>&1
jq -e '.milestones.grade_12 as $g | [.errors[] | select(.line != "No further school categories available!"
  or $g == null or .first_at < $g)] | length == 0' "$dir/random.json" >/dev/null
jq -e '(.unanswered_popups | length) == 0 and .milestones.first_hire != null' "$dir/random.json" >/dev/null
jq -e '.longest_stall_seconds < 60 and .milestones.grade_6 != null' "$dir/random.json" >/dev/null
if [ "$random_length" -ge 2400 ]; then
  jq -e '.milestones.first_building_bought != null and .milestones.first_building_event != null' \
    "$dir/random.json" >/dev/null
fi
echo "autoplay run: ok ($(jq -c '.milestones' "$report"))"
