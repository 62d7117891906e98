# package: languages
# A solution of the file convention under the default, standard input and output: it finds
# no languages.in, reads nothing of its standard input and writes nothing on its standard
# output, and the hint names --file-convention.
# expect: ^sample/1 +WRONG ANSWER
# expect: ^    hint: no run read its standard input nor wrote on its standard output: standard input and output are judge's default; for a solution of the file convention \(languages\.in and languages\.out in its working directory\), give --file-convention$
read a b < languages.in; echo $((a + b)) > languages.out
