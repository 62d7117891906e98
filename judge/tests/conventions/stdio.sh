# --stdio: the input on standard input, the answer on standard output.
# options: --stdio
# status: 0
# expect: ^stdio\.sh: CORRECT!
read a b; echo $((a + b))
