# The answer must be the pass's input plus one; the first two passes hand it on as the next
# pass's input.
import os
import sys

n = int(open(sys.argv[1]).read())
feedback = sys.argv[3]
passes = feedback + "passes"
done = int(open(passes).read()) if os.path.exists(passes) else 0
try:
    team = int(sys.stdin.read())
except ValueError:
    team = None
if team != n + 1:
    with open(feedback + "judgemessage.txt", "a") as f:
        f.write("pass %d: expected %d\n" % (done + 1, n + 1))
    sys.exit(43)
with open(passes, "w") as f:
    f.write(str(done + 1))
if done + 1 < 3:
    with open(feedback + "nextpass.in", "w") as f:
        f.write("%d\n" % team)
sys.exit(42)
