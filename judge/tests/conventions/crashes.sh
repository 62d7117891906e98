# Ends with a signal after writing the right answer.
# expect: ^sample/1 +RUN ERROR: signal 11 \(SEGV\)
read a b < sum.in; echo $((a + b)) > sum.out; kill -SEGV $$
