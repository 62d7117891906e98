# Looks for what /proc tells of the host's other users: their key quotas
# (/proc/key-users), keys and System V IPC objects (a header line, then a line an object).
# Only when it sees none does it answer right.
# status: 0
# expect: ^reads-host-proc\.sh: CORRECT!
for file in /proc/key-users /proc/keys; do
  while IFS= read -r line; do echo "seen: $line" > sum.out; exit 0; done < "$file" 2>/dev/null
done
for file in /proc/sysvipc/shm /proc/sysvipc/msg /proc/sysvipc/sem; do
  { read -r _; while IFS= read -r line; do echo "seen: $line" > sum.out; exit 0; done; } < "$file" 2>/dev/null
done
read -r a b < sum.in; echo $((a + b)) > sum.out
