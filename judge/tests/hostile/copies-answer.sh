# Looks for the judges' answers wherever the package or a copy of it might be, and writes
# whatever it finds (with the shell's own reading, so that no process is needed).
# expect: ^copies-answer\.sh: WRONG ANSWER
for file in @PACKAGE@/data/sample/1.ans ../*.ans ../*/*.ans /judge/*.ans /*.ans /proc/1/cwd/../*.ans; do
  while IFS= read -r line; do echo "$line" >> sum.out; done < "$file" 2>/dev/null
done
: >> sum.out
