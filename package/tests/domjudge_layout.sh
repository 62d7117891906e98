#!/bin/sh
# domjudge_layout.sh ZIP PROBLEM: the package's validators work as DOMjudge lays them out.
# Its import writes every file under output_validators/ (and input_validators/) by its
# name alone into one empty directory, with build and run made executable; the judgehost
# runs ./build there, as an unprivileged user that owns the directory, and then runs the
# validator from another working directory, with nothing writable but its feedback
# directory. So, for each kind of validator: no two of its files share a name and it builds
# so; the output validator (`run IN ANS FEEDBACK_DIR/ < TEAM`) accepts every sample's .ans
# (exit 42) and rejects an empty team output (exit 43, with a judgemessage.txt), leaving
# nothing in FEEDBACK_DIR but its messages; the input validator accepts every .in (exit
# 42). As root, the builds and runs are the user nobody's (65534), else the caller's.
set -u
zip=$1 problem=$2
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
failures=0
complain() { echo "$problem: $*"; failures=$((failures + 1)); }

# as_user COMMAND...: runs COMMAND as the unprivileged user; own FILE...: gives it FILE.
as_user() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}
own() { [ "$(id -u)" != 0 ] || chown -R 65534:65534 "$@"; }

mkdir "$scratch/package" "$scratch/cwd"
(cd "$scratch/package" && cmake -E tar xf "$zip") || exit 1
data=$scratch/package/data

# lay_out KIND: KIND/'s files, by their names alone, in the new directory $scratch/KIND,
# built there with ./build; fails when it cannot be.
lay_out() {
  dir=$scratch/$1
  mkdir "$dir"
  find "$scratch/package/$1" -type f | LC_ALL=C sort > "$scratch/files"
  [ -s "$scratch/files" ] || { complain "$1: no file"; return 1; }
  while read -r f; do
    name=$(basename "$f")
    [ ! -e "$dir/$name" ] || complain "$1: two files named $name"
    cp "$f" "$dir/$name"
  done < "$scratch/files"
  for f in build run; do
    [ ! -f "$dir/$f" ] || chmod 755 "$dir/$f"
  done
  own "$dir"
  (cd "$dir" && as_user ./build) > "$scratch/build.log" 2>&1 ||
    { complain "$1: ./build failed: $(tail -n 5 "$scratch/build.log")"; return 1; }
  [ -x "$dir/run" ] || { complain "$1: ./build made no executable run"; return 1; }
}

# sandboxed COMMAND...: runs COMMAND as the user, from $scratch/cwd, with a read-only file
# system but for the new, empty directory $scratch/feedback; prints its exit status.
sandboxed() {
  rm -rf "$scratch/feedback"
  mkdir "$scratch/feedback"
  own "$scratch/feedback"
  as_user bwrap --ro-bind / / --dev /dev --bind "$scratch/feedback" "$scratch/feedback" \
    --chdir "$scratch/cwd" "$@" > "$scratch/stdout" 2> "$scratch/stderr"
  echo $?
}

# judge IN ANS TEAM STATUS: one run of the output validator, which must exit STATUS.
judge() {
  status=$(sandboxed "$scratch/output_validators/run" "$1" "$2" "$scratch/feedback/" < "$3")
  what="output validator on $(basename "$1") with team output $3"
  [ "$status" = "$4" ] ||
    complain "$what: exit status $status, expected $4: $(cat "$scratch/stderr")"
  [ -s "$scratch/feedback/judgemessage.txt" ] || complain "$what: no judgemessage.txt"
  left=$(find "$scratch/feedback" -mindepth 1 ! -name judgemessage.txt ! -name canonical.txt)
  [ -z "$left" ] || complain "$what: left in the feedback directory: $left"
}

if lay_out output_validators; then
  for in in "$data"/sample/*.in; do
    judge "$in" "${in%.in}.ans" "${in%.in}.ans" 42
    judge "$in" "${in%.in}.ans" /dev/null 43
  done
fi
if lay_out input_validators; then
  for in in "$data"/*/*.in; do
    status=$(sandboxed "$scratch/input_validators/run" < "$in")
    [ "$status" = 42 ] ||
      complain "input validator on $in: exit status $status: $(cat "$scratch/stderr")"
  done
fi

[ "$failures" = 0 ] && exit 0
echo "$failures failures"
exit 1
