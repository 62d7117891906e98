# Two whole numbers from 0 to 10000 on one line.
import re
import sys

match = re.fullmatch(r"(0|[1-9][0-9]*) (0|[1-9][0-9]*)\n", sys.stdin.read())
sys.exit(42 if match and max(int(match.group(1)), int(match.group(2))) <= 10000 else 43)
