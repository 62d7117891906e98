// A word-balance solution, exact by modular arithmetic. Words are rows of letter
// counts; a balance is an integer combination of rows that is zero. The first word that
// depends on the words before it (found by elimination modulo two primes: a dependency
// modulo both is a true one, as a nonzero minor below 2^113 is no multiple of their
// product) gives the unique balance of it and those words: by Cramer's rule its counts
// are the signed minors of their letter matrix on the columns where the earlier words
// are independent. Each minor is below 20^26 (each row's length is at most 20), so its
// residues modulo both primes, whose product exceeds 2^122, give it exactly in 128
// bits. The counts are then divided by their greatest common divisor and checked
// against the letter counts. Words after the dependent one are not used.
#include <cstdio>
#include <cstring>

namespace {

typedef long long i64;
typedef __int128 i128;
typedef unsigned long long u64;

const u64 primes[2] = {(1ULL << 61) - 1, (1ULL << 62) - 57};
const int letters = 26, max_words = 100;

int n;
char words[max_words][21];
int count[max_words][letters]; // count[i][c]: occurrences of letter c in word i

u64 mul(u64 a, u64 b, u64 p) { return u64((unsigned __int128)a * b % p); }

u64 power(u64 a, u64 e, u64 p)
{
    u64 r = 1;
    for (; e; e >>= 1, a = mul(a, a, p))
        if (e & 1)
            r = mul(r, a, p);
    return r;
}

u64 inverse(u64 a, u64 p) { return power(a, p - 2, p); }

// Incremental row echelon form of the words modulo one prime.
struct Echelon {
    u64 p;
    int rank = 0;
    int pivot[letters];         // pivot column of basis row k
    u64 basis[letters][letters]; // basis rows, each 1 at its pivot column

    // Adds word i; false when it depends on the words added before (modulo p).
    bool add(int i)
    {
        u64 v[letters];
        for (int c = 0; c < letters; c++)
            v[c] = u64(count[i][c]);
        for (int k = 0; k < rank; k++) {
            u64 f = v[pivot[k]];
            if (f)
                for (int c = 0; c < letters; c++)
                    v[c] = (v[c] + p - mul(f, basis[k][c], p)) % p;
        }
        int c0 = 0;
        while (c0 < letters && v[c0] == 0)
            c0++;
        if (c0 == letters)
            return false;
        u64 f = inverse(v[c0], p);
        for (int c = 0; c < letters; c++)
            basis[rank][c] = mul(v[c], f, p);
        pivot[rank++] = c0;
        return true;
    }
};

// Determinant modulo p of the k x k matrix m (destroyed).
u64 det(u64 m[letters][letters], int k, u64 p)
{
    u64 d = 1;
    for (int c = 0; c < k; c++) {
        int r = c;
        while (r < k && m[r][c] == 0)
            r++;
        if (r == k)
            return 0;
        if (r != c) {
            for (int x = 0; x < k; x++) {
                u64 t = m[r][x];
                m[r][x] = m[c][x], m[c][x] = t;
            }
            d = p - d;
        }
        d = mul(d, m[c][c], p);
        u64 f = inverse(m[c][c], p);
        for (int r2 = c + 1; r2 < k; r2++) {
            u64 g = mul(m[r2][c], f, p);
            if (g)
                for (int x = c; x < k; x++)
                    m[r2][x] = (m[r2][x] + p - mul(g, m[c][x], p)) % p;
        }
    }
    return d % p;
}

// The minor of words 0..j without word `skip`, on the columns `cols` (j of them), exactly.
i128 minor(int j, int skip, const int *cols)
{
    u64 res[2];
    for (int q = 0; q < 2; q++) {
        static u64 m[letters][letters];
        for (int r = 0, i = 0; i <= j; i++)
            if (i != skip) {
                for (int c = 0; c < j; c++)
                    m[r][c] = u64(count[i][cols[c]]) % primes[q];
                r++;
            }
        res[q] = det(m, j, primes[q]);
    }
    // x = res[0] + primes[0] * t, with t = (res[1] - res[0]) / primes[0] modulo primes[1].
    u64 p0 = primes[0], p1 = primes[1];
    u64 t = mul((res[1] + p1 - res[0] % p1) % p1, inverse(p0 % p1, p1), p1);
    i128 modulus = i128(p0) * i128(p1), x = i128(res[0]) + i128(p0) * i128(t);
    return x > modulus / 2 ? x - modulus : x;
}

i128 gcd(i128 a, i128 b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b) {
        i128 t = a % b;
        a = b, b = t;
    }
    return a;
}

void print(std::FILE *out, i128 v)
{
    char digits[48];
    int k = 0;
    do
        digits[k++] = char('0' + int(v % 10)), v /= 10;
    while (v);
    while (k)
        std::fputc(digits[--k], out);
}

// Writes the answer to the case held in n, words and count; false should the balance
// found not check out.
bool solve(std::FILE *out)
{
    static Echelon e[2];
    for (int q = 0; q < 2; q++)
        e[q].p = primes[q], e[q].rank = 0;
    int j = 0;
    for (; j < n; j++) {
        bool fresh0 = e[0].add(j), fresh1 = e[1].add(j);
        if (!fresh0 && !fresh1)
            break;
    }
    if (j == n) {
        std::fputs("no\n", out);
        return true;
    }
    // Words 0..j-1 are independent modulo a prime whose echelon took them all.
    const int *cols = e[0].rank == j ? e[0].pivot : e[1].pivot;
    static i128 x[max_words];
    i128 g = 0;
    for (int i = 0; i <= j; i++) {
        x[i] = minor(j, i, cols);
        if ((j - i) % 2)
            x[i] = -x[i];
        g = gcd(g, x[i]);
    }
    int sign = x[j] < 0 ? -1 : 1;
    for (int i = 0; i <= j; i++)
        x[i] = x[i] / g * sign;
    for (int c = 0; c < letters; c++) {
        i128 sum = 0;
        for (int i = 0; i <= j; i++)
            sum += x[i] * count[i][c];
        if (sum != 0)
            return false;
    }
    std::fputs("yes\n", out);
    for (int i = 0; i < n; i++) {
        i128 v = i <= j ? x[i] : 0;
        std::fprintf(out, "%s %c ", words[i], v > 0 ? 'L' : v < 0 ? 'R' : 'N');
        print(out, v < 0 ? -v : v);
        std::fputc('\n', out);
    }
    return true;
}

} // namespace

int main()
{
    // In a directory holding "wordscale.in", the contest's files; else standard input and output.
    std::FILE *in = std::fopen("wordscale.in", "r");
    std::FILE *out = in ? std::fopen("wordscale.out", "w") : stdout;
    if (!in)
        in = stdin;
    if (!out)
        return 1;
    while (std::fscanf(in, "%d", &n) == 1 && n > 0 && n <= max_words) {
        for (int i = 0; i < n; i++) {
            if (std::fscanf(in, "%20s", words[i]) != 1)
                return 1;
            std::memset(count[i], 0, sizeof count[i]);
            for (const char *s = words[i]; *s; s++)
                count[i][*s - 'a']++;
        }
        if (!solve(out))
            return 1;
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
