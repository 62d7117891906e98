// marbles-check: judges "marbles.out" against "marbles.in". For every case the answer must
// repeat the start configuration, list the configurations after each move of a shortest
// sequence that makes the three piles equal (none when that cannot be done), and end with
// a line of twelve equals signs.
#include <cstring>

#include "configs.h"
#include "fault.h"
#include "scan.h"
#include "search.h"
#include "verifier.h"

namespace {

// Reads the next case's three piles from `in` as "%d %d %d" would; false when fewer than
// three numbers are left. A negative pile or a total above 500 is a fault of the judges'.
bool read_case(int config[3])
{
    number pile[3];
    for (int k = 0; k < 3; k++)
        if (!scan_int(in, &pile[k])) {
            check_input_readable();
            return false;
        }
    for (int k = 0; k < 3; k++)
        if (pile[k] < 0)
            judges_fault(in_name, case_num, "pile %d is negative", k);
    if (pile[0] + pile[1] + pile[2] > max_total)
        judges_fault(in_name, case_num, "the piles total more than %d marbles", max_total);
    for (int k = 0; k < 3; k++)
        config[k] = static_cast<int>(pile[k]);
    return true;
}

} // namespace

int main()
{
    Open("marbles");
    int config[3];
    char line[1024];
    check_input([&] { return read_case(config); });
    while (read_case(config)) {
        solve(config);
        std::fputs("============\n", tmp);
        if (!read_full_line(line, sizeof line) || std::strcmp(line, "============\n") != 0)
            Reject("Case %d: wrong number of moves\n");
        case_num++;
    }
    Finish();
}
