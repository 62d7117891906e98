read a b; echo "not the entry point"
