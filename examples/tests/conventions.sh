#!/bin/sh
# conventions.sh SOLUTIONS EXAMPLES: every sample solution in SOLUTIONS (PROBLEM-NAME)
# except the slow ones answers the example input EXAMPLES/PROBLEM/PROBLEM.in the same way
# under both conventions: reading PROBLEM.in and writing PROBLEM.out in a directory that
# holds PROBLEM.in, and reading standard input and writing standard output elsewhere.
set -u
solutions=$1 examples=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0 count=0
for solution in "$solutions"/*; do
  name=$(basename "$solution") problem=${name%%-*}
  [ -f "$(dirname "$0")/../solutions/$problem/time_limit_exceeded/${name#*-}.cpp" ] && continue
  count=$((count + 1))
  rm -rf "$work/files" "$work/stdio" && mkdir "$work/files" "$work/stdio"
  cp "$examples/$problem/$problem.in" "$work/files/"
  (cd "$work/files" && "$solution" < /dev/null > stdout) &&
    (cd "$work/stdio" && "$solution" < "$examples/$problem/$problem.in" > "$problem.out")
  status=$?
  if [ "$status" != 0 ] || [ -s "$work/files/stdout" ] || [ "$(ls "$work/stdio")" != "$problem.out" ] ||
     ! [ -s "$work/files/$problem.out" ] || ! cmp -s "$work/files/$problem.out" "$work/stdio/$problem.out"; then
    failures=$((failures + 1))
    echo "FAILED: $name (status $status): the two conventions differ"
  fi
done
[ "$count" -gt 0 ] && [ "$failures" = 0 ]
