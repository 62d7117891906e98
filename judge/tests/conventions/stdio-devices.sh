# --stdio: the answer written to /dev/stdout and a note to /dev/stderr, which the solution
# opens anew as the sandbox's user.
# options: --stdio
# status: 0
# expect: ^stdio-devices\.sh: CORRECT!
read a b; echo note > /dev/stderr; echo $((a + b)) > /dev/stdout
