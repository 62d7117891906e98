#!/bin/sh
# output_validator_test.sh VALIDATOR PROBLEM PACKAGE [CASES]: judges through the output
# validator's standard interface (`run INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAG] < TEAM`):
#   with CASES (a verifier's end-to-end case directories, see testing/run-case): every case
#     with an input and an answer file and without setup must map to the validator's
#     verdict: CORRECT! to 42; PRESENTATION ERROR to 43, and to 42 with
#     accept_presentation_error; a rejection to 43 with the verdict log's first line as
#     the message; a fault on the judges' side (status 2) to exit 1 with the verifier's
#     diagnostic as the message; a verifier killed by a signal to exit 1;
#   without CASES (handloop): the team output is compared with the judges' answer of the
#     package's sample exactly, then leniently;
# and for both: the team output is read from standard input alone, nothing is left in
# TMPDIR nor in FEEDBACK_DIR but the validator's messages, and missing arguments or files,
# or a FEEDBACK_DIR that cannot be written, are a judging error (exit 1).
set -u
run=$1 problem=$2 package=$3 cases=${4:-}
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp" "$scratch/feedback" "$scratch/cwd"
failures=0
complain() { echo "$*"; failures=$((failures + 1)); }

# check WHAT STATUS MESSAGE_REGEX INPUT ANSWER TEAM [FLAG]: one run of the validator.
check() {
  what=$1 want=$2 message=$3
  shift 3
  rm -f "$scratch/feedback/judgemessage.txt" "$scratch/feedback/canonical.txt"
  (cd "$scratch/cwd" && TMPDIR=$scratch/tmp "$run" "$1" "$2" "$scratch/feedback" ${4:+"$4"} \
     < "$3" > "$scratch/stdout" 2> "$scratch/stderr")
  status=$?
  got=$(cat "$scratch/feedback/judgemessage.txt" 2>/dev/null)
  [ "$status" = "$want" ] || complain "$what: exit status $status, expected $want ($got)"
  printf '%s\n' "$got" | grep -E -q -e "$message" ||
    complain "$what: judgemessage.txt '$got' does not match '$message'"
  [ -s "$scratch/stdout" ] && complain "$what: unexpected standard output"
  if [ "$want" = 1 ]; then
    grep -F -q -e "$got" "$scratch/stderr" || complain "$what: the message is not on stderr"
  fi
  [ -z "$(ls -A "$scratch/tmp")" ] || complain "$what: left files in TMPDIR: $(ls -A "$scratch/tmp")"
  left=$(find "$scratch/feedback" -mindepth 1 ! -name judgemessage.txt ! -name canonical.txt)
  [ -z "$left" ] || complain "$what: left in FEEDBACK_DIR: $left"
}

in=$package/data/sample/1.in ans=$package/data/sample/1.ans
check correct 42 '^CORRECT!$' "$in" "$ans" "$ans"
# The verifier's canonical copy, which for a right answer is the answer, is left beside the
# message; without a verifier there is none.
if [ -n "$cases" ]; then
  cmp -s "$scratch/feedback/canonical.txt" "$ans" || complain "correct: canonical.txt is not the canonical copy"
else
  [ -e "$scratch/feedback/canonical.txt" ] && complain "correct: a canonical.txt without a verifier"
fi

if [ -n "$cases" ]; then
  for case in "$cases"/*/; do
    name=$(basename "$case")
    # Standard input is never missing: a case without an answer (or input) file has no
    # counterpart here.
    [ -e "$case/setup" ] || [ -e "$case/unprivileged" ] && continue
    { [ -e "$case/$problem.in" ] && [ -e "$case/$problem.out" ]; } || continue
    team=$case/$problem.out
    if [ "$(cat "$case/expect/status" 2>/dev/null)" = 2 ]; then
      check "$name" 1 "$(cat "$case/expect/stderr")" "$case/$problem.in" "$ans" "$team"
      continue
    fi
    verdict=$(head -n 1 "$case/expect/$problem.vfy")
    case $verdict in
      CORRECT!) check "$name" 42 '^CORRECT!$' "$case/$problem.in" "$ans" "$team" ;;
      'PRESENTATION ERROR')
        check "$name" 43 '^PRESENTATION ERROR$' "$case/$problem.in" "$ans" "$team"
        check "$name (accept_presentation_error)" 42 '^PRESENTATION ERROR$' \
          "$case/$problem.in" "$ans" "$team" accept_presentation_error ;;
      *)
        # shellcheck disable=SC2016 # sed's bracket expression holds a literal $
        check "$name" 43 "^$(printf '%s' "$verdict" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" \
          "$case/$problem.in" "$ans" "$team" ;;
    esac
  done
  # A verifier that dies is a judging error too.
  mkdir "$scratch/broken"
  cp "$run" "$scratch/broken/run"
  printf '#!/bin/sh\nkill -9 $$\n' > "$scratch/broken/$problem-check"
  chmod +x "$scratch/broken/$problem-check"
  kept=$run run=$scratch/broken/run
  check "verifier killed" 1 'signal 9' "$in" "$ans" "$ans"
  run=$kept
else
  sed 's/Knot solvable\./KNOT SOLVABLE./' "$ans" > "$scratch/case-changed"
  sed 's/$/ /' "$ans" > "$scratch/spaced"
  awk '/^[0-9]+$/ { $0 = $0 + 1 } { print }' "$ans" > "$scratch/count-changed"
  head -n 1 "$ans" > "$scratch/short"
  check "letter case" 43 '^PRESENTATION ERROR$' "$in" "$ans" "$scratch/case-changed"
  check "letter case (accept_presentation_error)" 42 '^PRESENTATION ERROR$' "$in" "$ans" \
    "$scratch/case-changed" accept_presentation_error
  check "trailing spaces" 43 '^PRESENTATION ERROR$' "$in" "$ans" "$scratch/spaced"
  check "count changed" 43 '^Final diff failed\.$' "$in" "$ans" "$scratch/count-changed"
  check "answer cut short" 43 '^Final diff failed\.$' "$in" "$ans" "$scratch/short"
  check "empty answer" 43 '^Final diff failed\.$' "$in" "$ans" /dev/null
  check "judges' answer missing" 1 'no-such-answer' "$in" "$scratch/no-such-answer" "$ans"
fi

# The team output comes from standard input alone: a right answer in the current directory
# (under any name the file convention knows) changes nothing.
cp "$ans" "$scratch/cwd/$problem.out"
cp "$ans" "$scratch/cwd/$problem.ans"
cp "$in" "$scratch/cwd/$problem.in"
check "empty standard input, answer in the current directory" 43 . "$in" "$ans" /dev/null
rm -f "$scratch/cwd/"*
check "judges' input missing" 1 'no-such-input' "$scratch/no-such-input" "$ans" "$ans"
# shellcheck disable=SC2094 # the validator only reads the judges' answer
(cd "$scratch/cwd" && "$run" "$in" "$ans" < "$ans" > /dev/null 2>&1)
[ $? = 1 ] || complain "too few arguments: exit status is not 1"
(cd "$scratch/cwd" && "$run" "$in" "$ans" "$scratch/no-such-feedback" < /dev/null > /dev/null 2> "$scratch/stderr")
[ $? = 1 ] || complain "feedback directory missing: exit status is not 1"
grep -q no-such-feedback "$scratch/stderr" || complain "feedback directory missing: not named on stderr"

[ "$failures" = 0 ] && exit 0
echo "$failures failures"
exit 1
