// The package's data checked alone (--validate).
#include "kit.h"

#include "text.h"

#include <cstdio>

namespace judge {

// --validate: the package's data without its submissions: each .in of the tests against
// every input validator and each .ans against the output validator (as the team's output,
// which it must accept), then the validation data of data/invalid_input (rejected by some
// input validator), invalid_output (rejected) and valid_output (accepted); a row a check.
int Kit::validate_data(Pool &pool)
{
    take_validators(pool);
    int checked = 0, wrong = 0;
    auto row = [&](const std::string &file, const std::string &what, bool ok, const std::string &message) {
        checked++;
        wrong += !ok;
        std::printf("%-32s %s%s%s %s%s\n", visible(file).c_str(), ok ? colours.green : colours.red,
                    ok ? "OK    " : "FAILED", colours.plain, what.c_str(),
                    message.empty() ? "" : (": " + message).c_str());
        std::fflush(stdout);
    };
    std::string message;
    for (size_t t = 0; t < package.tests.size(); t++) {
        if (!selected[t])
            continue;
        const Test &test = package.tests[t];
        for (const Prepared &v : input_validators) {
            bool accepted = judging->input_accepted(v, v.name, test, true, message);
            row(test.name + ".in", "accepted by the input validator " + visible(v.name.substr(v.name.rfind('/') + 1)), accepted,
                accepted ? "" : message);
        }
        if (!package.interactive && !test.answer.empty()) {
            Test answer = test;
            answer.output = test.answer;
            row(test.name + ".ans", "accepted by the output validator", judging->output_accepted(answer), "");
        }
    }
    for (const Test &t : package.invalid_input) {
        bool rejected = false;
        for (const Prepared &v : input_validators)
            rejected = rejected || !judging->input_accepted(v, v.name, t, false, message);
        row(t.name + ".in", "rejected by an input validator", rejected, "");
    }
    for (const std::vector<Test> *cases : {&package.invalid_output, &package.valid_output})
        for (const Test &t : package.interactive ? std::vector<Test>{} : *cases) {
            bool valid = cases == &package.valid_output;
            row(t.name + ".out", valid ? "accepted by the output validator" : "rejected by the output validator",
                judging->output_accepted(t) == valid, "");
        }
    std::printf("%d checked, %d failed\n", checked, wrong);
    return wrong ? 1 : 0;
}

} // namespace judge
