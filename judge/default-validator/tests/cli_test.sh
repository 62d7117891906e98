#!/bin/sh
# cli_test.sh VALIDATOR: the default validator's interface, end to end: its exit statuses
# (42, 43, and 1 with one line on standard error when it cannot judge) and the message it
# leaves in FEEDBACK_DIR/judgemessage.txt. Each row of the table: the expected status, the
# team output (printf format), then the arguments after INPUT, with ANS the answer file and
# FB the feedback directory.
set -u
validator=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
printf 'yes 1.5\n' > "$dir/ans"
: > "$dir/in"
mkdir "$dir/fb"
failed=0
while IFS='|' read -r status team args; do
  case $status in '#'* | '') continue ;; esac
  rm -f "$dir/fb/judgemessage.txt"
  # shellcheck disable=SC2046 # the arguments are words
  set -- $(echo "$args" | sed "s|ANS|$dir/ans|; s|FB|$dir/fb|")
  # shellcheck disable=SC2059 # the team output is a format
  printf "$team" | "$validator" "$dir/in" "$@" > "$dir/out" 2> "$dir/err"
  got=$?
  lines=$(wc -l < "$dir/err")
  message=$(cat "$dir/fb/judgemessage.txt" 2>/dev/null)
  ok=1
  [ "$got" = "$status" ] || ok=
  case $status in
    1) [ "$lines" = 1 ] || ok= ;;
    42) [ -f "$dir/fb/judgemessage.txt" ] && [ -z "$message" ] && [ ! -s "$dir/err" ] || ok= ;;
    43) [ "$(wc -l < "$dir/fb/judgemessage.txt")" = 1 ] && [ ! -s "$dir/err" ] || ok= ;;
  esac
  [ -s "$dir/out" ] && ok=
  if [ -z "$ok" ]; then
    echo "FAIL: status $status expected, got $got: team '$team', arguments '$args'"
    echo "  stderr: $(cat "$dir/err")"
    echo "  judgemessage.txt: $message"
    failed=1
  fi
done << 'TABLE'
# Verdicts, FEEDBACK_DIR with and without its closing slash.
42|YES 1.5|ANS FB
42|yes\r\n1.5|ANS FB/
43|yes 1.50|ANS FB
42|yes 1.50|ANS FB float_tolerance 1e-9
43|yes\0 1.5|ANS FB
43||ANS FB space_change_sensitive case_sensitive
# Cannot judge: too few arguments, bad flags, an answer, input or feedback directory
# that cannot be used.
1|yes 1.5|ANS
1|yes 1.5|
1|yes 1.5|ANS FB float_tolerance
1|yes 1.5|ANS FB float_tolerance abc
1|yes 1.5|ANS FB float_relative_tolerance -1
1|yes 1.5|ANS FB ignore_case
1|yes 1.5|ANS/missing FB
1|yes 1.5|ANS FB/missing
TABLE
# An input that cannot be read.
printf 'yes 1.5' | "$validator" "$dir/missing" "$dir/ans" "$dir/fb" 2> "$dir/err"
status=$?
if [ "$status" != 1 ] || [ "$(wc -l < "$dir/err")" != 1 ]; then
  echo "FAIL: a missing input: status $status, stderr: $(cat "$dir/err")"
  failed=1
fi
exit $failed
