# package: languages
# Standard input and output are the default for a solution named on the command line, in a
# package whose judge.yaml asks for no other convention.
# status: 0
# expect: ^sample/1 +CORRECT!
# expect: ^stdio-by-default\.sh: CORRECT!
# absent: hint
read a b; echo $((a + b))
