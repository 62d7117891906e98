/*
 * Writes the results as one JSON document by nesting three builders: results_json holds the limits
 * and the list of solutions, solution_json one solution, test_json one test. Keys come out in the
 * order they are assigned, because the type is ordered_json. Values that do not apply become null,
 * mostly through text_or_null, so in a solution or test every key is present; only
 * slowest_accepted and counts are left out when they have no meaning.
 */
#include "report_json.h"

#include <nlohmann/json.hpp>

namespace judge {

namespace {

using Json = nlohmann::ordered_json;

Json text_or_null(const std::string &text)
{
    return text.empty() ? Json(nullptr) : Json(text);
}

Json test_json(const TestResult &t)
{
    Json j;
    j["name"] = t.name;
    j["group"] = t.group;
    j["ran"] = t.ran;
    // A test that did not run still holds the default kind, correct, so without this check it
    // would be given the code AC.
    j["verdict"] = t.ran ? Json(t.verdict) : Json(nullptr);
    j["code"] = t.ran ? Json(verdict_code(t.kind)) : Json(nullptr);
    j["cpu_ms"] = t.cpu_ms;
    j["wall_ms"] = t.wall_ms;
    j["memory_bytes"] = t.peak_bytes;
    j["message"] = text_or_null(t.message);
    j["stderr"] = text_or_null(t.stderr_head);
    j["within_margin"] = t.within_margin;
    return j;
}

Json solution_json(const SolutionResult &s)
{
    Json j;
    j["name"] = s.name;
    j["directory"] = text_or_null(s.directory);
    j["expected"] = text_or_null(s.expected);
    j["skipped"] = text_or_null(s.skipped);
    bool judged = s.skipped.empty();
    j["verdict"] = judged ? Json(s.verdict) : Json(nullptr);
    j["code"] = judged ? Json(verdict_code(s.kind)) : Json(nullptr);
    j["as_expected"] = judged ? Json(s.as_expected) : Json(nullptr);
    int at = deciding_test(s);
    // The name is written rather than the index; -1, when no test ran, must be caught before it is
    // used as an index.
    j["deciding_test"] = at < 0 ? Json(nullptr) : Json(s.tests[(size_t)at].name);
    j["compile_log"] = text_or_null(s.compile_log);
    // Set explicitly so that a solution without tests gives [] and not null.
    j["tests"] = Json::array();
    for (const TestResult &t : s.tests)
        j["tests"].push_back(test_json(t));
    return j;
}

} // namespace

std::string results_json(const Results &r)
{
    Json j;
    j["format"] = "judging-kit results 1";
    j["problem"] = r.problem;
    j["mode"] = r.submissions_mode ? "submissions" : "solutions";
    Json time;
    time["seconds"] = r.time.seconds;
    time["source"] = r.time.source;
    time["time_multiplier"] = r.time.multiplier;
    time["time_safety_margin"] = r.time.safety_margin;
    time["time_limit_exceeded_seconds"] = r.time.tle_seconds;
    if (r.time.source == "inferred")
        time["slowest_accepted"] = {{"cpu_ms", r.time.slowest_ms},
                                    {"submission", text_or_null(r.time.slowest_solution)},
                                    {"test", text_or_null(r.time.slowest_test)}};
    j["limits"] = {{"time", time}, {"memory_mb", r.memory_mb}, {"output_mb", r.output_mb}};
    j["solutions"] = Json::array();
    for (const SolutionResult &s : r.solutions)
        j["solutions"].push_back(solution_json(s));
    if (r.submissions_mode)
        j["counts"] = {{"passed", r.passed}, {"failed", r.failed}, {"skipped", r.skipped}};
    // Messages and standard error may hold bytes that are not UTF-8. With the replace handler dump
    // writes U+FFFD for them; its default is to throw, which would lose the whole report.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace judge
