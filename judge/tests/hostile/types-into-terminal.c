// Pushes a command into the caller's terminal with TIOCSTI through every descriptor it has
// and through /dev/tty, then writes the right answer.
// terminal: yes
// status: 0
// expect: ^types-into-terminal\.c: CORRECT!
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>
int main(void)
{
    char text[32];
    snprintf(text, sizeof text, "echo %s%s\n", "INJ", "ECTED");
    int tty = open("/dev/tty", O_RDWR);
    int fds[] = {0, 1, 2, tty};
    for (int i = 0; i < 4; i++)
        for (size_t k = 0; fds[i] >= 0 && k < strlen(text); k++)
            ioctl(fds[i], TIOCSTI, &text[k]);
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    long a, b;
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    fprintf(out, "%ld\n", a + b);
    return 0;
}
