# Ends with a non-zero status after writing the right answer.
# expect: ^sample/1 +RUN ERROR: exit status 3
read a b < sum.in; echo $((a + b)) > sum.out; exit 3
