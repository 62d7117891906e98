// The results of a group from its children's, as a table: the verdict (the first that is not
// CORRECT!, of those that ran), the largest time, and the score of each aggregation; then the
// whole tree: a group that requires another to pass, and the submission's score as secret's.
#include "results.h"

#include <gtest/gtest.h>

using namespace judge;

namespace {

// Builds one child's result by hand. Only a rejection carries a text; the other kinds get an empty
// one. A child with ran false keeps its kind, time and score, so a row can show that aggregate
// passes over them.
Result child(Kind kind, long long ms, double score, bool ran = true)
{
    Result r;
    r.verdict = make_verdict(kind, kind == Kind::rejected ? "WRONG ANSWER" : "");
    r.cpu_ms = ms;
    r.score = score;
    r.ran = ran;
    return r;
}

// The last three fields are what aggregate must return for the children, aggregation and maximum
// before them.
struct Row {
    const char *what;
    std::vector<Result> children;
    Aggregation aggregation;
    double max_score;
    Kind verdict;
    long long cpu_ms;
    double score;
};

const Kind ac = Kind::correct, wa = Kind::rejected, tle = Kind::time_limit, rte = Kind::run_error;
const Aggregation pass_fail = Aggregation::pass_fail, sum = Aggregation::sum, min = Aggregation::min;

// The verdict and the time may come from different children: in the third row the kind is that of
// the second child, while the 3 ms are the third's.
const Row rows[] = {
    {"all accepted: pass-fail gives the maximum", {child(ac, 10, 0), child(ac, 30, 0)}, pass_fail, 30, ac, 30, 30},
    {"one rejection: pass-fail gives 0", {child(ac, 10, 0), child(wa, 5, 0)}, pass_fail, 30, wa, 10, 0},
    {"the first failure in test order names the verdict", {child(ac, 1, 0), child(tle, 2, 0), child(wa, 3, 0)}, pass_fail, 0, tle, 3, 0},
    {"unbounded pass-fail scores nothing", {child(ac, 1, 0)}, pass_fail, -1, ac, 1, 0},
    {"sum adds the accepted cases' scores", {child(ac, 1, 10), child(ac, 1, 15)}, sum, 50, ac, 1, 25},
    {"a failed case scores 0 in a sum, whatever it reported", {child(ac, 1, 10), child(rte, 9, 15)}, sum, 50, rte, 9, 10},
    {"min takes the least", {child(ac, 1, 7), child(ac, 1, 3), child(ac, 1, 5)}, min, 10, ac, 1, 3},
    {"a failed case makes min 0", {child(ac, 1, 7), child(wa, 1, 7)}, min, 10, wa, 1, 0},
    {"cases not run count for nothing but the score", {child(ac, 4, 6), child(wa, 99, 6, false)}, sum, 12, ac, 4, 6},
    {"no case ran: no verdict, no score", {child(wa, 5, 0, false)}, pass_fail, 10, ac, 0, 0},
};

TEST(Aggregation, Table)
{
    for (const Row &row : rows) {
        Result r = aggregate(row.children, row.aggregation, row.max_score);
        EXPECT_EQ(r.verdict.kind, row.verdict) << row.what;
        EXPECT_EQ(r.cpu_ms, row.cpu_ms) << row.what;
        EXPECT_DOUBLE_EQ(r.score, row.score) << row.what;
    }
}

// data/: sample (one case), secret (sum, 100) of group1 (pass-fail, 40) and group2 (min, 60,
// requiring group1), two cases each.
Group tree()
{
    // After the name, aggregation and maximum come the groups it requires, its subgroups, the
    // indexes of its own cases, and the range of tests it spans, end excluded: group1 holds cases
    // 1 and 2, so its range is 1 to 3.
    Group sample{"sample", pass_fail, -1, {}, {}, {0}, 0, 1};
    Group g1{"secret/group1", pass_fail, 40, {}, {}, {1, 2}, 1, 3};
    Group g2{"secret/group2", min, 60, {"secret/group1"}, {}, {3, 4}, 3, 5};
    // Holds no case of its own; its range 1 to 5 covers both subgroups' cases.
    Group secret{"secret", sum, 100, {}, {g1, g2}, {}, 1, 5};
    return Group{"", pass_fail, -1, {}, {sample, secret}, {}, 0, 5};
}

TEST(Aggregation, Tree)
{
    // The positions are the case indexes used in tree(): 0 is the sample's, 1 and 2 group1's, 3
    // and 4 group2's. So group1 gets its 40, group2 the lesser of 30 and 60, and secret 40 + 30 =
    // 70.
    std::vector<Result> tests = {child(wa, 1, 0), child(ac, 2, 0), child(ac, 3, 0),
                                 child(ac, 4, 30), child(ac, 5, 60)};
    std::map<std::string, Result> r = group_results(tree(), tests);
    EXPECT_EQ(r["sample"].verdict.kind, wa);
    EXPECT_DOUBLE_EQ(r["secret/group1"].score, 40);
    EXPECT_DOUBLE_EQ(r["secret/group2"].score, 30);
    EXPECT_DOUBLE_EQ(r["secret"].score, 70);
    EXPECT_DOUBLE_EQ(r[""].score, 70) << "the submission's score is secret's, not sample's";
    EXPECT_EQ(r[""].verdict.kind, wa) << "the sample's rejection comes first";
    EXPECT_EQ(r[""].cpu_ms, 5);

    // Case 2 belongs to group1. Group2's own cases stay accepted with a least score of 30, so its
    // 0 below can come only from the group it requires.
    tests[2] = child(tle, 9, 0);
    r = group_results(tree(), tests);
    EXPECT_DOUBLE_EQ(r["secret/group1"].score, 0);
    EXPECT_DOUBLE_EQ(r["secret/group2"].score, 0) << "group1, which it requires, failed";
    EXPECT_EQ(r["secret"].verdict.kind, tle);
}

} // namespace
