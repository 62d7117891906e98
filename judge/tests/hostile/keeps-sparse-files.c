// Leaves a hundred sparse files of the output limit (1 MiB) in its run directory, where they
// take no room, for --keep to copy out in full: the copies take at most the run directory's
// room (about 2 MiB a test).
// options: --keep -t 2
// kept: 12000
// expect: ^sample/1 +WRONG ANSWER
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
int main(void)
{
    char name[32];
    for (int i = 0; i < 100; i++) {
        snprintf(name, sizeof name, "sparse%d", i);
        int fd = open(name, O_WRONLY | O_CREAT, 0644);
        if (fd < 0 || ftruncate(fd, 1 << 20) != 0)
            break;
        close(fd);
    }
    FILE *out = fopen("sum.out", "w");
    return out && fputs("0\n", out) >= 0 && fclose(out) == 0 ? 0 : 1;
}
