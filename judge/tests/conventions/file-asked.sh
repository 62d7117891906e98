# package: languages
# --file-convention: languages.in in the working directory, the answer in languages.out,
# in a package of standard input and output.
# options: --file-convention
# status: 0
# expect: ^sample/1 +CORRECT!
# expect: ^file-asked\.sh: CORRECT!
read a b < languages.in; echo $((a + b)) > languages.out
