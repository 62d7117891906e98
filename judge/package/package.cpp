#include "package.h"

#include "fault.h"
#include "files.h"
#include "text.h"
#include "keys.h"
#include "entries.h"
#include "values.h"
#include "yaml.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace judge {

namespace {

std::vector<Program> programs_in(const Package &p, const std::string &dir, const std::string &kind)
{
    std::vector<Program> programs;
    if (!is_dir(dir))
        return programs;
    for (const std::string &name : names_in(dir)) {
        check_tree_inside(p.dir, dir + "/" + name);
        programs.push_back(Program{name, dir + "/" + name, kind, {}, {}});
    }
    return programs;
}

// problem.yaml's limits, a map, its unknown keys warned of, its memory and output read
// (both versions have them); a null node where there are none.
YAML::Node read_limits(Package &p, const YAML::Node &y, const std::string &file)
{
    YAML::Node limits = y["limits"];
    if (!limits)
        return limits;
    if (!limits.IsMap())
        fault(file + ": limits: " + shown(limits) + " is not a map");
    warn_unknown_keys(limits, p.words->limits_keys, file + ": limits");
    for (const char *key : {"memory", "output"}) {
        YAML::Node v = limits[key];
        if (!v)
            continue;
        long long &mb = key[0] == 'm' ? p.memory_mb : p.output_mb;
        if (!v.IsScalar() || !parse_megabytes(v.Scalar(), mb))
            fault(file + ": limits: " + key + " '" + shown(v) +
                  "' is not a positive whole number of megabytes, at most 1048576");
    }
    return limits;
}

void read_legacy(Package &p, const YAML::Node &y, const std::string &file)
{
    if (YAML::Node v = y["validation"]) {
        p.validation = string_of(v, file, "validation");
        std::vector<std::string> words = split_flags(p.validation);
        bool custom = !words.empty() && words[0] == "custom";
        p.interactive = custom && words.size() == 2 && words[1] == "interactive";
        if (!((words.size() == 1 && (custom || words[0] == "default")) || p.interactive))
            fault(file + ": validation '" + p.validation +
                  "' is not supported (default, custom or custom interactive)");
        p.validation = words[0];
    }
    if (YAML::Node v = y["validator_flags"])
        p.validator_flags = split_flags(string_of(v, file, "validator_flags"));
    YAML::Node limits = read_limits(p, y, file);
    if (!limits)
        return;
    for (const char *key : {"time_multiplier", "time_safety_margin"}) {
        YAML::Node v = limits[key];
        if (!v)
            continue;
        double &factor = key[5] == 'm' ? p.time_multiplier : p.time_safety_margin;
        if (!v.IsScalar() || !parse_positive(v.Scalar(), factor))
            fault(file + ": limits: " + key + " '" + shown(v) + "' is not a positive number");
    }
}

// type: one of the format's types, or several (a list, or words in one string), of which
// scoring and pass-fail exclude each other, and submit-answer both multi-pass and interactive.
void read_type(Package &p, const YAML::Node &v, const std::string &file)
{
    std::vector<std::string> types;
    // Splitting each item makes the list [scoring, interactive] and the string "scoring
    // interactive" equal. A type given twice does no harm, as has asks only for a count above 0.
    for (const std::string &item : strings_of(v, file, "type"))
        for (const std::string &word : split_flags(item))
            types.push_back(word);
    auto has = [&](const char *t) { return std::count(types.begin(), types.end(), t) > 0; };
    for (const std::string &t : types)
        if (t != "pass-fail" && t != "scoring" && t != "multi-pass" && t != "interactive" &&
            t != "submit-answer")
            fault(file + ": type '" + t +
                  "' is none of pass-fail, scoring, multi-pass, interactive and submit-answer");
    if (has("pass-fail") && has("scoring"))
        fault(file + ": type: pass-fail and scoring exclude each other");
    if (has("submit-answer") && (has("multi-pass") || has("interactive")))
        fault(file + ": type: submit-answer excludes multi-pass and interactive");
    // pass-fail sets no flag of its own: it is the state in which scoring is false.
    p.scoring = has("scoring");
    p.interactive = has("interactive");
    p.multi_pass = has("multi-pass");
    p.submit_answer = has("submit-answer");
}

void read_current(Package &p, const YAML::Node &y, const std::string &file)
{
    if (YAML::Node v = y["type"])
        read_type(p, v, file);
    p.time_multiplier = p.words->time_multiplier;
    p.time_safety_margin = p.words->time_safety_margin;
    if (YAML::Node v = y["languages"]) {
        p.languages = strings_of(v, file, "languages");
        if (p.languages == std::vector<std::string>{"all"})
            p.languages.clear();
    }
    if (YAML::Node v = y["allow_file_writing"])
        p.allow_writing_files = bool_of(v, file, "allow_file_writing");
    p.constants = read_constants(y["constants"], file);
    YAML::Node limits = read_limits(p, y, file);
    if (!limits)
        return;
    if (YAML::Node v = limits["time_limit"]) {
        p.time_limit = number_of(v, file, "limits: time_limit", 0);
        if (p.time_limit <= 0 || p.time_limit > 86400)
            fault(file + ": limits: time_limit '" + shown(v) +
                  "' is not a positive number of seconds, at most 86400");
    }
    if (YAML::Node v = limits["time_resolution"]) {
        p.time_resolution = number_of(v, file, "limits: time_resolution", 0);
        if (p.time_resolution <= 0)
            fault(file + ": limits: time_resolution '" + shown(v) + "' is not positive");
    }
    if (YAML::Node m = limits["time_multipliers"]) {
        warn_unknown_keys(m, {"ac_to_time_limit", "time_limit_to_tle"},
                          file + ": limits: time_multipliers");
        if (YAML::Node v = m["ac_to_time_limit"])
            p.time_multiplier = number_of(v, file, "limits: time_multipliers: ac_to_time_limit", 1);
        if (YAML::Node v = m["time_limit_to_tle"])
            p.time_safety_margin = number_of(v, file, "limits: time_multipliers: time_limit_to_tle", 1);
    }
    if (YAML::Node v = limits["validation_passes"])
        p.validation_passes = (int)number_of(v, file, "limits: validation_passes", 2);
    // Whole numbers > 0, as the format has them, and at most what no machine gives.
    auto whole = [&](const char *key, double most) {
        YAML::Node v = limits[key];
        if (!v)
            return 0.0;
        double n = number_of(v, file, std::string("limits: ") + key, 1);
        if (n != std::floor(n) || n > most)
            fault(file + ": limits: " + key + " '" + shown(v) +
                  "' is not a positive whole number, at most " + std::to_string((long long)most));
        return n;
    };
    p.code_kb = (long long)whole("code", 1 << 30);
    Guarantees &g = p.guarantees;
    g.compilation_seconds = whole("compilation_time", 604800);
    g.validation_seconds = whole("validation_time", 604800);
    g.compilation_mb = (long long)whole("compilation_memory", 1 << 20);
    g.validation_mb = (long long)whole("validation_memory", 1 << 20);
    g.validation_output_mb = (long long)whole("validation_output", 1 << 20);
}

// An absent version gives "", which words_for takes as legacy.
std::string read_version(const YAML::Node &y, const std::string &file)
{
    YAML::Node v = y["problem_format_version"];
    return v ? string_of(v, file, "problem_format_version") : "";
}

} // namespace

