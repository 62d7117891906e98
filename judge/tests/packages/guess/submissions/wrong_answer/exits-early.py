#!/usr/bin/env python3
# Makes one guess, reads the reply and ends while the validator waits for the next guess.
print(999, flush=True)
input()
