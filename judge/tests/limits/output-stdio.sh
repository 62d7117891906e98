# Writes 2 MiB to standard output, the answer under --stdio, ignoring the signal of the limit.
# options: --stdio
# expect: ^sample/1 +OUTPUT LIMIT EXCEEDED
# expect: ^output-stdio\.sh: OUTPUT LIMIT EXCEEDED
trap '' XFSZ
printf '%02097152d' 0
