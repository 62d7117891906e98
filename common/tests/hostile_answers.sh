#!/bin/sh
# hostile_answers.sh BIN TESTING MEMORY_LIMIT_KIB: each verifier against huge answer files
# (one line of 100 MB without a newline, and 100 MB of random bytes). Each must draw its
# verdict, in memory below the limit (0: not checked, as under the sanitizers) and in time
# linear in the size (the 100 MB run may take at most 15 times the 10 MB run, plus 0.3 s).
# Both bounds are safety limits against costs that grow faster than the answer, not a
# benchmark (that is bench/run).
set -u
bin=$1 testing=$2 limit=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

# answer KIND SIZE: writes the answer under test: `line` is one line without a newline,
# $prefix and then the character $fill, `random` reproducible random bytes.
answer() {
  case $1 in
    line) printf '%s' "$prefix"; head -c "$2" /dev/zero | tr '\0' "$fill" ;;
    random) "$testing/random-bytes" 1 "$2" ;;
  esac
}

# hostile PROGRAM PROBLEM INPUT KIND VERDICT (INPUT and VERDICT with escapes such as \n)
hostile() {
  program=$1 problem=$2 input=$3 kind=$4 verdict=$5
  dir=$work/$problem-$kind
  mkdir -p "$dir"
  printf '%b' "$input" > "$dir/$problem.in"
  ok=1 times=
  for size in 10000000 100000000; do
    answer "$kind" "$size" > "$dir/$problem.out"
    (cd "$dir" && "$testing/measure" "$bin/$program" < /dev/null 2> "$dir/measure")
    read -r rss seconds < "$dir/measure"
    times="$times $seconds"
    got=$(cat "$dir/$problem.vfy")
    if [ "$got" != "$(printf '%b' "$verdict")" ]; then
      echo "FAILED: $program, $kind of $size bytes: verdict '$got'"; ok=0
    fi
  done
  if [ "$limit" != 0 ] && [ "$rss" -gt "$limit" ]; then
    echo "FAILED: $program, $kind of 100 MB: peak memory $rss KiB"; ok=0
  fi
  # shellcheck disable=SC2086 # the two times, split into $1 and $2
  set -- $times
  if ! awk -v a="$1" -v b="$2" 'BEGIN { exit !(b <= 15 * a + 0.3) }'; then
    echo "FAILED: $program, $kind: $1 s for 10 MB, $2 s for 100 MB"; ok=0
  fi
  [ "$ok" = 1 ] && passed=$((passed + 1)) || failed=$((failed + 1))
  rm -f "$dir/$problem.out"
}

prefix='' fill='|'
hostile toothpicks-check toothpicks '9\n' line 'Case 1: wrong output line\nWRONG OUTPUT'
hostile toothpicks-check toothpicks '9\n' random 'Case 1: wrong output line\nWRONG OUTPUT'
prefix='1 1 ' fill='7'
hostile marbles-check marbles '1 1 4\n' line 'Case 1: wrong initial configuration\nWRONG OUTPUT'
prefix='' fill=' '
hostile marbles-check marbles '1 1 4\n' line 'Case 1: wrong number of moves\nWRONG OUTPUT'
hostile marbles-check marbles '1 1 4\n' random 'Case 1: wrong number of moves\nWRONG OUTPUT'
prefix='yes
ab L ' fill='1'
hostile wordscale-check wordscale '3\nab\na\nb\n' line 'Case 1: line 1 is wrong\nWRONG OUTPUT'
prefix='' fill='y'
hostile wordscale-check wordscale '3\nab\na\nb\n' line 'Case 1: answer should be "yes"\nWRONG OUTPUT'
hostile wordscale-check wordscale '3\nab\na\nb\n' random 'Case 1: answer should be "yes"\nWRONG OUTPUT'

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
