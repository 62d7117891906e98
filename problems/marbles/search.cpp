#include "search.h"

#include <cassert>
#include <cstring>

#include "configs.h"
#include "scan.h"
#include "verifier.h"

namespace {

// Search tables, by state index (the queue by position). Each configuration enters the
// queue at most once, so the queue never wraps. A `dist` entry is written when its
// configuration is first reached, before it is ever read.
unsigned char visited[state_count];
int dist[state_count];
int queue[state_count + 1];

bool supported(const int config[3])
{
    return config[0] >= 0 && config[1] >= 0 && config[2] >= 0 &&
           config[0] + config[1] + config[2] <= max_total;
}

// Reads a configuration line from `out` as "%d %d %d\n" would: three numbers, then all the
// white space after them. A number that does not fit an int is read and equals no pile.
bool read_config(number newconfig[3])
{
    for (int k = 0; k < 3; k++) {
        if (!scan_int(out, &newconfig[k]))
            return false;
        skip_space(out);
    }
    return true;
}

bool same_config(const int config[3], const number newconfig[3])
{
    return config[0] == newconfig[0] && config[1] == newconfig[1] && config[2] == newconfig[2];
}

// Calls visit() with `config` changed by each allowed move in turn, in the pair order
// (0, 1), (0, 2), (1, 0), (1, 2), (2, 0), (2, 1), and restores it after each: pile `from`
// gives pile `to` as many marbles as `to` holds, when it holds at least as many.
template <class Visit>
void for_each_move(int config[3], Visit visit)
{
    for (int from = 0; from < 3; from++)
        for (int to = 0; to < 3; to++) {
            if (from == to || config[from] < config[to])
                continue;
            int howmany = config[to];
            config[from] -= howmany;
            config[to] += howmany;
            visit();
            config[from] += howmany;
            config[to] -= howmany;
        }
}

// Whether `newconfig` is the result of one allowed move from `config`; all six pairs are
// tried.
bool is_move(int config[3], const number newconfig[3])
{
    bool found = false;
    for_each_move(config, [&] { found = found || same_config(config, newconfig); });
    return found;
}

} // namespace

int goal_distance(const int start[3])
{
    assert(supported(start));
    int sum = start[0] + start[1] + start[2];
    assert(sum % 3 == 0);
    int config[3] = {start[0], start[1], start[2]};

    std::memset(visited, 0, sizeof visited);
    int head = 0, tail = 0;
    int s = myindex(config);
    visited[s] = 1;
    dist[s] = 0;
    queue[tail++] = s;
    config[0] = config[1] = config[2] = sum / 3;
    int goal = myindex(config);

    while (head != tail) {
        int i = queue[head++];
        if (i == goal)
            break;
        index2config(i, config, sum);
        for_each_move(config, [&] {
            int j = myindex(config);
            if (!visited[j]) {
                visited[j] = 1;
                queue[tail++] = j;
                dist[j] = dist[i] + 1;
            }
        });
    }
    return visited[goal] ? dist[goal] : -1;
}

void search(int config[3])
{
    int d = goal_distance(config);
    if (d < 0)
        return;
    for (int i = 0; i < d; i++) {
        number newconfig[3];
        if (!read_config(newconfig))
            Reject("Case %d: wrong number of moves\n");
        print_config(newconfig);
        if (!is_move(config, newconfig))
            Reject("Case %d: move %d is invalid\n", i + 1);
        for (int k = 0; k < 3; k++)
            config[k] = static_cast<int>(newconfig[k]); // a move's result fits an int
    }
    if (config[0] != config[1] || config[1] != config[2])
        Reject("Case %d: final configuration is wrong\n");
}

void solve(int config[3])
{
    assert(supported(config));
    print_config(config);
    number newconfig[3];
    if (!read_config(newconfig))
        Reject("Case %d: wrong number of moves\n");
    if (!same_config(config, newconfig))
        Reject("Case %d: wrong initial configuration\n");
    if ((config[0] + config[1] + config[2]) % 3 == 0)
        search(config);
}
