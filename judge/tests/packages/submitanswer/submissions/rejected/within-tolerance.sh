read n; echo "$((n * n)).25"
