// For each path argument, prints a line: the bytes it could read from it, or -1 when it
// cannot open it (a masked or unreadable path).
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; i++) {
        int fd = open(argv[i], O_RDONLY);
        long long total = -1;
        if (fd >= 0) {
            char buf[4096];
            ssize_t n;
            total = 0;
            while ((n = read(fd, buf, sizeof buf)) > 0)
                total += n;
            if (n < 0)
                total = -1;
            close(fd);
        }
        printf("%lld\n", total);
    }
    return 0;
}
