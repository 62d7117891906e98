# The secret number, from 1 to 100, alone on its line.
import re
import sys

match = re.fullmatch(r"[1-9][0-9]*\n", sys.stdin.read())
sys.exit(42 if match and int(match.group(0)) <= 100 else 43)
