#include "expectations.h"

#include "fault.h"
#include "keys.h"
#include "text.h"
#include "words.h"
#include "yaml.h"

#include <algorithm>
#include <fnmatch.h>

namespace judge {

namespace {

// read_glob takes a map under any key outside these two lists for a test glob's requirements, so a
// key newly handled in read_requirement must be listed here too.
const std::vector<std::string> requirement_keys = {"permitted", "required", "score", "message",
                                                   "use_for_time_limit"};
// These are recognised but not read here; listing them keeps them from being taken for test globs
// or warned of.
const std::vector<std::string> submission_keys = {"language", "entrypoint", "authors",
                                                  "model_solution"};

struct Default {
    const char *directory;
    unsigned permitted, required;
};

// A mask of all_codes restricts nothing. The row for rejected requires 8 | 4 | 2 = 14, so one case
// must get something other than AC.
const Default defaults[] = {
    {"accepted", AC, all_codes},
    {"rejected", all_codes, RTE | TLE | WA},
    {"wrong_answer", AC | WA, WA},
    {"time_limit_exceeded", AC | TLE, TLE},
    {"run_time_error", AC | RTE, RTE},
    {"brute_force", AC | RTE | TLE, RTE | TLE},
};

unsigned codes_of(const YAML::Node &node, const std::string &file, const std::string &key)
{
    unsigned codes = 0;
    for (const std::string &c : strings_of(node, file, key)) {
        // No code has the value 0, so it can mark an unknown word. A list of WA and TLE gives 2 |
        // 4 = 6.
        unsigned code = c == "AC" ? AC : c == "WA" ? WA : c == "TLE" ? TLE : c == "RTE" ? RTE : 0u;
        if (!code)
            fault(file + ": " + key + ": '" + c + "' is none of AC, WA, TLE and RTE");
        codes |= code;
    }
    return codes;
}

// The requirement keys of a map over r; true when it has any.
bool read_requirement(const YAML::Node &node, const std::string &file, const std::string &where,
                      Requirement &r)
{
    // A key that is absent leaves its field of r as it was, which is how a directory's defaults
    // survive a partial amendment.
    bool any = false;
    if (YAML::Node v = node["permitted"]) {
        r.permitted = codes_of(v, file, where + ": permitted");
        any = true;
    }
    if (YAML::Node v = node["required"]) {
        r.required = codes_of(v, file, where + ": required");
        any = true;
    }
    if (YAML::Node v = node["score"]) {
        r.scored = any = true;
        // A pair is a range and a single number a range of one point: [0, 50] gives 0 to 50, while
        // 50 gives 50 to 50.
        if (v.IsSequence() && v.size() == 2) {
            r.score_low = number_of(v[0], file, where + ": score", -1e300);
            r.score_high = number_of(v[1], file, where + ": score", -1e300);
        } else {
            r.score_low = r.score_high = number_of(v, file, where + ": score", -1e300);
        }
    }
    if (YAML::Node v = node["message"]) {
        r.message = string_of(v, file, where + ": message");
        any = true;
    }
    if (YAML::Node v = node["use_for_time_limit"]) {
        std::string use = string_of(v, file, where + ": use_for_time_limit");
        // "true" leaves the bound to the permitted and required codes. Unknown words land on the
        // same value, but the check below refuses them.
        r.use = use == "lower" ? TimeLimitUse::lower : use == "upper" ? TimeLimitUse::upper
                : use == "false" ? TimeLimitUse::no : TimeLimitUse::by_default;
        if (use != "lower" && use != "upper" && use != "false" && use != "true")
            fault(file + ": " + where + ": use_for_time_limit '" + use +
                  "' is none of false, lower and upper");
        any = true;
    }
    return any;
}

// The requirements of a glob's map: its own keys over base (all cases), and a requirement per
// test glob among its other keys.
void read_glob(const YAML::Node &node, const std::string &file, const std::string &glob,
               Requirement base, std::vector<Requirement> &out)
{
    if (!node.IsMap())
        fault(file + ": " + glob + ": " + shown(node) + " is not a map");
    base.source = file + ": " + glob;
    // read_requirement stands first so that it always runs and fills base. The mask tests keep a
    // directory's defaults when its map has no requirement keys, while an unrestricted base
    // without any adds nothing.
    if (read_requirement(node, file, glob, base) || base.permitted != all_codes ||
        base.required != all_codes)
        out.push_back(base);
    for (const auto &entry : node) {
        std::string key = string_of(entry.first, file, glob);
        if (std::find(requirement_keys.begin(), requirement_keys.end(), key) != requirement_keys.end() ||
            std::find(submission_keys.begin(), submission_keys.end(), key) != submission_keys.end())
            continue;
        if (!entry.second.IsMap())
            continue; // no group's requirements: warned of as an unknown key
        // A test glob starts from an unrestricted requirement instead of base: it adds a condition
        // on its own cases and does not relax the one over all cases.
        Requirement scoped;
        scoped.source = file + ": " + glob + ": " + key;
        scoped.tests = key;
        if (read_requirement(entry.second, file, glob + ": " + key, scoped))
            out.push_back(scoped);
    }
}

// The patterns of a glob with its braces expanded.
std::vector<std::string> expand(const std::string &glob)
{
    size_t open = glob.find('{');
    if (open == std::string::npos)
        return {glob};
    // Only commas at depth 1 split the outer braces, so "{a,b{c,d}}" first gives "a" and "b{c,d}",
    // and the recursion then gives a, bc and bd.
    int depth = 0;
    size_t close = open, start = open + 1;
    std::vector<std::string> alternatives;
    for (size_t i = open; i < glob.size(); i++) {
        if (glob[i] == '{')
            depth++;
        else if (glob[i] == '}' && --depth == 0) {
            close = i;
            break;
        } else if (glob[i] == ',' && depth == 1) {
            alternatives.push_back(glob.substr(start, i - start));
            start = i + 1;
        }
    }
    // A brace that is never closed leaves close at open, and the glob is kept as it stands.
    if (close == open)
        return {glob};
    alternatives.push_back(glob.substr(start, close - start));
    std::vector<std::string> out;
    // Each recursion has one pair of braces fewer, so it ends; later pairs multiply out,
    // "{a,b}/{c,d}" giving a/c, a/d, b/c and b/d.
    for (const std::string &a : alternatives)
        for (const std::string &rest : expand(glob.substr(0, open) + a + glob.substr(close + 1)))
            out.push_back(rest);
    return out;
}

} // namespace

bool Requirement::lower_bound() const
{
    // An explicit use wins. By default, a requirement that does not permit TLE bounds from below,
    // as accepted does: 1 & 4 is 0.
    return use == TimeLimitUse::lower || (use == TimeLimitUse::by_default && !(permitted & TLE));
}

bool Requirement::upper_bound() const
{
    // The default needs TLE to be the sole required code. So brute_force, requiring RTE | TLE = 12
    // and permitting TLE, bounds neither side.
    return use == TimeLimitUse::upper || (use == TimeLimitUse::by_default && required == TLE);
}

bool glob_matches(const std::string &glob, const std::string &path)
{
    auto matches = [&](const std::string &pattern, size_t end) {
        // FNM_PATHNAME keeps * and ? from matching a slash, so a pattern covers exactly as many
        // levels as it names.
        return fnmatch(pattern.c_str(), path.substr(0, end).c_str(), FNM_PATHNAME) == 0;
    };
    for (const std::string &pattern : expand(glob)) {
        if (matches(pattern, path.size()))
            return true;
        // Each prefix that ends before a slash is a parent directory: the glob "accepted" matches
        // accepted/a.py through the prefix "accepted".
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
            if (matches(pattern, slash))
                return true;
    }
    return false;
}

std::vector<Requirement> requirements_of(const std::string &path, const YAML::Node &yaml,
                                         const std::string &file)
{
    std::string directory = path.substr(0, path.find('/'));
    Requirement base;
    base.source = "the default of " + directory + "/";
    bool has_default = false;
    for (const Default &d : defaults)
        if (directory == d.directory) {
            base.permitted = d.permitted;
            base.required = d.required;
            has_default = true;
        }
    std::vector<Requirement> out;
    bool overridden = false;
    if (yaml.IsMap())
        for (const auto &entry : yaml) {
            std::string glob = string_of(entry.first, file, "a glob");
            if (glob == directory && has_default) {
                read_glob(entry.second, file, glob, base, out);
                overridden = true;
            } else if (glob_matches(glob, path)) {
                read_glob(entry.second, file, glob, Requirement{}, out);
            }
        }
    // With no entry of its own in the map, the directory's default still applies and comes first.
    // A directory outside the table gets requirements from matching globs alone.
    if (has_default && !overridden)
        out.insert(out.begin(), base);
    return out;
}

Declared declared_of(const std::string &path, const YAML::Node &yaml, const std::string &file)
{
    Declared d;
    if (!yaml.IsMap())
        return d;
    std::string language_glob, entrypoint_glob;
    auto take = [&](const YAML::Node &node, const std::string &glob, const char *key,
                    std::string &value, std::string &given_by) {
        YAML::Node v = node[key];
        if (!v)
            return;
        std::string text = string_of(v, file, glob + ": " + key);
        if (!given_by.empty() && text != value)
            fault(file + ": " + given_by + " and " + glob + " give " + path + " two of " + key +
                  ": '" + value + "' and '" + text + "'");
        value = text;
        given_by = glob;
    };
    for (const auto &entry : yaml) {
        std::string glob = string_of(entry.first, file, "a glob");
        if (!entry.second.IsMap() || !glob_matches(glob, path))
            continue;
        take(entry.second, glob, "language", d.language, language_glob);
        take(entry.second, glob, "entrypoint", d.entrypoint, entrypoint_glob);
    }
    return d;
}

void warn_unknown_submission_keys(const YAML::Node &yaml, const std::string &file,
                                  const std::vector<std::string> &names)
{
    if (!yaml.IsMap())
        return;
    std::vector<std::string> known = requirement_keys;
    known.insert(known.end(), submission_keys.begin(), submission_keys.end());
    for (const auto &entry : yaml) {
        // An entry that is not a map has no keys to check; read_glob faults on it when its glob
        // applies to a submission.
        if (!entry.second.IsMap())
            continue;
        for (const auto &key : entry.second) {
            // A key that is not a scalar is treated as an empty name, since Scalar() has no text
            // to give for it.
            std::string k = key.first.IsScalar() ? key.first.Scalar() : "";
            if (std::find(known.begin(), known.end(), k) != known.end())
                continue;
            // Keys are matched as globs, so a group's name counts as known when it is the parent
            // of some test in names.
            bool names_tests = std::any_of(names.begin(), names.end(), [&](const std::string &n) {
                return glob_matches(k, n);
            });
            if (names_tests)
                continue;
            std::string near = closest_key(k, known);
            warn(file + ": " + entry.first.Scalar() + ": unknown key '" + k +
                 "', which names no test case or group" +
                 (near.empty() ? "" : " (did you mean '" + near + "'?)"));
        }
    }
}

std::string codes_text(unsigned codes)
{
    std::string text;
    // The order is that of this list, whatever order the codes were given in: 6 gives "WA, TLE"
    // and 0 an empty text.
    for (auto [code, name] : {std::pair{AC, "AC"}, {WA, "WA"}, {TLE, "TLE"}, {RTE, "RTE"}})
        if (codes & code)
            text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

} // namespace judge
