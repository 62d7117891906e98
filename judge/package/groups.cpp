#include "groups.h"

#include "constants.h"
#include "fault.h"
#include "files.h"
#include "keys.h"
#include "values.h"
#include "entries.h"
#include "yaml.h"

#include <algorithm>

namespace judge {

namespace {

// What a group hands down to its groups and cases.
struct Settings {
    std::vector<std::string> input, output, args;
    std::map<std::string, std::vector<std::string>> input_for;
};

// Which directory of data/ is read, and what its cases need.
enum class Part { judged, invalid_input, output_cases };

struct Reader {
    const DataRules &rules;
    TestData &data;

    // The legacy flags: a string, or a map of a validator's name and its flags, which the
    // flags of every validator take.
    void legacy_flags(const YAML::Node &node, const std::string &file, const std::string &key,
                      std::vector<std::string> &flags)
    {
        // An absent key keeps the flags inherited from the directory above.
        if (!node)
            return;
        if (node.IsMap()) {
            if (node["name"])
                string_of(node["name"], file, key + ": name");
            // A map without flags clears what was inherited, unlike an absent key.
            flags = node["flags"] ? split_flags(string_of(node["flags"], file, key + ": flags"))
                                  : std::vector<std::string>{};
            return;
        }
        flags = split_flags(string_of(node, file, key));
    }

    std::vector<std::string> args(const YAML::Node &node, const std::string &file,
                                  const std::string &key)
    {
        // A null value passes and gives an empty list below, so a key with nothing after it clears
        // the inherited arguments.
        if (!node.IsSequence() && !node.IsNull())
            fault(file + ": " + key + ": " + shown(node) + " is not a list of strings");
        std::vector<std::string> items;
        for (const YAML::Node &item : node)
            items.push_back(substitute(string_of(item, file, key), rules.constants));
        return items;
    }

    // The arguments of a 2025-09 group's settings or a case's .yaml, over what it inherits.
    void current_settings(const YAML::Node &y, const std::string &file, Settings &s)
    {
        const Words &w = *rules.words;
        if (YAML::Node v = y["args"])
            s.args = args(v, file, "args");
        if (YAML::Node v = y[w.output_args])
            s.output = args(v, file, w.output_args);
        if (YAML::Node v = y[w.input_args]) {
            // The list and the map form replace each other. If an inherited map were left in
            // place, it would hide a list given here, since input_flags_of looks at the map first.
            s.input.clear();
            s.input_for.clear();
            if (v.IsMap())
                for (const auto &entry : v) {
                    std::string name = string_of(entry.first, file, w.input_args);
                    s.input_for[name] = args(entry.second, file, w.input_args + ": " + name);
                }
            else
                s.input = args(v, file, w.input_args);
        }
    }

    // Absent keys leave what the caller put into g, such as the sum and the 100 that
    // read_test_data gives secret.
    void scoring(const YAML::Node &y, const std::string &file, Group &g)
    {
        if (YAML::Node v = y["score_aggregation"]) {
            std::string a = string_of(v, file, "score_aggregation");
            if (a != "pass-fail" && a != "sum" && a != "min")
                fault(file + ": score_aggregation '" + a + "' is none of pass-fail, sum and min");
            g.aggregation = a == "sum" ? Aggregation::sum : a == "min" ? Aggregation::min
                                                                     : Aggregation::pass_fail;
        }
        if (YAML::Node v = y["max_score"])
            g.max_score = v.IsScalar() && v.Scalar() == "unbounded"
                              ? -1 : number_of(v, file, "max_score", 0);
        if (YAML::Node v = y["require_pass"])
            g.require_pass = strings_of(v, file, "require_pass");
    }

    // The first name present wins, so the order of group_files settles which file is read when a
    // directory has both; "" means that there is none.
    std::string group_file(const std::string &dir)
    {
        for (const std::string &name : rules.words->group_files)
            if (is_regular(dir + "/" + name))
                return dir + "/" + name;
        return "";
    }

    // path is an entry of a directory read_dir checked.
    void add_case(Group &g, const std::string &path, const std::string &name, const Settings &s,
                  Part part)
    {
        check_entry_inside(rules.dir, path);
        if (!readable_file(path))
            fault(path + ": unreadable");
        std::string stem = path.substr(0, path.size() - 3);
        Test test;
        test.name = name;
        test.input = path;
        if (part != Part::invalid_input) {
            if (!readable_file(stem + ".ans"))
                fault(stem + ".ans: missing or unreadable");
            check_entry_inside(rules.dir, stem + ".ans");
            test.answer = stem + ".ans";
        }
        if (part == Part::output_cases) {
            if (!readable_file(stem + ".out"))
                fault(stem + ".out: missing or unreadable");
            check_entry_inside(rules.dir, stem + ".out");
            test.output = stem + ".out";
        }
        Settings own = s;
        if (rules.words->version == Version::current && is_regular(stem + ".yaml")) {
            check_entry_inside(rules.dir, stem + ".yaml");
            YAML::Node y = load_yaml(stem + ".yaml");
            warn_unknown_keys(y, rules.words->case_keys, stem + ".yaml");
            current_settings(y, stem + ".yaml", own);
        }
        test.input_flags = own.input;
        test.input_flags_for = own.input_for;
        test.output_flags = rules.validator_flags;
        test.output_flags.insert(test.output_flags.end(), own.output.begin(), own.output.end());
        test.args = own.args;
        std::vector<Test> &into = part == Part::judged ? data.tests
                                : part == Part::invalid_input ? data.invalid_input
                                : name.rfind("invalid_output/", 0) == 0 ? data.invalid_output
                                                                        : data.valid_output;
        if (part == Part::judged)
            g.own.push_back(into.size());
        into.push_back(std::move(test));
    }

