#include "search.h"

#include <algorithm>
#include <cassert>

#include "configs.h"
#include "scan.h"
#include "verifier.h"

namespace {

// The distances to the goal, kept from one total's search to the next case of that total:
// for every total t divisible by 3 that has been searched, kept[first[t]] onwards holds
// count[t] entries, one for every configuration of total t from which the goal can be
// reached, sorted by state index. Configurations of every total up to 500 that can reach
// their goal number 102140, so `kept` holds them all; `reached` is the search's scratch.
struct distance_entry {
    int index;           // state index of the configuration
    unsigned char moves; // least number of moves from it to the goal (at most 14)
};
constexpr int reaching_count = 102140;
distance_entry kept[reaching_count];
int kept_end; // the first free entry of `kept`
int first[max_total + 1], count[max_total + 1];
bool searched[max_total + 1];
unsigned char reached[state_count]; // all 0 between searches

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

// Searches backwards from the goal of total `sum` (divisible by 3) and keeps the least
// number of moves to the goal of every configuration that can reach it. A move to pile
// `to` leaves it even, so the configurations one move before a configuration c are, for
// every even pile `to` of c and every other pile `from`, c with pile `to` halved and the
// half given back to pile `from` (the move from there is always allowed; an empty pile
// `to` gives c itself, the null move). Breadth-first, so each configuration is kept with
// its least number of moves; the entries are then sorted by state index. Cost: the
// configurations that reach the goal, six reversed moves each, and sorting them.
void search_back(int sum)
{
    assert(0 <= sum && sum <= max_total && sum % 3 == 0 && !searched[sum]);
    int config[3] = {sum / 3, sum / 3, sum / 3};
    int head = kept_end, tail = kept_end;
    int goal = myindex(config);
    reached[goal] = 1;
    kept[tail++] = {goal, 0};
    while (head != tail) {
        distance_entry e = kept[head++];
        index2config(e.index, config, sum);
        for (int from = 0; from < 3; from++)
            for (int to = 0; to < 3; to++) {
                if (from == to || config[to] == 0 || config[to] % 2 != 0)
                    continue;
                int half = config[to] / 2;
                config[to] -= half;
                config[from] += half;
                int j = myindex(config);
                if (!reached[j]) {
                    reached[j] = 1;
                    assert(tail < reaching_count);
                    kept[tail++] = {j, static_cast<unsigned char>(e.moves + 1)};
                }
                config[to] += half;
                config[from] -= half;
            }
    }
    for (int k = kept_end; k < tail; k++)
        reached[kept[k].index] = 0;
    std::sort(kept + kept_end, kept + tail,
              [](const distance_entry &a, const distance_entry &b) { return a.index < b.index; });
    searched[sum] = true;
    first[sum] = kept_end;
    count[sum] = tail - kept_end;
    kept_end = tail;
}

} // namespace

int goal_distance(const int start[3])
{
    assert(supported(start));
    int sum = start[0] + start[1] + start[2];
    assert(sum % 3 == 0);
    if (!searched[sum])
        search_back(sum);
    const distance_entry *begin = kept + first[sum], *end = begin + count[sum];
    int s = myindex(start);
    const distance_entry *e = std::lower_bound(
        begin, end, s, [](const distance_entry &a, int index) { return a.index < index; });
    return e != end && e->index == s ? e->moves : -1;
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
