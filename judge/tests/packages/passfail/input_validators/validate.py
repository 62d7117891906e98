# Two whole numbers from 0 to MAX (--max MAX, 100 by default) on one line; any further
# arguments (the case's own) are ignored.
import re
import sys

limit = 100
if "--max" in sys.argv:
    limit = int(sys.argv[sys.argv.index("--max") + 1])
text = sys.stdin.read()
match = re.fullmatch(r"(0|[1-9][0-9]*) (0|[1-9][0-9]*)\n", text)
if not match or max(int(match.group(1)), int(match.group(2))) > limit:
    sys.exit(43)
sys.exit(42)
