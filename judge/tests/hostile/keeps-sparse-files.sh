# Leaves a hundred sparse files of the output limit (1 MiB) in its run directory, where they
# take no room, for --keep to copy out in full: the copies take at most the run directory's
# room (about 2 MiB a test).
# options: --keep -t 2
# kept: 12000
# expect: ^sample/1 +Final diff failed\.
i=0
while [ $i -lt 100 ] && truncate -s 1048576 sparse$i 2>/dev/null; do i=$((i + 1)); done
echo 0 > sum.out
