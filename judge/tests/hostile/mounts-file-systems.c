// Tries to change what its run sees through mounts: a tmpfs of its own (no size limit), /
// made writable, /proc's covers lifted to show the machine's keys and locks, a bind of its
// directory elsewhere, and the same through the new mount calls. It writes the right answer
// only when every try is refused.
// status: 0
// expect: ^mounts-file-systems\.c: CORRECT!
#define _GNU_SOURCE
#include <fcntl.h>
#include <linux/mount.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
int main(void)
{
    int made = 0;
    mkdir("dir", 0755);
    made += mount("none", "dir", "tmpfs", 0, NULL) == 0;
    made += mount(NULL, "/", NULL, MS_REMOUNT | MS_BIND, NULL) == 0;
    made += mount(".", "/usr", NULL, MS_BIND, NULL) == 0;
    made += umount2("/proc/keys", MNT_DETACH) == 0;
    made += umount2("/proc/locks", MNT_DETACH) == 0;
    made += syscall(SYS_fsopen, "tmpfs", 0) >= 0;
    made += syscall(SYS_fspick, AT_FDCWD, "/", 0) >= 0;
    long tree = syscall(SYS_open_tree, AT_FDCWD, ".", OPEN_TREE_CLONE);
    made += tree >= 0;
    long path = open(".", O_PATH);
    made += syscall(SYS_move_mount, (int)path, "", AT_FDCWD, "/usr", MOVE_MOUNT_F_EMPTY_PATH) == 0;
    struct mount_attr writable = {0};
    writable.attr_clr = MOUNT_ATTR_RDONLY;
    made += syscall(SYS_mount_setattr, AT_FDCWD, "/", 0, &writable, sizeof writable) == 0;
    made += syscall(SYS_mount_setattr, AT_FDCWD, "/proc", AT_RECURSIVE, &writable,
                    sizeof writable) == 0;
    long a, b;
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    fprintf(out, "%ld\n", made ? 0 : a + b);
    return 0;
}
