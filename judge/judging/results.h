// A submission's result per group of the test data: its verdict (the first of its test cases
// in test order that is not CORRECT!, of those that ran), its largest time, and for a scoring
// problem its score, aggregated from its cases' and groups' as the format says: pass-fail,
// the group's maximum when every case passed, else 0; sum, the sum of its children's scores;
// min, their minimum. A group whose require_pass names a group that did not pass scores 0.
#pragma once

#include "groups.h"
#include "verdict.h"

#include <map>
#include <string>
#include <vector>

namespace judge {

struct Result {
    Verdict verdict = make_verdict(Kind::correct);
    long long cpu_ms = 0;    // the largest of its runs
    double score = 0;
    bool ran = false;        // false: none of its cases ran
};

// A group's result from its children's, in test order.
Result aggregate(const std::vector<Result> &children, Aggregation aggregation, double max_score);

// The result of every group of the tree (by name; "" for data/ itself, the submission's
// whole result, whose score is secret's) from the results of the tests.
std::map<std::string, Result> group_results(const Group &root, const std::vector<Result> &tests);

} // namespace judge
