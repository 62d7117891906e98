/*
 * Holds a submission's judged cases and group scores against its requirements, one requirement at
 * a time. Each verdict becomes a code that is tested with bitwise and against the permitted and
 * required masks. The first failure found ends the check and is returned as text, so later
 * requirements go unexamined.
 */
#include "meets.h"

#include <cstdio>

namespace judge {

namespace {

std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

unsigned code_of(const Verdict &v)
{
    switch (v.kind) {
    case Kind::correct:
        return AC;
    case Kind::rejected:
    case Kind::no_answer:
        return WA;
    case Kind::time_limit:
        return TLE;
    case Kind::run_error:
    case Kind::memory_limit:
    case Kind::output_limit:
        return RTE;
    // A code of 0 shares no bit with a mask, so check() refuses such a verdict whatever is
    // permitted and prints the verdict's own text.
    default:
        return 0;
    }
}

std::string check(const std::vector<Requirement> &requirements, const std::vector<Judged> &cases,
                  const std::map<std::string, Result> &groups)
{
    for (const Requirement &r : requirements) {
        // An empty message counts as already said. any keeps a requirement that no run case
        // matched from failing for want of a required code.
        bool met = false, any = false, said = r.message.empty();
        for (const Judged &c : cases) {
            if (!c.result.ran || (!r.tests.empty() && !glob_matches(r.tests, c.name)))
                continue;
            any = true;
            unsigned code = code_of(c.result.verdict);
            if (!(code & r.permitted))
                return r.source + ": " + c.name + " got " + (code ? codes_text(code) : c.result.verdict.text) +
                       ", permitted " + codes_text(r.permitted);
            met = met || (code & r.required);
            said = said || c.message.find(r.message) != std::string::npos;
        }
        if (any && !met)
            return r.source + ": no test case got any of " + codes_text(r.required);
        if (!said)
            return r.source + ": no judge message holds '" + r.message + "'";
        if (r.scored) {
            // Here tests is an exact group name, not a pattern; an absent group scores 0.
            auto g = groups.find(r.tests);
            double score = g == groups.end() ? 0 : g->second.score;
            if (score < r.score_low - 1e-9 || score > r.score_high + 1e-9)
                return r.source + ": score " + number(score) + ", expected " +
                       (r.score_low == r.score_high ? number(r.score_low)
                                                    : "from " + number(r.score_low) + " to " + number(r.score_high));
        }
    }
    return "";
}

} // namespace judge
