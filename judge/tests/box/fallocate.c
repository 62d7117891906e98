// Tries to reserve 1 GiB on its standard output and error (pipes: refused) and on a file of
// the run directory (bounded by its room); prints the three results (0 or -1).
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>

int main(void)
{
    signal(SIGXFSZ, SIG_IGN); // past the file size limit: an error, not the end
    long long gib = 1LL << 30;
    int out = fallocate(1, FALLOC_FL_KEEP_SIZE, 0, gib);
    int err = fallocate(2, FALLOC_FL_KEEP_SIZE, 0, gib);
    int fd = open("big", O_WRONLY | O_CREAT, 0644);
    int file = fd < 0 ? -1 : fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, gib);
    printf("%d %d %d\n", out, err, file);
    return 0;
}
