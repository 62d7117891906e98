read n; echo $((n * n + 1))
