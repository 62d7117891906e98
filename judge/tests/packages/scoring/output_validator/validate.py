# The team's one number against the answer: equal, accepted; one off, accepted with half the
# case's score (score_multiplier.txt); else rejected, saying what was expected.
import sys

answer = int(open(sys.argv[2]).read())
feedback = sys.argv[3]
try:
    team = int(sys.stdin.read())
except ValueError:
    team = None
if team == answer:
    sys.exit(42)
if team is not None and abs(team - answer) == 1:
    with open(feedback + "score_multiplier.txt", "w") as f:
        f.write("0.5\n")
    sys.exit(42)
with open(feedback + "judgemessage.txt", "w") as f:
    f.write("expected %d\n" % answer)
sys.exit(43)
