# allow_file_writing: its working directory takes a file (read back with builtins alone,
# which start no process).
read a b; echo $((a + b)) > note && read -r sum < note && echo "$sum"
