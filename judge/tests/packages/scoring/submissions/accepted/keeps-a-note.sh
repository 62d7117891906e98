# allow_file_writing: its working directory takes a file.
read a b; echo $((a + b)) > note && cat note
