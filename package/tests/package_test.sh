#!/bin/sh
# package_test.sh CONFIG PACKAGES PROBLEM: the export of PROBLEM's package is deterministic
# (exported again, the tree and the zip equal those in PACKAGES byte for byte), the zip
# unpacks to the tree (the build scripts executable), the HTML statement shows every
# sample's input and answer, in order, both validators build from their own directories
# with only their build scripts, run from elsewhere, and the output validator judges every
# sample answer CORRECT! (exit 42).
set -u
config=$1 packages=$2 problem=$3
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
here=$(cd "$(dirname "$0")/../.." && pwd)

sh "$here/package/export-package" "$config" "$scratch/again" || exit 1
cmp "$packages/$problem.zip" "$scratch/again/$problem.zip" || { echo "the zip differs"; exit 1; }
diff -r "$packages/$problem" "$scratch/again/$problem" || { echo "the tree differs"; exit 1; }

mkdir "$scratch/unpacked"
(cd "$scratch/unpacked" && cmake -E tar xf "$packages/$problem.zip") || exit 1
diff -r "$packages/$problem" "$scratch/unpacked" || { echo "the zip unpacks to another tree"; exit 1; }

# The statement's preformatted blocks, decoded, are the samples' files one after another.
for in in "$packages/$problem"/data/sample/*.in; do cat "$in" "${in%.in}.ans"; done > "$scratch/samples"
sed -n '/<pre><code>/,/<\/code><\/pre>/p' "$packages/$problem/problem_statement/problem.html" |
  sed 's|<pre><code>||; s|</code></pre>||; s|&lt;|<|g; s|&gt;|>|g; s|&quot;|"|g; s|&amp;|\&|g' \
  > "$scratch/shown"
cmp -s "$scratch/samples" "$scratch/shown" || { echo "the statement does not show the samples"; exit 1; }

cp -R "$scratch/unpacked/input_validators/$problem" "$scratch/input-validator"
if ! (cd / && "$scratch/input-validator/build") || [ ! -x "$scratch/input-validator/run" ]; then
  echo "the input validator's build script made no executable run"; exit 1
fi
cp -R "$scratch/unpacked/output_validators/$problem" "$scratch/validator"
[ -x "$scratch/validator/build" ] || { echo "the build script is not executable"; exit 1; }
(cd / && "$scratch/validator/build") || { echo "the build script failed"; exit 1; }
[ -x "$scratch/validator/run" ] || { echo "the build script made no executable run"; exit 1; }
mkdir "$scratch/feedback"
for in in "$packages/$problem"/data/sample/*.in; do
  ans=${in%.in}.ans
  # shellcheck disable=SC2094 # the answer is read twice, as the judges' and as the team's
  "$scratch/validator/run" "$in" "$ans" "$scratch/feedback" < "$ans"
  status=$?
  if [ "$status" != 42 ]; then
    echo "$ans: exit status $status: $(cat "$scratch/feedback/judgemessage.txt")"
    exit 1
  fi
done
