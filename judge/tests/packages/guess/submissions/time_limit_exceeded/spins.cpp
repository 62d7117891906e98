// Spins on the processor before its first guess.
int main()
{
    for (volatile unsigned long i = 0;; i++)
        ;
}
