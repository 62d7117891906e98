#!/usr/bin/env python3
# Halves the range at every guess: at most ten guesses for 1 to 1000.
low, high = 1, 1000
while low <= high:
    g = (low + high) // 2
    print(g, flush=True)
    reply = input().strip()
    if reply == "correct":
        break
    if reply == "lower":
        high = g - 1
    else:
        low = g + 1
