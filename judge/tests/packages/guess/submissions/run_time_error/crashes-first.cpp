// Aborts (SIGABRT) before its first guess.
#include <cstdlib>

int main() { std::abort(); }
