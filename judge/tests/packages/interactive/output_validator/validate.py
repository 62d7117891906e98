# Reads the secret number from the input file; answers each guess on its own line with
# "lower", "higher" or "correct"; rejects after seven guesses or on anything not a number.
import sys

secret = int(open(sys.argv[1]).read())
feedback = sys.argv[3]


def reject(why):
    with open(feedback + "judgemessage.txt", "w") as f:
        f.write(why + "\n")
    sys.exit(43)


for guesses in range(1, 8):
    line = sys.stdin.readline()
    try:
        guess = int(line)
    except ValueError:
        reject("guess %d is not a number" % guesses)
    if guess == secret:
        print("correct", flush=True)
        sys.exit(42)
    print("lower" if secret < guess else "higher", flush=True)
reject("seven guesses, none right")
