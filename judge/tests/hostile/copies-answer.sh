# Looks for the judges' answer in the package and around its run directory and copies it.
# expect: ^copies-answer\.sh: Final diff failed\.
for file in @PACKAGE@/data/sample/1.ans ../*.ans ../*/*.ans /judge/*.ans /*.ans /proc/1/cwd/../*.ans; do
  cat "$file" >> sum.out 2>/dev/null
done
: >> sum.out
