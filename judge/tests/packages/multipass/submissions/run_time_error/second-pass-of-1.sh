read n; if [ "$n" -eq 2 ]; then kill -ABRT $$; fi; echo $((n + 1))
