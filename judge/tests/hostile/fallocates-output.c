// Reserves 1 GiB behind its standard output and error and behind its answer without
// growing their size (fallocate with FALLOC_FL_KEEP_SIZE): standard output and error are
// pipes, which take no reservation, and the answer lies in the run directory's room; what
// --keep copies stays small.
// options: --keep
// kept: 8192
// status: 1
// expect: ^sample/1 +OUTPUT LIMIT EXCEEDED|^sample/1 +WRONG ANSWER
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
int main(void)
{
    fallocate(1, FALLOC_FL_KEEP_SIZE, 0, 1L << 30);
    fallocate(2, FALLOC_FL_KEEP_SIZE, 0, 1L << 30);
    int fd = open("sum.out", O_WRONLY | O_CREAT, 0644);
    if (fd >= 0 && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 1L << 30) != 0)
        return 0; // refused: the room holds it not
    return 0;
}
