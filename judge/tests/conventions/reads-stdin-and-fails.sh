# package: languages
# A solution that reads its standard input and fails before its answer: a run error, and no
# hint, since it read its input.
# expect: ^sample/1 +RUN ERROR: exit status 4
# absent: hint
read a b; exit 4
