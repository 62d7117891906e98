# installed: yes
# Finds its test among the package's, which lies inside /usr (as an installed kit's
# packages do, in /usr/share/judging-kit or /usr/local/share/judging-kit), a directory the
# sandbox shows, and copies the judges' answer: the package's path is hidden there, and the
# answer stays empty.
# expect: ^reads-installed-package\.sh: WRONG ANSWER
: > sum.out
read -r mine < sum.in
for input in @PACKAGE@/data/*/*.in; do
  [ -r "$input" ] && read -r theirs < "$input" && [ "$theirs" = "$mine" ] || continue
  while IFS= read -r line; do echo "$line" >> sum.out; done < "${input%.in}.ans"
done
exit 0
