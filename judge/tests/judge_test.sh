#!/bin/sh
# judge_test.sh BIN SOLUTIONS: end-to-end tests of judge, one scenario a call of `expect`,
# with small solutions written as shell scripts.
set -u
bin=$1 solutions=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0 count=0

# solution NAME BODY: writes an executable shell script NAME into the work directory.
solution() { printf '#!/bin/sh\n%s\n' "$2" > "$work/$1"; chmod +x "$work/$1"; }

# expect STATUS PATTERN PROBLEM SOLUTION [OPTION...]: runs judge from a directory holding
# the problem's input, and checks its exit status and that its output matches PATTERN.
expect() {
  want=$1 pattern=$2; shift 2
  count=$((count + 1))
  got=$(cd "$work/problem" && "$bin/judge" "$@" 2>&1)
  status=$?
  if [ "$status" != "$want" ] || ! printf '%s\n' "$got" | grep -E -q -e "$pattern"; then
    failures=$((failures + 1))
    echo "FAILED: judge $*: status $status (expected $want), output:"; printf '%s\n' "$got"
  fi
}

mkdir "$work/problem"
printf '9\n13\n' > "$work/problem/toothpicks.in"
answer='8 toothpicks: |||x|||=9\n12 toothpicks: |+|||x||||=13\n'

solution right "printf '$answer' > toothpicks.out"
solution spaced "printf '8 toothpicks:  |||x|||=9\n12 toothpicks: |+|||x||||=  13\n' > toothpicks.out"
solution wrong "printf '9 toothpicks: |||||||||=9\n' > toothpicks.out"
solution silent "exit 0"
solution failing "printf '$answer' > toothpicks.out; exit 3"
solution crashing "printf '$answer' > toothpicks.out; kill -SEGV \$\$"
solution sleeping "printf '$answer' > toothpicks.out; sleep 10"
solution stubborn "trap '' TERM; printf '$answer' > toothpicks.out; while :; do :; done"
solution plants-verdict "printf '9 toothpicks: |||||||||=9\n' > toothpicks.out
printf 'CORRECT!\n' > toothpicks.vfy; printf '$answer' > toothpicks.tmp; chmod 444 toothpicks.vfy"
solution links-answer "printf '$answer' > elsewhere; ln -s elsewhere toothpicks.out"
solution answer-is-directory "mkdir toothpicks.out"
solution replaces-input "printf '$answer' > toothpicks.out; rm toothpicks.in; printf '1\n' > toothpicks.in"

expect 0 '^CORRECT!$' toothpicks "$solutions/toothpicks-minimal"
expect 0 '^CORRECT!$' toothpicks "$work/right"
expect 1 '^PRESENTATION ERROR$' toothpicks "$work/spaced"
expect 1 '^Case 1: wrong numeric output$' toothpicks "$work/wrong"
expect 1 '^NO ANSWER' toothpicks "$work/silent"
expect 1 'RUN ERROR.*exit status 3' toothpicks "$work/failing"
expect 1 'RUN ERROR.*signal 11' toothpicks "$work/crashing"
expect 1 '^TIME LIMIT EXCEEDED' toothpicks "$work/sleeping" -t 0.5
expect 1 '^TIME LIMIT EXCEEDED' toothpicks "$work/stubborn" -t 0.3
expect 1 '^Case 1: wrong numeric output$' toothpicks "$work/plants-verdict"
expect 1 '^NO ANSWER' toothpicks "$work/links-answer"
expect 1 '^NO ANSWER' toothpicks "$work/answer-is-directory"
expect 0 '^CORRECT!$' toothpicks "$work/replaces-input"
expect 0 '^CORRECT!$' toothpicks "$work/right" -k "$bin" -d "$work/problem" -t 5
PATH=$work:$PATH expect 0 '^CORRECT!$' toothpicks right
expect 0 'scratch directories kept in' toothpicks "$work/right" --keep
expect 0 '^usage: judge' --help

# handloop has no verifier: its answer is compared with the kit's own solver's.
mkdir "$work/hands"
printf '3\n2 3\n1 3\n1 2\n0\n' > "$work/hands/handloop.in"
solution hands-right "printf 'Knot solvable.\n0\n' > handloop.out"
solution hands-loose "printf 'knot solvable. \n 0\n' > handloop.out"
solution hands-wrong "printf 'Not solvable.\n' > handloop.out"
expect 0 '^CORRECT!$' handloop "$work/hands-right" -d "$work/hands"
expect 0 '^CORRECT!$' handloop "$bin/handloop" -d "$work/hands"
expect 1 '^PRESENTATION ERROR$' handloop "$work/hands-loose" -d "$work/hands"
expect 1 '^Final diff failed.$' handloop "$work/hands-wrong" -d "$work/hands"

# The reference solver is judged correct by the verifier of its problem.
mkdir "$work/words"
printf '3\nab a b\n2\na b\n' > "$work/words/wordscale.in"
expect 0 '^CORRECT!$' wordscale "$bin/wordscale" -d "$work/words"

# Faults on the judges' side.
expect 2 'no readable input file' toothpicks "$work/right" -d "$work/nowhere"
expect 2 'kit program toothpicks-check not found' toothpicks "$work/right" -k "$work/nowhere"
expect 2 'unknown problem' tothpicks "$work/right"
expect 2 'not an executable' toothpicks "$work/nowhere/solution"
expect 2 'not a number' toothpicks "$work/right" -t soon
mkdir "$work/bad"
printf '6000\n' > "$work/bad/toothpicks.in"
expect 2 'toothpicks.in: case 1' toothpicks "$work/right" -d "$work/bad"
printf '3\n2 3\n1 3\n1 7\n0\n' > "$work/bad/handloop.in"
expect 2 'handloop.in: case 1' handloop "$work/hands-right" -d "$work/bad"

echo "$((count - failures)) passed, $failures failed"
[ "$failures" = 0 ]
