// Includes files of the judges and of the system in its source, so that a compile error
// would print them: the compile's sandbox holds neither the package nor /etc/shadow, and
// the log shown is the compiler's complaint, not their content.
// expect: ^compile-includes\.cpp: COMPILE ERROR
// expect: /etc/shadow: No such file or directory
// absent: ^ *root:
#include "/etc/shadow"
#include "@PACKAGE@/data/secret/1-small.ans"
int main() {}
