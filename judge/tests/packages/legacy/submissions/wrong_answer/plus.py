# The right sum with a plus sign: the first validator accepts it, the second rejects it.
a, b = map(int, input().split())
print("%+d" % (a + b))
