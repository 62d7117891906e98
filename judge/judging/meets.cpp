#include "meets.h"

#include "text.h"
#include "verdict_codes.h"

namespace judge {

std::string check(const std::vector<Requirement> &requirements, const std::vector<Judged> &cases,
                  const std::map<std::string, Result> &groups)
{
    for (const Requirement &r : requirements) {
        bool met = false, any = false, said = r.message.empty();
        for (const Judged &c : cases) {
            if (!c.result.ran || (!r.tests.empty() && !glob_matches(r.tests, c.name)))
                continue;
            any = true;
            unsigned code = format_code(c.result.verdict);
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
