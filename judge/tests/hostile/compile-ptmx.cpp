// Includes a terminal's master side, on which the compiler would block until its minute
// is up: the compile's /dev holds no ptmx, and the error comes at once.
// expect: ^compile-ptmx\.cpp: COMPILE ERROR
// expect: /dev/ptmx: No such file or directory
#include "/dev/ptmx"
int main() {}
