#!/bin/sh
# demo.sh BUILD_DIR: runs the kit's programs on every example problem directory, each in a
# scratch copy, and prints what they decided.
set -u
build=$(cd "${1:-build}" && pwd) || exit 2
examples=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d) || exit 2
trap 'rm -rf "$scratch"' EXIT
status=0

# run PROBLEM PROGRAM...: runs the programs in turn in a fresh copy of examples/PROBLEM.
run() {
  problem=$1; shift
  [ -d "$examples/$problem" ] || return 0
  rm -rf "$scratch/$problem"; cp -R "$examples/$problem" "$scratch/$problem"
  for program in "$@"; do
    (cd "$scratch/$problem" && "$build/problems/$problem/$program" < /dev/null) || status=2
  done
}

run toothpicks toothpicks-check
printf 'toothpicks: %s\n' "$(cat "$scratch/toothpicks/toothpicks.vfy")"
exit $status
