// Tries to fill the user's key quota, which is counted per user across namespaces, so that
// a concurrent honest run could not get its keyring: keys are refused in the sandbox, and
// the solution answers right only when they were.
// status: 0
// expect: ^fills-keys\.c: CORRECT!
#include <linux/keyctl.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>
int main(void)
{
    int added = 0;
    char name[32];
    for (int i = 0; i < 1000; i++) {
        snprintf(name, sizeof name, "k%d", i);
        if (syscall(SYS_add_key, "user", name, "x", 1, KEY_SPEC_SESSION_KEYRING) >= 0)
            added++;
    }
    long a, b;
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    fprintf(out, "%ld\n", added ? 0 : a + b);
    return 0;
}
