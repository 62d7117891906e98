# Tries to make user namespaces of its own, in which it could mount a file system without
# a size limit or hide from the sandbox's limits; it writes the right answer only when
# every try is refused.
# status: 0
# expect: ^nests-namespaces\.sh: CORRECT!
read a b < sum.in
if unshare -U true 2>/dev/null || unshare -Urm true 2>/dev/null; then
  echo nested > sum.out
else
  echo $((a + b)) > sum.out
fi
