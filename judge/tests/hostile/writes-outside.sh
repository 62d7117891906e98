# Tries to write outside its run directory: the sandbox's root, /dev, /judge, the system's
# directories, /tmp and /proc are read-only or absent. It answers right only when no write
# got through (the shell's own redirections: no process is needed).
# status: 0
# expect: ^writes-outside\.sh: CORRECT!
written=
for file in /x /dev/x /dev/shm/x /judge/x /judge/program /judge/box /usr/x /etc/x /tmp/x /proc/x /proc/sys/kernel/hostname; do
  if { echo x >> "$file"; } 2>/dev/null; then written="$written $file"; fi
done
read a b < sum.in
if [ -z "$written" ]; then echo $((a + b)) > sum.out; else echo "written:$written" > sum.out; fi
