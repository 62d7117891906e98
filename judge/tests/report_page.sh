#!/bin/sh
# report_page.sh BIN CHROMIUM: judge's HTML report rendered in a real browser. A copy of the
# sum package, one of its submissions misfiled, is judged with --html; headless Chromium
# (no network, a fresh profile) loads the page: its DOM holds a row per submission of the
# text's lines and the failing submission's details, and its screenshot is the window's
# size and more than a blank page's bytes.
set -u
bin=$1 chromium=$2
[ -x "$chromium" ] || { echo "FAILED: no chromium ($chromium): install it (sudo apt-get install chromium)"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache" TMPDIR="$work/tmp"
mkdir "$work/tmp" "$work/cache" "$work/profile"
failures=0
fail() { failures=$((failures + 1)); echo "FAILED: $*"; }

cp -R "$here/packages/sum" "$work/sum"
cp "$work/sum/submissions/wrong_answer/difference.sh" "$work/sum/submissions/accepted/"
"$bin/judge" "$work/sum" --html "$work/report.html" > "$work/report.txt" 2>&1
status=$?
[ "$status" = 1 ] || fail "judge: status $status (1 expected)"

# The sandbox of Chromium needs user namespaces that root has no use of: off as root alone.
set -- --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$work/profile"
[ "$(id -u)" = 0 ] && set -- "$@" --no-sandbox
"$chromium" "$@" --dump-dom "file://$work/report.html" > "$work/dom.html" 2> "$work/chromium.log" ||
  { fail "chromium --dump-dom"; cat "$work/chromium.log"; }
rows=$(grep -o '<tr class="submission">' "$work/dom.html" | wc -l)
lines=$(grep -c -E '^[a-z_]+/[^ ]+: ' "$work/report.txt")
[ "$rows" = 5 ] || fail "$rows rows of submissions in the DOM, $lines lines in the text (5 expected)"
[ "$lines" = 5 ] || fail "$lines lines of submissions in the text (5 expected)"
grep -q '<h3>accepted/difference.sh: WRONG ANSWER</h3>' "$work/dom.html" || fail "no details of accepted/difference.sh"
grep -q 'validator: Line 1, token 1: expected "3", got "-1"' "$work/dom.html" || fail "no validator message"

"$chromium" "$@" --window-size=1000,800 --screenshot="$work/shot.png" "file://$work/report.html" \
  > "$work/chromium.log" 2>&1 || { fail "chromium --screenshot"; cat "$work/chromium.log"; }
# The PNG's width and height, big-endian at bytes 16 to 23; a blank page is about 4 KB.
size=$(od -A n -t u1 -j 16 -N 8 "$work/shot.png" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 3 232 0 0 3 32" ] || fail "screenshot of width and height bytes '$size' (1000 by 800 expected)"
bytes=$(wc -c < "$work/shot.png")
[ "$bytes" -gt 20000 ] || fail "screenshot of $bytes bytes: the page looks blank"

[ "$failures" = 0 ] && echo "report page: rendered, $rows rows, screenshot of $bytes bytes"
[ "$failures" = 0 ]
