/*
 * Decides what a package expects of each submission and compares that with what its runs gave. A
 * submission's role says whether its runs feed the time limit; the slowest such run is turned into
 * a limit, and outcomes measured under a looser one are then held to it. The final comparison
 * aggregates results by group. Outcomes are matched to the package's tests by index, so both must
 * keep the same order.
 */
#include "expected.h"


#include <algorithm>
#include <cmath>

namespace judge {

Role role_of(const Package &p, const Program &s)
{
    Role r;
    // Legacy goes by directory name alone and never looks at requirements; otherwise one bounding
    // requirement is enough to set a flag.
    if (p.words->version == Version::legacy) {
        if (s.kind == "partially_accepted")
            r.skipped = "scoring is not judged";
        else if (expected_text(s.kind).empty())
            r.ignored = "not a verdict directory";
        r.lower = s.kind == "accepted";
        r.upper = s.kind == "time_limit_exceeded";
        return r;
    }
    for (const Requirement &q : s.requirements) {
        r.lower = r.lower || q.lower_bound();
        r.upper = r.upper || q.upper_bound();
    }
    return r;
}

bool judged_in_full(const Package &p)
{
    return p.words->version != Version::legacy;
}

long long slowest_bounding(const Package &p, const Program &s, const std::vector<Outcome> &outcomes)
{
    long long slowest = 0;
    for (size_t t = 0; t < outcomes.size() && t < p.tests.size(); t++) {
        // An empty pattern covers every case; a legacy submission bounds on all of them.
        bool bounds = p.words->version == Version::legacy;
        for (const Requirement &q : s.requirements)
            bounds = bounds || (q.lower_bound() && (q.tests.empty() || glob_matches(q.tests, p.tests[t].name)));
        if (bounds && outcomes[t].ran)
            slowest = std::max(slowest, outcomes[t].cpu_ms);
    }
    return slowest;
}

double inferred_time_limit(const Package &p, long long slowest_ms)
{
    double wanted = (double)slowest_ms / 1000 * p.time_multiplier;
    if (p.words->version == Version::legacy)
        return std::max(1.0, std::ceil(wanted));
    // At 1200 ms, multiplier 2 and resolution 1.0, 2.4 becomes 3 steps. The 1e-9 keeps a rounding
    // error such as 3.0000000001 from costing a fourth step.
    double steps = std::max(1.0, std::ceil(wanted / p.time_resolution - 1e-9));
    return steps * p.time_resolution;
}

void hold_to_limit(std::vector<Outcome> &outcomes, double time_limit)
{
    // Exactly 1000 ms under a 1.0 s limit stands; 1001 ms does not. A memory verdict is kept.
    for (Outcome &out : outcomes)
        if (out.ran && out.cpu_ms > time_limit * 1000 && out.verdict.kind != Kind::memory_limit)
            out.verdict = make_verdict(Kind::time_limit);
}

std::vector<Result> results_of(const std::vector<Outcome> &outcomes)
{
    std::vector<Result> results;
    for (const Outcome &out : outcomes) {
        Result r;
        // A case that did not run is entered as correct, with ran left false to tell it apart.
        r.verdict = out.ran ? out.verdict : make_verdict(Kind::correct);
        r.cpu_ms = out.cpu_ms;
        r.score = out.score;
        r.ran = out.ran;
        results.push_back(r);
    }
    return results;
}

Held hold(const Package &p, const Program &s, bool compiled, const std::vector<Outcome> &outcomes)
{
    Held h;
    std::vector<Result> results = results_of(outcomes);
    results.resize(p.tests.size()); // the cases a compile error left unrun
    std::map<std::string, Result> groups = group_results(p.groups, results);
    h.whole = groups[p.groups.name];
    if (!compiled)
        h.whole.verdict = make_verdict(Kind::compile_error);
    if (p.words->version == Version::legacy) {
        h.ok = as_expected(s.kind, h.whole.verdict);
        h.expected = expected_text(s.kind);
        return h;
    }
    if (!compiled) {
        // A compile error passes here only if nothing was required of the submission.
        h.ok = s.requirements.empty();
        h.expected = "no compile error";
        return h;
    }
    std::vector<Judged> cases;
    for (size_t t = 0; t < outcomes.size() && t < p.tests.size(); t++)
        cases.push_back({p.tests[t].name, results_of({outcomes[t]})[0],
                         outcomes[t].judge_message});
    // The text check returns names the failed expectation; empty means all were met.
    h.expected = check(s.requirements, cases, groups);
    h.ok = h.expected.empty();
    return h;
}

} // namespace judge
