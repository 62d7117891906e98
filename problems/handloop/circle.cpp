#include "circle.h"

#include <cassert>
#include <cerrno>
#include <cstring>

#include "chains.h"
#include "fault.h"

std::FILE *in;
std::FILE *out;
int n;
int graph[max_people + 1][2];

namespace {

int case_no; // the case being read

// Keeps the answers written so far in "handloop.out" before a fault in the input ends
// the run; a failed write of them is reported in its place.
void keep_answers()
{
    close_written(out, out_name, 0);
}

// A read error on the input is a fault on the judges' side.
void check_read()
{
    if (std::ferror(in)) {
        int err = errno ? errno : EIO;
        keep_answers();
        judges_fault(in_name, case_no, "cannot read: %s", std::strerror(err));
    }
}

} // namespace

int read_case()
{
    case_no++;
    // Numbers are read as long so that one beyond the int range (which "%d" would
    // silently wrap, 4294967297 to 1) stays out of range; beyond long it saturates.
    long count;
    int got = std::fscanf(in, "%ld", &count);
    check_read();
    if (got == EOF) {
        n = 0;
        return 0;
    }
    if (got != 1) {
        keep_answers();
        judges_fault(in_name, case_no, "the count of people is not a number");
    }
    if (count < 0 || count > max_people) {
        keep_answers();
        judges_fault(in_name, case_no, "the count of people %ld is outside 0 to %d", count,
                     max_people);
    }
    n = static_cast<int>(count);
    if (n == 0)
        return 0;
    for (int i = 1; i <= n; i++) {
        long hands[2];
        got = std::fscanf(in, "%ld %ld", &hands[0], &hands[1]);
        check_read();
        if (got != 2) {
            keep_answers();
            if (got == EOF || std::feof(in))
                judges_fault(in_name, case_no, "the input ends before the hands of person %d",
                             i);
            judges_fault(in_name, case_no, "the hands of person %d are not two numbers", i);
        }
        for (int h = 0; h < 2; h++) {
            if (hands[h] < 1 || hands[h] > n) {
                keep_answers();
                judges_fault(in_name, case_no, "person %d holds the hand of %ld, outside 1 to %d",
                             i, hands[h], n);
            }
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
        int places = t - start; // round the circle from `start` to t
        order[places < 0 ? places + n : places] = k;
        k++;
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
    std::fprintf(out, "Knot solvable.\n%d\n", n - len - 1);
}
