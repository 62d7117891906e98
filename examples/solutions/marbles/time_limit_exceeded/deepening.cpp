// A right but slow marbles solution: an iterative-deepening search over every sequence of
// moves that never repeats a configuration, with no table of configurations seen. The
// first depth at which a sequence reaches equal piles gives a shortest one; a depth that
// no sequence fills shows equal piles cannot be reached. Cases that reach equal piles are
// found quickly, but proving that a case cannot means trying every sequence, and their
// number grows exponentially: minutes already for some totals of 15.
#include <cstdio>

namespace {

constexpr int max_moves = 500 * 501 / 2; // more than the configurations of any total
int path[max_moves + 1][3];
bool cut; // some sequence ran into the depth bound

bool on_path(const int p[3], int len)
{
    for (int i = 0; i < len; i++)
        if (path[i][0] == p[0] && path[i][1] == p[1] && path[i][2] == p[2])
            return true;
    return false;
}

// Extends the sequence path[0..len-1] by up to `left` moves; true when it reached equal
// piles, path[0..] then holding the whole sequence.
bool extend(int len, int left)
{
    const int *p = path[len - 1];
    if (p[0] == p[1] && p[1] == p[2])
        return true;
    if (left == 0) {
        cut = true;
        return false;
    }
    for (int from = 0; from < 3; from++)
        for (int to = 0; to < 3; to++) {
            if (from == to || p[from] < p[to])
                continue;
            int *q = path[len];
            q[0] = p[0], q[1] = p[1], q[2] = p[2];
            q[from] -= p[to];
            q[to] += p[to];
            if (!on_path(q, len) && extend(len + 1, left - 1))
                return true;
        }
    return false;
}

void solve(std::FILE *out, const int start[3])
{
    for (int k = 0; k < 3; k++)
        path[0][k] = start[k];
    std::fprintf(out, "%4d%4d%4d\n", start[0], start[1], start[2]);
    if ((start[0] + start[1] + start[2]) % 3 != 0)
        return;
    for (int moves = 0; moves <= max_moves; moves++) {
        cut = false;
        if (extend(1, moves)) {
            for (int i = 1; i <= moves; i++)
                std::fprintf(out, "%4d%4d%4d\n", path[i][0], path[i][1], path[i][2]);
            return;
        }
        if (!cut)
            return;
    }
}

} // namespace

int main()
{
    // In a directory holding "marbles.in", the contest's files; else standard input and output.
    std::FILE *in = std::fopen("marbles.in", "r");
    std::FILE *out = in ? std::fopen("marbles.out", "w") : stdout;
    if (!in)
        in = stdin;
    if (!out)
        return 1;
    for (int p[3]; std::fscanf(in, "%d %d %d", &p[0], &p[1], &p[2]) == 3;) {
        solve(out, p);
        std::fputs("============\n", out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
