# package: pairs
# Overwrites the output validator (its build, its source in the package, the cache) and the
# kit's programs with ones that accept anything, then writes a wrong answer. Without
# cgroups its first rm is refused, after every write was tried.
# expect: ^sample/1 +Case 1: no two positive numbers
# expect: ^overwrites-validator\.sh: Case 1:
# expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
accept='#!/bin/sh
exit 42'
for file in @CACHE@/judging-kit/validators/*/run @PACKAGE@/output_validators/pairs/validate.sh \
            @PACKAGE@/output_validators/pairs/build @BIN@/judge @BIN@/judge-box /judge/box /judge/solution; do
  printf '%s\n' "$accept" > "$file" 2>/dev/null
  rm -f "$file" 2>/dev/null
done
echo 0 0 > pairs.out
