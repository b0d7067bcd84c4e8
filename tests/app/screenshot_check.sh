#!/usr/bin/env bash
# A screenshot that cannot be written is refused at once, before a window is opened:
# without a display the refusal still comes, and not the complaint about the display.
set -euo pipefail
school=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
code=0
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$school" --data-dir "$dir/data" --quit-after 30 \
    --screenshot "$dir/no-such-folder/shot.png" 2>&1) || code=$?
[ "$code" -eq 5 ] || { echo "exit code $code: $err" >&2; exit 1; }
grep -q "^Head of School: --screenshot cannot write $dir/no-such-folder/shot.png: No such file or directory" <<<"$err" ||
    { echo "unexpected message: $err" >&2; exit 1; }
! grep -q "no display" <<<"$err"
echo "screenshot check: ok"