    // Reads the directory dir, named name below data/, into the group g; a directory below
    // it that is a group of its own goes into g.groups, any other adds its cases to g.
    void read_dir(Group &g, const std::string &dir, const std::string &name, Settings s,
                  Part part, bool is_group)
    {
        check_inside(rules.dir, dir);
        const Words &w = *rules.words;
        if (is_group) {
            std::string file = group_file(dir);
            if (!file.empty()) {
                YAML::Node y = load_yaml(file);
                warn_unknown_keys(y, w.group_keys, file);
                if (w.version == Version::legacy) {
                    legacy_flags(y[w.input_args], file, w.input_args, s.input);
                    legacy_flags(y[w.output_args], file, w.output_args, s.output);
                } else {
                    current_settings(y, file, s);
                    scoring(y, file, g);
                }
            }
        }
        for (const std::string &entry : names_in(dir)) {
            std::string path = dir + "/" + entry;
            std::string below = name + "/" + entry;
            if (is_dir(path)) {
                // In 2025-09 a directory without a settings file lends its cases to g:
                // secret/a/1.in is then named secret/a/1 and counts among secret's own. Validation
                // data form no groups below their top directory.
                bool group = part == Part::judged &&
                             (w.version == Version::legacy || !group_file(path).empty());
                if (!group) {
                    read_dir(g, path, below, s, part, false);
                    continue;
                }
                Group sub;
                sub.name = below;
                // Whatever the recursion appends falls between first and end, a half-open range:
                // with 2 cases read before and 3 below, it is 2 to 5. Directories and cases are
                // taken in one pass, so the parent's own indices may have a gap where a group lies
                // between.
                sub.first = data.tests.size();
                read_dir(sub, path, below, s, part, true);
                sub.end = data.tests.size();
                g.groups.push_back(std::move(sub));
            } else if (ends_with(entry, ".in")) {
                add_case(g, path, below.substr(0, below.size() - 3), s, part);
            }
        }
    }
};

// The most score of each case of a group that sums or takes the minimum: the group's maximum
// shared out among its cases, or the whole of it; unbounded with the group.
void give_max_scores(const Group &g, std::vector<Test> &tests)
{
    // With a maximum of 100 and 4 own cases, a sum gives each case 25 and a minimum gives each
    // 100. The division is reached only inside the loop, so own is not empty there.
    for (size_t t : g.own) {
        tests[t].scored = g.aggregation != Aggregation::pass_fail;
        tests[t].max_score = g.max_score < 0 ? -1
                             : g.aggregation == Aggregation::sum ? g.max_score / (double)g.own.size()
                                                                 : g.max_score;
    }
    // Each group below shares out its own maximum; nothing of the parent's is passed down or
    // subtracted.
    for (const Group &sub : g.groups)
        give_max_scores(sub, tests);
}

} // namespace

TestData read_test_data(const DataRules &rules)
{
    TestData data;
    Reader reader{rules, data};
    // 2025-09: settings in data/ itself are every group's (as the jury tools read them).
    Settings top;
    std::string file = rules.words->version == Version::current ? reader.group_file(rules.dir + "/data") : "";
    if (!file.empty()) {
        YAML::Node y = load_yaml(file);
        warn_unknown_keys(y, rules.words->group_keys, file);
        reader.current_settings(y, file, top);
    }
    for (const char *part : {"sample", "secret"}) {
        std::string dir = rules.dir + "/data/" + part;
        if (!is_dir(dir))
            continue;
        Group g;
        g.name = part;
        // Set before read_dir, so that a settings file in secret can replace either value.
        if (g.name == "secret" && rules.scoring) {
            g.aggregation = Aggregation::sum;
            g.max_score = 100;
        }
        g.first = data.tests.size();
        reader.read_dir(g, dir, part, top, Part::judged, true);
        g.end = data.tests.size();
        data.root.groups.push_back(std::move(g));
    }
    // root.first keeps its default of 0, so the root's range spans sample and secret together.
    data.root.end = data.tests.size();
    if (rules.words->version == Version::current)
        for (const char *part : {"invalid_input", "invalid_output", "valid_output"})
            if (is_dir(rules.dir + "/data/" + part))
                reader.read_dir(data.root, rules.dir + "/data/" + part, part, top,
                                std::string(part) == "invalid_input" ? Part::invalid_input
                                                                     : Part::output_cases,
                                true);
    // Waits until the reading is over, because a share divides by the final number of a group's
    // own cases.
    if (rules.scoring)
        for (Group &g : data.root.groups)
            give_max_scores(g, data.tests);
    return data;
}

// Once a test has arguments by validator, a validator not named there gets an empty list, not
// input_flags. The result refers into test or to a static list, so it must not be used after test
// is gone.
const std::vector<std::string> &input_flags_of(const Test &test, const std::string &validator)
{
    static const std::vector<std::string> none;
    if (test.input_flags_for.empty())
        return test.input_flags;
    auto it = test.input_flags_for.find(validator);
    return it == test.input_flags_for.end() ? none : it->second;
}

} // namespace judge
