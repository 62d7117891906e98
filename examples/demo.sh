#!/bin/sh
# demo.sh BUILD_DIR: judges every submission of the kit's four problem packages in the
# sandbox, each on its package's whole test set, and checks that each gets the verdict its
# directory expects. Exits 0 when all do, 1 when one does not, 2 on a fault on the judges'
# side.
set -u
build=$(cd "${1:-build}" && pwd) || exit 2
status=0
for problem in toothpicks marbles wordscale handloop; do
  echo "== $problem"
  "$build/bin/judge" "$problem"
  result=$?
  [ "$result" -gt "$status" ] && status=$result
done
exit $status
