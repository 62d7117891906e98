// A wrong word-balance solution: Gaussian elimination in floating point. The letter
// counts of the words are the columns of a 26-row matrix; elimination with partial
// pivoting finds the first word that depends on the words before it, and its balance is
// scaled to whole numbers by trying multipliers until every count lies within 1e-6 of an
// integer, then rounded. Small balances come out right; counts in the millions and beyond
// are rounded wrongly, or no multiplier is found before the search gives up.
#include <cmath>
#include <cstdio>

namespace {

const int letters = 26, max_words = 100;
const double tiny = 1e-9;

int n;
char words[max_words][21];
double m[letters][max_words]; // m[c][i]: occurrences of letter c in word i, then eliminated
int pivot_row[max_words];     // row of word i's pivot, -1 when word i depends on others

void solve(std::FILE *out)
{
    int rank = 0, dependent = -1;
    for (int i = 0; i < n && dependent < 0; i++) {
        int best = rank;
        for (int r = rank; r < letters; r++)
            if (std::fabs(m[r][i]) > std::fabs(m[best][i]))
                best = r;
        if (rank == letters || std::fabs(m[best][i]) < tiny) {
            dependent = i;
            break;
        }
        for (int k = 0; k < n; k++) {
            double t = m[rank][k];
            m[rank][k] = m[best][k], m[best][k] = t;
        }
        for (int r = 0; r < letters; r++)
            if (r != rank && m[r][i] != 0) {
                double f = m[r][i] / m[rank][i];
                for (int k = i; k < n; k++)
                    m[r][k] -= f * m[rank][k];
            }
        pivot_row[i] = rank++;
    }
    if (dependent < 0) {
        std::fputs("no\n", out);
        return;
    }
    // Word `dependent` with count 1 on one side, the earlier words with their shares.
    double x[max_words] = {};
    x[dependent] = -1;
    for (int i = 0; i < dependent; i++)
        x[i] = m[pivot_row[i]][dependent] / m[pivot_row[i]][i];
    double smallest = 1;
    for (int i = 0; i <= dependent; i++)
        if (std::fabs(x[i]) > tiny && std::fabs(x[i]) < smallest)
            smallest = std::fabs(x[i]);
    double scale = 1 / smallest;
    for (int k = 1; k <= 1000000; k++) {
        bool whole = true;
        for (int i = 0; i <= dependent && whole; i++) {
            double v = x[i] * scale * k;
            whole = std::fabs(v - std::round(v)) < 1e-6;
        }
        if (whole) {
            scale *= k;
            break;
        }
    }
    std::fputs("yes\n", out);
    for (int i = 0; i < n; i++) {
        long v = i <= dependent ? std::lround(x[i] * scale) : 0;
        std::fprintf(out, "%s %c %ld\n", words[i], v > 0 ? 'L' : v < 0 ? 'R' : 'N', v < 0 ? -v : v);
    }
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
        for (int c = 0; c < letters; c++)
            for (int i = 0; i < n; i++)
                m[c][i] = 0;
        for (int i = 0; i < n; i++) {
            if (std::fscanf(in, "%20s", words[i]) != 1)
                return 1;
            for (const char *s = words[i]; *s; s++)
                m[*s - 'a'][i]++;
        }
        solve(out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
