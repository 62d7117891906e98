# Shell builtins only: no process is started.
read -r a b
echo $((a + b))
