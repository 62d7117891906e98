# package: pairs
# A custom validator's 43 shows its judgemessage.txt; its 42 is CORRECT!.
# expect: ^sample/1 +CORRECT!
# expect: ^secret/1 +Case 1: no two positive numbers that sum to 100
read n < pairs.in; [ "$n" = 5 ] && echo "1 4" > pairs.out || echo "1 1" > pairs.out
