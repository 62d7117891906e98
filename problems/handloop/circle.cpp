/*
 * Judges each case by walking the held hands once from every person. A walk stores step numbers by
 * place round the circle, so people whose two orders agree form a rising or falling subsequence,
 * which chain_lengths measures. The walks index arrays with the shared n and graph, so read_case
 * must have accepted a case before solve_case runs.
 */
#include "circle.h"

#include <cassert>

#include "chains.h"

std::FILE *in;
std::FILE *out;
int n;
int graph[max_people + 1][2];

namespace {

int case_num; // the case being read

} // namespace

int read_case()
{
    case_num++;
    number count;
    input_item got = read_number(in, files.in, case_num, &count);
    if (got == input_item::end) {
        n = 0;
        return 0;
    }
    if (got == input_item::text)
        judges_fault(files.in, case_num, "the count of people is not a number");
    // Checked while still a number, before the narrowing to int and before any row of graph is
    // filled.
    if (count < 0 || count > max_people)
        judges_fault(files.in, case_num, "the count of people %lld is outside 0 to %d", count,
                     max_people);
    n = static_cast<int>(count);
    if (n == 0)
        return 0;
    for (int i = 1; i <= n; i++) {
        number hands[2];
        for (int h = 0; h < 2; h++) {
            got = read_number(in, files.in, case_num, &hands[h]);
            if (got == input_item::end || (got == input_item::text && std::feof(in)))
                judges_fault(files.in, case_num, "the input ends before the hands of person %d",
                             i);
            if (got == input_item::text)
                judges_fault(files.in, case_num, "the hands of person %d are not two numbers", i);
        }
        for (int h = 0; h < 2; h++) {
            if (hands[h] < 1 || hands[h] > n)
                judges_fault(files.in, case_num,
                             "person %d holds the hand of %lld, outside 1 to %d", i, hands[h], n);
            graph[i][h] = static_cast<int>(hands[h]);
        }
    }
    return 1;
}

int fill_order(int start, int *order)
{
    assert(1 <= n && n <= max_people && 1 <= start && start <= n);
    bool used[max_people + 1];
    for (int p = 1; p <= n; p++)
        used[p] = false;
    int k = 0;
    int t = start;
    while (k < n) {
        // With n = 5 and start 2, person 1 gives 1 - 2 = -1, which wraps to place 4.
        int places = t - start; // round the circle from `start` to t
        order[places < 0 ? places + n : places] = k;
        k++;
        // Marked before the hands are looked at, so a person holding their own hand is not visited
        // again.
        used[t] = true;
        if (!used[graph[t][0]])
            t = graph[t][0];
        else if (!used[graph[t][1]])
            t = graph[t][1];
        else
            break;
    }
    return k;
}

void solve_case()
{
    assert(1 <= n && n <= max_people);
    int order[max_people];
    int len = 0;
    for (int fixed = 1; fixed <= n; fixed++) {
        // A walk that stops early leaves places in order unset, so order may be read only after a
        // full count.
        if (fill_order(fixed, order) != n) {
            std::fputs("Not solvable.\n", out);
            return;
        }
        // The other people in circle order after `fixed`, by the step that reached them:
        // each of the steps 1 to n - 1 once.
        int up, down;
        chain_lengths(order + 1, n - 1, &up, &down);
        if (up > len)
            len = up;
        if (down > len)
            len = down;
    }
    // len leaves out the fixed person, who always belongs to the group, hence the extra 1: n = 5
    // and len = 2 give 2.
    std::fprintf(out, "Knot solvable.\n%d\n", n - len - 1);
}
