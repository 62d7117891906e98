# A Python source, run by python3 in the sandbox.
# options: --stdio
# status: 0
# expect: ^interpreted\.py: CORRECT!
a, b = map(int, input().split())
print(a + b)
