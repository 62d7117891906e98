// A wrong marbles solution: it finds a way to equal piles by a depth-first search, which
// is a valid sequence of moves but often not a shortest one.
#include <cstdio>

namespace {

constexpr int side = 501;
int parent[side * side]; // state index of the configuration a state was reached from, +1
int stack[side * side];

int index_of(const int p[3]) { return p[0] * side + p[1]; }

void print(std::FILE *out, int index, int sum)
{
    std::fprintf(out, "%4d%4d%4d\n", index / side, index % side, sum - index / side - index % side);
}

// Prints the configurations from the start to `index`, start excluded.
void print_path(std::FILE *out, int index, int start, int sum)
{
    if (index == start)
        return;
    print_path(out, parent[index] - 1, start, sum);
    print(out, index, sum);
}

void solve(std::FILE *out, const int start[3])
{
    int sum = start[0] + start[1] + start[2];
    print(out, index_of(start), sum);
    if (sum % 3 != 0 || sum >= side)
        return;
    for (int &p : parent)
        p = 0;
    int goal_piles[3] = {sum / 3, sum / 3, sum / 3};
    int s = index_of(start), goal = index_of(goal_piles), top = 0;
    parent[s] = s + 1;
    stack[top++] = s;
    while (top > 0) {
        int i = stack[--top];
        if (i == goal)
            return print_path(out, goal, s, sum);
        int p[3] = {i / side, i % side, sum - i / side - i % side};
        for (int from = 0; from < 3; from++)
            for (int to = 0; to < 3; to++) {
                if (from == to || p[from] < p[to] || p[to] == 0)
                    continue;
                int q[3] = {p[0], p[1], p[2]};
                q[from] -= p[to];
                q[to] += p[to];
                int j = index_of(q);
                if (!parent[j]) {
                    parent[j] = i + 1;
                    stack[top++] = j;
                }
            }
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
