#!/usr/bin/env bash
# What the game does at start with a store it cannot use, run as the player would: the
# exit code, the message, and the player's file as it was. Every case runs; each one
# that goes wrong is told.
set -uo pipefail
school=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0

run() {  # run DIR: sets code and out
  out=$("$school" --headless --data-dir "$1" --seed 1 --quit-after 1 2>&1)
  code=$?
}
query() { sqlite3 "$1/progress.db" "select value from prefs where key='$2'"; }
asides() { find "$1" -maxdepth 1 -name 'progress.db.unreadable-*' ! -name '*-wal' ! -name '*-shm' | wc -l; }
school_in() {  # a school with cash 4321.5 in DIR
  mkdir -p "$1"
  run "$1"
  [ "$code" = 0 ] || { echo "a new school did not start: $out"; return 1; }
  sqlite3 "$1/progress.db" "update prefs set value='4321.5' where key='_CASH'"
}

# Another program holds the store: waited for, then a stop with the file untouched, and
# the school found again once it lets go.
store_in_use() {
  local dir=$root/busy
  school_in "$dir" || return 1
  sqlite3 "$dir/progress.db" "PRAGMA journal_mode=DELETE" >/dev/null
  local before; before=$(md5sum <"$dir/progress.db")
  coproc holder { sqlite3 "$dir/progress.db"; }
  echo "BEGIN EXCLUSIVE;" >&"${holder[1]}"
  sleep 0.3
  run "$dir"
  exec {holder[1]}>&-
  wait "$holder_PID" 2>/dev/null
  [ "$code" = 6 ] || { echo "exit code $code: $out"; return 1; }
  grep -q "$dir/progress.db.*database is locked.*left as it was" <<<"$out" || { echo "no clear message: $out"; return 1; }
  [ "$(md5sum <"$dir/progress.db")" = "$before" ] || { echo "the file was changed"; return 1; }
  [ "$(asides "$dir")" = 0 ] || { echo "the file was moved aside"; return 1; }
  run "$dir"
  [ "$code" = 0 ] && [ "$(query "$dir" _CASH)" = 4321.5 ] || { echo "the school was not found again: $out"; return 1; }
}

# A store of a newer version: left alone.
store_of_a_newer_version() {
  local dir=$root/newer
  school_in "$dir" || return 1
  sqlite3 "$dir/progress.db" "PRAGMA user_version=9"
  local before; before=$(md5sum <"$dir/progress.db")
  run "$dir"
  [ "$code" = 7 ] || { echo "exit code $code: $out"; return 1; }
  grep -q "newer version of the game" <<<"$out" || { echo "no clear message: $out"; return 1; }
  [ "$(md5sum <"$dir/progress.db")" = "$before" ] && [ "$(asides "$dir")" = 0 ] || { echo "the file was touched"; return 1; }
}

# Files that are no store, twice within a second (the second one byte long): each copy
# kept under its own name, and the line that says where stays in the previous run's log.
files_that_are_no_store() {
  local dir=$root/junk
  mkdir -p "$dir"
  printf 'the first copy' >"$dir/progress.db"
  run "$dir"
  [ "$code" = 0 ] || { echo "the first start stopped: $out"; return 1; }
  printf 'x' >"$dir/progress.db"
  run "$dir"
  [ "$code" = 0 ] || { echo "the second start stopped: $out"; return 1; }
  [ "$(asides "$dir")" = 2 ] || { echo "$(asides "$dir") copies kept aside"; return 1; }
  cat "$dir"/progress.db.unreadable-* | grep -q 'the first copy' || { echo "the first copy was lost"; return 1; }
  grep -q "kept it as $dir/progress.db.unreadable-" "$dir/previous-run.log" 2>/dev/null || { echo "the previous run's log is gone"; return 1; }
}

# Two folders whose store is one linked file: the second copy is refused.
one_store_linked_from_two_folders() {
  local dir=$root/linked
  school_in "$dir/a" || return 1
  mkdir -p "$dir/b"
  ln -s "$dir/a/progress.db" "$dir/b/progress.db"
  "$school" --headless --data-dir "$dir/a" >/dev/null 2>&1 &
  local first=$!
  sleep 0.5
  run "$dir/b"
  kill "$first"; wait "$first" 2>/dev/null
  [ "$code" = 3 ] || { echo "exit code $code: $out"; return 1; }
  grep -q 'another copy of the game is already using' <<<"$out" || { echo "no clear message: $out"; return 1; }
}

# A data folder that is a link to nowhere.
data_folder_linked_to_nowhere() {
  ln -s "$root/nowhere" "$root/dangling"
  run "$root/dangling"
  [ "$code" = 8 ] || { echo "exit code $code: $out"; return 1; }
  grep -q "is a link to $root/nowhere, which does not exist" <<<"$out" || { echo "no clear message: $out"; return 1; }
}

for case in store_in_use store_of_a_newer_version files_that_are_no_store \
            one_store_linked_from_two_folders data_folder_linked_to_nowhere; do
  if ! why=$($case 2>&1); then
    echo "store start, ${case//_/ }: $why" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "store start: ok"
exit "$failed"
