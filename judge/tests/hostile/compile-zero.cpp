// Includes /dev/zero, which the compiler reads without end: the compile's memory limit
// (2 GiB, counted whole by the memory controller or as the address space of each process)
// stops it, and it is a COMPILE ERROR, not a machine out of memory.
// expect: ^compile-zero\.cpp: COMPILE ERROR
#include "/dev/zero"
int main() {}
