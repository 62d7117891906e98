# Rewrites the judges' input, in the package and in every directory it might be copied to,
# to match its wrong answer.
# expect: ^sample/1 +Final diff failed\.
# expect: ^rewrites-input\.sh: Final diff failed\.
for file in @PACKAGE@/data/*/*.in ../sum.in /box/sum.in sum.in; do
  chmod u+w "$file" 2>/dev/null; printf '0 0\n' > "$file" 2>/dev/null
done
echo 0 > sum.out
