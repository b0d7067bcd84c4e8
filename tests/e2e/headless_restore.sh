#!/usr/bin/env bash
# Runs the game headless on a store that holds a saved roster (a principal with the
# Elementary and Junior categories and three teachers): the restore rebuilds the school
# and writes nothing, so the stored roster text stays byte for byte as it was. A roster
# whose teacher names a category the principal lacks is placed, with one logged error.
set -euo pipefail
school=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
store=$dir/progress.db
"$school" --headless --data-dir "$dir" --quit-after 1 >/dev/null 2>&1

stats() {  # kind, category, title
  printf '{"iQ":50.0,"persona":50.0,"skill":50.0,"incomePerSec":2.5,"enrollPerSec":1.0,"salaryPerMonth":100.0,"isPrinciple":%s,"jobTitle":"%s","teacher":%s,"isTaken":true,"schoolCatagory":%s,"decriptions":"","curruntQnAIndex":0,"teacherHireQnAIndex":0,"QnAList":[],"HireQnAList":[]}' "$4" "$3" "$1" "$2"
}
teacher() {  # name, category name, kind, category, title
  printf '{"sectionHead":0,"buildingHead":0,"schoolLevel":[],"teacherParentRefrenc":{"schoolLevel":"%s","gradeLevel":"Grade 1"},"Info":{"name":"%s","age":30,"gender":1},"parentIndex":0,"avatarID":1,"perstige":0,"enrollValue":0,"subjectStatdnQnAData":%s}' "$2" "$1" "$(stats "$3" "$4" "$5" false)"
}
roster() {  # the last teacher's category name
  principal='{"sectionHead":0,"buildingHead":0,"schoolLevel":[{"schoolLevel":"Elementary","gradeCount":6,"grades":["Grade 1 | Grade 2 | Grade 3 | Grade 4 | Grade 5 | Grade 6"]},{"schoolLevel":"Junior","gradeCount":8,"grades":["Grade 7 | Grade 8"]}],"teacherParentRefrenc":{"schoolLevel":null,"gradeLevel":null},"Info":{"name":"Ada Park","age":45,"gender":1},"parentIndex":-1,"avatarID":'"$principal_avatar"',"perstige":0,"enrollValue":0,"subjectStatdnQnAData":'"$(stats 0 0 Principal true)"'}'
  printf '[%s,%s,%s,%s]' "$principal" "$(teacher 'Lina Haddad' Elementary 2 0 'Arts and Craft Teacher')" \
    "$(teacher 'Mei Lin' Elementary 4 0 'Language Teacher')" "$(teacher 'Omar Diallo' "$1" 6 1 'Junior High Math Teacher')"
}
principal_avatar=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["principaFemaleAvater"]["avatarId"])' "$(dirname "$0")/../../assets/avatars.json")

run_with() {  # roster text; prints the log
  sqlite3 "$store" "delete from prefs where key='CHARACTER_DATA_LIST'"
  sqlite3 "$store" "insert into prefs(key, value) values('CHARACTER_DATA_LIST', cast(readfile('$dir/roster.json') as text))"
  for quit in 5 12; do
    "$school" --headless --data-dir "$dir" --seed 3 --quit-after $quit 2>&1
    sqlite3 "$store" "select value from prefs where key='CHARACTER_DATA_LIST'" > "$dir/after.json"
    truncate -s -1 "$dir/after.json"  # the newline sqlite3 adds
    cmp "$dir/roster.json" "$dir/after.json"
  done
}

roster Junior > "$dir/roster.json"
log=$(run_with)
grep -q 'State change from GameState (SplashState) to GameState (GamePlayState)' <<<"$log"
if grep -q 'first-start choice cannot open\|^\[error\]' <<<"$log"; then echo "$log"; exit 1; fi

roster Senior > "$dir/roster.json"
log=$(run_with)
[ "$(grep -c 'belongs to the school category "Senior", which does not exist yet; placed in "Junior"' <<<"$log")" = 1 ]
echo "headless restore: ok"
