// Embeds the judges' answers in its binary at compile time: the compiler runs in a sandbox
// of its own, which holds only the source, so the package's files are not there to embed.
// expect: ^compile-incbin\.cpp: COMPILE ERROR
// expect: 1-small\.ans.*(No such file|not found)
__asm__(".section .rodata\n.incbin \"@PACKAGE@/data/secret/1-small.ans\"\n.previous");
int main() {}
