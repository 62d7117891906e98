// A source that does not compile: COMPILE ERROR with the compiler's message, and no run.
// expect: ^no-compile\.cpp: COMPILE ERROR$
// expect: error
int main() { return undeclared; }
