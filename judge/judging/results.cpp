/*
 * Walks the group tree bottom-up and leaves one result per group name in a shared map. collect()
 * finishes each subgroup before its parent, because the parent reads the subgroup's entry back
 * from that map as one of its children. aggregate() folds the children into one verdict, time and
 * score; require_pass and the root's override change only the score, and only afterwards.
 */
#include "results.h"

#include <algorithm>

namespace judge {

namespace {

void collect(const Group &g, const std::vector<Result> &tests, std::map<std::string, Result> &out)
{
    // Its own cases and its groups, merged in test order.
    std::vector<std::pair<size_t, Result>> children;
    for (size_t t : g.own)
        children.push_back({t, tests[t]});
    for (const Group &sub : g.groups) {
        collect(sub, tests, out);
        children.push_back({sub.first, out[sub.name]});
    }
    // The verdict kept is the first failure met, so cases and subgroups must be interleaved by
    // test index before aggregating.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Result> in_order;
    for (auto &child : children)
        in_order.push_back(child.second);
    Result r = aggregate(in_order, g.aggregation, g.max_score);
    // Looks only at groups already in out, so a required group must have been collected earlier;
    // one that is absent counts as not passed.
    for (const std::string &required : g.require_pass) {
        auto it = out.find(required);
        if (it == out.end() || it->second.verdict.kind != Kind::correct)
            r.score = 0;
    }
    out[g.name] = r;
}

} // namespace

Result aggregate(const std::vector<Result> &children, Aggregation aggregation, double max_score)
{
    Result r;
    bool passed = true;
    for (const Result &c : children) {
        if (!c.ran)
            continue;
        r.ran = true;
        r.cpu_ms = std::max(r.cpu_ms, c.cpu_ms);
        if (c.verdict.kind != Kind::correct) {
            passed = false;
            if (r.verdict.kind == Kind::correct)
                r.verdict = c.verdict;
        }
    }
    if (aggregation == Aggregation::pass_fail) {
        // When nothing ran, passed is still true, hence the separate test of r.ran.
        r.score = passed && r.ran && max_score > 0 ? max_score : 0;
        return r;
    }
    bool first = true;
    // Unrun and failed children count as 0: scores 5, failed, 7 give sum 12 and min 0. first keeps
    // the initial 0 of r.score from posing as a minimum.
    for (const Result &c : children) {
        double score = c.ran && c.verdict.kind == Kind::correct ? c.score : 0;
        r.score = aggregation == Aggregation::sum ? r.score + score
                  : first                         ? score
                                                  : std::min(r.score, score);
        first = false;
    }
    return r;
}

std::map<std::string, Result> group_results(const Group &root, const std::vector<Result> &tests)
{
    std::map<std::string, Result> out;
    collect(root, tests, out);
    // The submission's score is secret's; sample scores nothing.
    auto secret = out.find("secret");
    out[root.name].score = secret == out.end() ? 0 : secret->second.score;
    return out;
}

} // namespace judge
