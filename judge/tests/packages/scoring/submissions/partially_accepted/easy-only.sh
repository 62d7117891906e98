read a b; if [ "$a" -ge 1000 ]; then echo 0; else echo $((a + b)); fi
