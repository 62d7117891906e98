// Fills 256 MiB, four times the package's memory limit. The memory controller stops it as
// MEMORY LIMIT EXCEEDED; without one (as an ordinary user) the address-space limit makes its
// allocation fail, and it ends with status 3, a RUN ERROR. The time limit of 2 s leaves the
// memory limit the only one it can reach.
// options: -t 2
// expect: ^sample/1 +MEMORY LIMIT EXCEEDED
// expect: ^memory\.c: MEMORY LIMIT EXCEEDED
// expect-unprivileged: ^sample/1 +RUN ERROR: exit status 3 .* [0-9.]+ MiB$
// expect-unprivileged: ^memory\.c: RUN ERROR
#include <stdlib.h>
#include <string.h>
int main(void)
{
    for (int i = 0; i < 256; i++) {
        char *p = malloc(1 << 20);
        if (!p)
            return 3;
        memset(p, 1, 1 << 20);
    }
    return 0;
}
