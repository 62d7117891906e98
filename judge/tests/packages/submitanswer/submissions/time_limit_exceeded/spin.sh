read n; while :; do :; done
