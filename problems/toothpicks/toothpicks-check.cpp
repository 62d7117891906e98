// toothpicks-check: judges "toothpicks.out" against "toothpicks.in". Every answer line must
// state the fewest toothpicks for its number n, an expression with that many toothpicks,
// and n; the expression must evaluate to n.
#include <cstring>

#include "fault.h"
#include "scan.h"
#include "tables.h"
#include "verifier.h"

namespace {

// An answer line is read into this many bytes, its newline and the closing NUL included.
constexpr int line_size = 2000;

// Value of an expression of unary numbers joined by "+" and "x" (times first), limited to
// 5001; rejects the answer when an operand is empty or holds anything but strokes.
// Splits at the first sign, overwriting it, so the text is destroyed. Cost: O(length^2).
int eval(char *expr)
{
    if (char *p = std::strchr(expr, '+')) {
        *p = '\0';
        int ans = eval(expr);
        ans += eval(p + 1);
        return ans > max_n ? max_n + 1 : ans;
    }
    if (char *p = std::strchr(expr, 'x')) {
        *p = '\0';
        int ans = eval(expr);
        ans *= eval(p + 1);
        return ans > max_n ? max_n + 1 : ans;
    }
    if (*expr == '\0')
        Reject("Case %d: bad expression\n");
    for (const char *c = expr; *c; c++)
        if (*c != '|')
            Reject("Case %d: bad expression\n");
    return static_cast<int>(std::strlen(expr));
}

// Parses an answer line as "%d toothpicks: %[|+x]=%d\n" would; returns the number of
// conversions that succeeded.
int parse_answer(const char *s, number *ans, char *expr, number *n2)
{
    if (!scan_int(s, ans))
        return 0;
    skip_space(s);
    if (!scan_literal(s, "toothpicks:"))
        return 1;
    skip_space(s);
    size_t len = std::strspn(s, "|+x");
    if (len == 0)
        return 1;
    std::memcpy(expr, s, len);
    expr[len] = '\0';
    s += len;
    if (!scan_literal(s, "="))
        return 2;
    return scan_int(s, n2) ? 3 : 2;
}

// Reads the next case's n; false at the end of the input.
bool read_case(int *n)
{
    number v;
    if (!scan_int(in, &v))
        return false;
    if (v < 0 || v > max_n)
        judges_fault(in_name, case_num, "n is outside 0 to %d", max_n);
    *n = static_cast<int>(v);
    return true;
}

} // namespace

int main()
{
    Open("toothpicks");
    char line[line_size];
    char expr[line_size]; // the expression, a part of the line
    int n;
    check_input([&] { return read_case(&n); });
    while (read_case(&n)) {
        std::fprintf(tmp, "%d toothpicks: ", built_sum[n]);
        if (!read_full_line(line, sizeof line))
            Reject("Case %d: wrong output line\n");
        number ans, n2;
        if (parse_answer(line, &ans, expr, &n2) < 3)
            Reject("Case %d: wrong output line\n");
        if (n2 != n || ans != built_sum[n])
            Reject("Case %d: wrong numeric output\n");
        std::fprintf(tmp, "%s=%d\n", expr, n);
        int total = 0;
        for (int i = 0; expr[i]; i++)
            total += expr[i] == '|' ? 1 : 2;
        if (total != ans)
            Reject("Case %d: wrong number of toothpicks in expression.\n");
        if (eval(expr) != n)
            Reject("Case %d: expression evaluate to wrong answer.\n");
        case_num++;
    }
    Finish();
}
