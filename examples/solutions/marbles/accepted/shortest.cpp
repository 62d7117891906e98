// A contestant's solution to marbles: for every case of the input, writes the start
// configuration, the configurations after each move of one shortest sequence that makes
// the three piles equal (none when it cannot be done), and a line of twelve equals signs.
// Breadth-first search with back links; piles are non-negative with a total of at most
// 500.
#include <cstdio>
#include <cstring>

namespace {

const int side = 501;
int parent[side][side]; // pile 0 x 501 + pile 1 of the configuration reached from; -1 unreached
int queue_a[side * side], queue_b[side * side];
int path[side * side][3];

void print(FILE *f, const int p[3]) { std::fprintf(f, "%4d%4d%4d\n", p[0], p[1], p[2]); }

// Writes one shortest sequence from (a, b, total - a - b) to the goal, if there is one.
void shortest(FILE *f, int a, int b, int total)
{
    if (total % 3 != 0)
        return;
    int g = total / 3;
    std::memset(parent, -1, sizeof parent);
    parent[a][b] = a * side + b;
    int head = 0, tail = 0;
    queue_a[tail] = a, queue_b[tail] = b, tail++;
    while (head < tail && parent[g][g] < 0) {
        int p[3] = {queue_a[head], queue_b[head], 0};
        head++;
        p[2] = total - p[0] - p[1];
        for (int x = 0; x < 3; x++)
            for (int y = 0; y < 3; y++) {
                if (x == y || p[x] < p[y])
                    continue;
                int q[3] = {p[0], p[1], p[2]};
                q[x] -= p[y];
                q[y] *= 2;
                if (parent[q[0]][q[1]] < 0) {
                    parent[q[0]][q[1]] = p[0] * side + p[1];
                    queue_a[tail] = q[0], queue_b[tail] = q[1], tail++;
                }
            }
    }
    if (parent[g][g] < 0)
        return;
    int n = 0;
    for (int x = g, y = g; x != a || y != b; n++) {
        path[n][0] = x, path[n][1] = y, path[n][2] = total - x - y;
        int from = parent[x][y];
        x = from / side, y = from % side;
    }
    while (n-- > 0)
        print(f, path[n]);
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
    int p[3];
    while (std::fscanf(in, "%d %d %d", &p[0], &p[1], &p[2]) == 3) {
        print(out, p);
        shortest(out, p[0], p[1], p[0] + p[1] + p[2]);
        std::fputs("============\n", out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
