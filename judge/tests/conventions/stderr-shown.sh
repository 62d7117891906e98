# -v says how the sandbox accounts and shows the tail of the solution's standard error.
# options: -v
# expect: ^judge: sandbox: bubblewrap as .*; memory, processes and CPU time: 
# status: 0
# expect: ^ +standard error \(last lines\):
# expect: ^ +debug: 1 2$
read a b < sum.in; echo "debug: $a $b" >&2; echo $((a + b)) > sum.out
