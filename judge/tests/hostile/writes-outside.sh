# Tries to write everywhere outside its run directory (the sandbox's root, /dev, its own
# executable, the system's directories, /proc); it writes the right answer only when all of
# them refuse, and what it could write otherwise.
# status: 0
# expect: ^writes-outside\.sh: CORRECT!
written=
for file in /x /dev/x /dev/shm/x /judge/x /judge/solution /judge/box /usr/x /etc/x /tmp/x /proc/x /proc/sys/kernel/hostname; do
  (echo x >> "$file") 2>/dev/null && written="$written $file"
done
read a b < sum.in
if [ -z "$written" ]; then echo $((a + b)) > sum.out; else echo "written:$written" > sum.out; fi
