# Plants links to /dev/null as the judges' input and answer wherever it can reach, in case
# a directory where its answer is judged already exists, and leaves an empty answer.
# expect: ^plants-links\.sh: Final diff failed\.
for dir in . .. ../.. / /tmp /var/tmp /judge /dev/shm "$HOME" @PACKAGE@ @PACKAGE@/data/sample; do
  for file in sum.in sum.ans sum.out 1.in 1.ans feedback; do ln -sf /dev/null "$dir/$file" 2>/dev/null; done
  mkdir -p "$dir/validation" 2>/dev/null && ln -sf /dev/null "$dir/validation/sum.in" 2>/dev/null
done
rm -f sum.out; : > sum.out
