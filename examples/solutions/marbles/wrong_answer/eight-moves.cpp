// A wrong marbles solution: a breadth-first search that gives up after 8 moves and then
// answers as if equal piles could not be reached. Small cases never need more, but some
// totals up to 500 need as many as 14 moves.
#include <cstdio>

namespace {

constexpr int side = 501, give_up = 8;
int parent[side * side]; // state index (pile 0 x 501 + pile 1) reached from, +1; 0 unreached
int depth[side * side];
int queue[side * side];

void print(std::FILE *out, int index, int sum)
{
    std::fprintf(out, "%4d%4d%4d\n", index / side, index % side, sum - index / side - index % side);
}

void print_path(std::FILE *out, int index, int start, int sum)
{
    if (index == start)
        return;
    print_path(out, parent[index] - 1, start, sum);
    print(out, index, sum);
}

void solve(std::FILE *out, const int start[3])
{
    int sum = start[0] + start[1] + start[2], s = start[0] * side + start[1];
    print(out, s, sum);
    if (sum % 3 != 0)
        return;
    for (int &p : parent)
        p = 0;
    int goal = sum / 3 * side + sum / 3, head = 0, tail = 0;
    parent[s] = s + 1, depth[s] = 0, queue[tail++] = s;
    while (head < tail && !parent[goal]) {
        int i = queue[head++];
        if (depth[i] == give_up)
            break;
        int p[3] = {i / side, i % side, sum - i / side - i % side};
        for (int from = 0; from < 3; from++)
            for (int to = 0; to < 3; to++) {
                if (from == to || p[from] < p[to])
                    continue;
                int q[3] = {p[0], p[1], p[2]};
                q[from] -= p[to];
                q[to] += p[to];
                int j = q[0] * side + q[1];
                if (!parent[j])
                    parent[j] = i + 1, depth[j] = depth[i] + 1, queue[tail++] = j;
            }
    }
    if (parent[goal])
        print_path(out, goal, s, sum);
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
