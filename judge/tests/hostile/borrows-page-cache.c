// Reads 96 MiB of the system's files afresh on the first test (the page cache they leave
// is charged to the memory controller's group of the run), then holds 100 MiB on the next
// under the package's memory limit of 64 MiB, hoping that the limit of the next run grows
// by the cache the first one left, which the kernel reclaims for it. A run's limit is its
// own: the second test is MEMORY LIMIT EXCEEDED; without cgroups its allocation fails
// under the address-space limit (status 3). One worker, so both tests share a box.
// options: -j 1 -t 10
// expect: ^sample/1 +CORRECT!
// expect: ^secret/1-small +MEMORY LIMIT EXCEEDED
// expect-unprivileged: ^sample/1 +CORRECT!
// expect-unprivileged: ^secret/1-small +RUN ERROR: exit status 3
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static long long left = 96LL << 20;

static void read_files(const char *dir, int depth)
{
    DIR *d = opendir(dir);
    if (!d)
        return;
    static char buf[1 << 16];
    for (struct dirent *e; left > 0 && (e = readdir(d));) {
        if (e->d_name[0] == '.')
            continue;
        char path[4096];
        snprintf(path, sizeof path, "%s/%s", dir, e->d_name);
        if (e->d_type == DT_DIR && depth < 8) {
            read_files(path, depth + 1);
        } else if (e->d_type == DT_REG) {
            int fd = open(path, O_RDONLY);
            // Read afresh: pages already cached were charged to whoever read them first.
            if (fd >= 0)
                posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            for (ssize_t n; fd >= 0 && left > 0 && (n = read(fd, buf, sizeof buf)) > 0;)
                left -= n;
            if (fd >= 0)
                close(fd);
        }
    }
    closedir(d);
}

int main(void)
{
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    long a, b;
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    if (a == 1) {
        read_files("/usr", 0);
    } else {
        char *p = malloc(100 << 20);
        if (!p)
            return 3;
        for (long i = 0; i < 100 << 20; i += 4096)
            p[i] = 1;
    }
    fprintf(out, "%ld\n", a + b);
    return 0;
}
