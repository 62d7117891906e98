# Writes an answer and a standard error of exactly 1 MiB, the package's output limit: both
# are within it, and the (wrong) answer is judged.
# expect: ^sample/1 +WRONG ANSWER
# expect: ^output-at-limit\.sh: WRONG ANSWER
printf '%01048576d' 0 > sum.out
printf '%01048576d' 0 >&2
