# 615 KiB on standard output and as much on standard error: each within the output limit of
# 1 MiB, together past it, which 2025-09's limit holds (OUTPUT LIMIT EXCEEDED, an RTE).
read a b; s=x; i=0
while [ $i -lt 10 ]; do s=$s$s; i=$((i + 1)); done
i=0
while [ $i -lt 600 ]; do echo "$s"; echo "$s" >&2; i=$((i + 1)); done
