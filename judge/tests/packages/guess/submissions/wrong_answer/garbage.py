#!/usr/bin/env python3
# Writes a word where its first guess is due.
print("banana", flush=True)
input()
