// Writes the right answer only when nothing of the judge's reached it: an environment of
// PATH and HOME (the run directory) alone, and no open file beyond 0 to 2. Otherwise it
// writes what leaked.
// status: 0
// expect: ^leaks\.c: CORRECT!
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
extern char **environ;
int main(void)
{
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    long a = 0, b = 0;
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    int leaks = 0;
    for (char **e = environ; *e; e++)
        if (strncmp(*e, "PATH=", 5) != 0 && strcmp(*e, "HOME=/box") != 0)
            leaks++, fprintf(out, "environment: %s\n", *e);
    DIR *fds = opendir("/proc/self/fd");
    for (struct dirent *d; fds && (d = readdir(fds));) {
        int fd = atoi(d->d_name);
        if (d->d_name[0] != '.' && fd > 2 && fd != dirfd(fds) && fd != fileno(in) && fd != fileno(out))
            leaks++, fprintf(out, "file descriptor %d\n", fd);
    }
    if (!leaks)
        fprintf(out, "%ld\n", a + b);
    return 0;
}
