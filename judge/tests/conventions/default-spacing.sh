# validation: default ignores the amount of white space: leading and trailing spaces, CRLF
# line ends and a missing final newline are all accepted.
# status: 0
# expect: ^default-spacing\.sh: CORRECT!
read a b < sum.in; printf '  %s\r\n\r\n' $((a + b)) > sum.out
