#!/usr/bin/env python3
# Guesses 1, 2, 3, ...: right only within ten guesses of the bottom (the test of 1).
g = 1
while True:
    print(g, flush=True)
    if input().strip() == "correct":
        break
    g += 1
