# Writes an answer of 2 MiB, past the package's output limit of 1 MiB.
# expect: ^sample/1 +OUTPUT LIMIT EXCEEDED
# expect: ^output-file\.sh: OUTPUT LIMIT EXCEEDED
printf '%02097152d' 0 > sum.out
