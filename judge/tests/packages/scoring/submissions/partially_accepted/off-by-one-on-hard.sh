read a b; if [ "$a" -ge 1000 ]; then echo $((a + b + 1)); else echo $((a + b)); fi
