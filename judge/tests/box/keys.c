// Tries to add a key to its session keyring (which would fill the user's key quota across
// every run); prints refused or added.
#include <linux/keyctl.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

int main(void)
{
    long id = syscall(SYS_add_key, "user", "judge-test", "x", 1, KEY_SPEC_SESSION_KEYRING);
    puts(id < 0 ? "refused" : "added");
    return 0;
}
