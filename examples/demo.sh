#!/bin/sh
# demo.sh BUILD_DIR: judges every sample solution, and every reference solver as if it
# were a contestant's, on its example problem directory, and prints each verdict.
# Exits 2 when a kit program reported a fault on the judges' side, else 0.
set -u
build=$(cd "${1:-build}" && pwd) || exit 2
examples=$(cd "$(dirname "$0")" && pwd)
status=0

# show PROBLEM SOLUTION: judges one solution and prints its verdict.
show() {
  [ -x "$2" ] && [ -d "$examples/$1" ] || return 0
  echo "== $(basename "$2") on examples/$1"
  verdict=$("$build/bin/judge" "$1" "$2" -d "$examples/$1" -k "$build/bin")
  [ $? = 2 ] && status=2
  printf '%s\n' "$verdict" | sed 's/^/   /'
}

for solution in "$build"/solutions/*; do
  show "$(basename "$solution" | cut -d- -f1)" "$solution"
done
for solver in wordscale handloop; do
  show "$solver" "$build/bin/$solver"
done
exit $status
