# The input validator: reads a test's .in on standard input and exits 42 when it is exactly
# what the statement promises (one line of two integers from -2*10^9 to 2*10^9, one space
# between them, a newline at the end), else 43 with the reason on standard output.
import re
import sys

data = sys.stdin.buffer.read()
match = re.fullmatch(rb"(-?[0-9]+) (-?[0-9]+)\n", data)
if not match:
    print("not one line of two integers separated by one space")
    sys.exit(43)
for text in match.groups():
    if text.lstrip(b"-").startswith(b"0") and text != b"0":
        print("an integer with a leading zero:", text.decode())
        sys.exit(43)
    if not -2 * 10**9 <= int(text) <= 2 * 10**9:
        print("an integer outside -2*10^9 to 2*10^9:", text.decode())
        sys.exit(43)
sys.exit(42)
