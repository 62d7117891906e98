read n; if [ "$n" -ge 500 ]; then echo $((n + 2)); else echo $((n + 1)); fi
