#!/usr/bin/env python3
# Reads the input, then ends with an uncaught exception (exit status 1).
a, b = map(int, input().split())
raise ValueError(a + b)
