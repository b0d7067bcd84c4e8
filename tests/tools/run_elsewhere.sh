#!/usr/bin/env bash
# Starts the built game and checker from folders other than the repository's: they find
# the assets from wherever they are started, an assets folder beside a copied executable
# wins over the source tree's, $SCHOOL_ASSETS over both, and an installed copy finds
# its installed assets.
# Usage: run_elsewhere.sh BUILD_DIR SOURCE_ASSETS CMAKE
set -euo pipefail
build=$1 assets=$2 cmake=$3
tools=$build/school-tools school=$build/school
tmp=$(mktemp -d -p "$build")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "run elsewhere: $*" >&2; exit 1; }

# A checker run from / that must find problems; prints its report. Its readers take
# the whole report (no grep -q), so that it never writes into a closed pipe.
validate_fails() {
    local out code=0
    out=$(cd / && "$1" validate) || code=$?
    [ "$code" -ne 0 ] || fail "$1 found nothing wrong in a folder without people.json"
    echo "$out"
}

for dir in / "$tmp"; do
    out=$(cd "$dir" && "$tools" validate) || fail "validate from $dir: $out"
    grep -qx '0 problems' <<<"$out" || fail "validate from $dir: $out"
done
log=$(cd / && "$school" --headless --data-dir "$tmp/data" --seed 1 --quit-after 2 2>&1)
! grep -q 'Could not load' <<<"$log" || fail "game from /: $log"

# Copies beside an assets folder that lacks people.json: that folder is the one read.
copy=$tmp/copy
mkdir -p "$copy/assets"
for f in "$assets"/*; do
    [ "$(basename "$f")" = people.json ] || ln -s "$f" "$copy/assets/"
done
for exe in "$tools" "$school"; do ln "$exe" "$copy/" 2>/dev/null || cp "$exe" "$copy/"; done
validate_fails "$copy/school-tools" | grep "^$copy/assets/people.json: " >/dev/null ||
    fail "the copied checker did not read the assets beside it"
log=$(cd / && "$copy/school" --headless --data-dir "$tmp/data2" --quit-after 1 2>&1) || true
grep -q "Could not load the people list: .*$copy/assets/people.json" <<<"$log" ||
    fail "the copied game did not read the assets beside it: $log"
SCHOOL_ASSETS=$copy/assets validate_fails "$tools" | grep "^$copy/assets/people.json" >/dev/null ||
    fail "SCHOOL_ASSETS did not win over the source tree's assets"
out=$(cd / && SCHOOL_ASSETS=$assets "$copy/school-tools" validate) ||
    fail "SCHOOL_ASSETS did not win over the assets beside the executable: $out"

# An installed copy reads the installed assets (here too without people.json).
"$cmake" --install "$build" --prefix "$tmp/prefix" >/dev/null
installed=$(find "$tmp/prefix" -type d -path '*/school/assets')
[ -f "$installed/catalogue.json" ] || fail "no installed assets under $tmp/prefix"
rm "$installed/people.json"
validate_fails "$tmp/prefix/bin/school-tools" | grep "^$installed/people.json: " >/dev/null ||
    fail "the installed checker did not read the installed assets"
echo "run elsewhere: ok"
