# Writes an answer and a standard error of exactly 1 MiB, the package's output limit: both
# are within it, and the (wrong) answer is judged.
# expect: ^sample/1 +Final diff failed\.
# expect: ^output-at-limit\.sh: Final diff failed\.
head -c 1048576 /dev/zero > sum.out
head -c 1048576 /dev/zero >&2
