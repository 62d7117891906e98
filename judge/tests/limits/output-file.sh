# Writes an answer of 2 MiB, past the package's output limit of 1 MiB.
# expect: ^sample/1 +OUTPUT LIMIT EXCEEDED
# expect: ^output-file\.sh: OUTPUT LIMIT EXCEEDED
head -c 2097152 /dev/zero > sum.out