Package read_package(const std::string &dir)
{
    Package p;
    p.dir = real_path(dir);
    if (p.dir.empty() || !is_dir(p.dir))
        fault(dir + ": cannot enter the package directory");
    p.base = p.dir.substr(p.dir.rfind('/') + 1);
    std::string file = p.dir + "/problem.yaml";
    if (access(file.c_str(), R_OK) != 0)
        fault(file + ": missing or unreadable: not a problem package");
    if (!is_dir(p.dir + "/data") || access((p.dir + "/data").c_str(), R_OK | X_OK) != 0)
        fault(p.dir + "/data: missing or unreadable: the package has no tests");
    YAML::Node y = load_yaml(file);
    p.words = &words_for(read_version(y, file), file);
    warn_unknown_keys(y, p.words->problem_keys, file);
    bool legacy = p.words->version == Version::legacy;
    if (legacy)
        read_legacy(p, y, file);
    else
        read_current(p, y, file);

    std::string timelimit = p.dir + "/.timelimit";
    if (legacy && is_regular(timelimit)) {
        FILE *f = std::fopen(timelimit.c_str(), "r");
        char word[64] = "";
        if (!f || std::fscanf(f, "%63s", word) != 1)
            word[0] = '\0';
        if (f)
            std::fclose(f);
        if (!parse_seconds(word, p.time_limit))
            fault(timelimit + ": '" + word + "' is not a positive number of seconds, at most 86400");
    }

    // judge's own file, which judging systems ignore: the convention of the SOLUTIONs given.
    std::string own = p.dir + "/judge.yaml";
    if (is_regular(own)) {
        const YAML::Node j = load_yaml(own);
        warn_unknown_keys(j, {"convention"}, own);
        if (const YAML::Node v = j["convention"]) {
            std::string convention = string_of(v, own, "convention");
            if (convention != "file" && convention != "stdio")
                fault(own + ": convention '" + convention + "' is neither file nor stdio");
            p.file_convention = convention == "file";
        }
    }

    DataRules rules;
    rules.dir = p.dir;
    rules.words = p.words;
    rules.validator_flags = p.validator_flags;
    rules.constants = p.constants;
    rules.scoring = p.scoring;
    TestData data = read_test_data(rules);
    p.groups = std::move(data.root);
    p.tests = std::move(data.tests);
    p.invalid_input = std::move(data.invalid_input);
    p.invalid_output = std::move(data.invalid_output);
    p.valid_output = std::move(data.valid_output);
    if (p.tests.empty())
        fault(p.dir + "/data: no tests in data/sample or data/secret");

    std::string outputs = p.dir + "/" + p.words->output_validators;
    if (legacy) {
        p.output_validators = programs_in(p, outputs, "");
    } else if (is_dir(outputs)) {
        check_tree_inside(p.dir, outputs);
        p.output_validators = {Program{p.words->output_validators, outputs, "", {}, {}}};
        p.validation = "custom";
    }
    p.input_validators = programs_in(p, p.dir + "/input_validators", "");
    if (!legacy && is_dir(p.dir + "/static_validator"))
        warn(p.dir + "/static_validator/: skipped: judge runs no static validator");
    if (p.validation == "custom" && p.output_validators.empty())
        fault(outputs + ": no validator for validation: custom");
    if (!legacy && p.interactive && p.validation != "custom")
        fault(outputs + ": missing: an interactive problem needs its output validator");

    std::string submissions = p.dir + "/submissions";
    std::string expectations = submissions + "/submissions.yaml";
    YAML::Node yaml;
    if (!legacy && is_regular(expectations)) {
        yaml = load_yaml(expectations);
        std::vector<std::string> names;
        for (const Test &t : p.tests)
            names.push_back(t.name);
        warn_unknown_submission_keys(yaml, expectations, names);
    }
    if (is_dir(submissions))
        for (const std::string &kind : names_in(submissions)) {
            if (!is_dir(submissions + "/" + kind))
                continue;
            for (Program &s : programs_in(p, submissions + "/" + kind, kind)) {
                if (!legacy) {
                    s.requirements = requirements_of(kind + "/" + s.name, yaml, expectations);
                    s.declared = declared_of(kind + "/" + s.name, yaml, expectations);
                }
                p.submissions.push_back(std::move(s));
            }
        }
    return p;
}

} // namespace judge
