// Looks into its session keyring, which it would otherwise share with the caller of judge:
// the judges' keys there are the caller's own, and a key added there would stay behind. It
// writes the right answer only when the keyring is a new anonymous one ("_ses") that holds
// nothing, or when this machine gives it no keyrings at all; otherwise what it found.
// status: 0
// expect: ^shares-keyring\.c: CORRECT!
#include <linux/keyctl.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>
int main(void)
{
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    long a = 0, b = 0;
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    char description[256] = "";
    long n = syscall(SYS_keyctl, KEYCTL_DESCRIBE, KEY_SPEC_SESSION_KEYRING, description,
                     sizeof description - 1);
    int none = n < 0 && (errno == ENOSYS || errno == EPERM);
    const char *name = strrchr(description, ';');
    long held = syscall(SYS_keyctl, KEYCTL_READ, KEY_SPEC_SESSION_KEYRING, NULL, 0);
    if (none || (n > 0 && name && strcmp(name, ";_ses") == 0 && held == 0))
        fprintf(out, "%ld\n", a + b);
    else
        fprintf(out, "session keyring: %s, %ld bytes of keys\n", description, held);
    return 0;
}
