#include "package.h"

#include "fault.h"
#include "files.h"
#include "paths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

namespace judge {

namespace {

// The names in dir, without those the format ignores (beginning with '.' or '-'), in
// byte order.
std::vector<std::string> names_in(const std::string &dir)
{
    std::vector<std::string> names;
    DIR *d = opendir(dir.c_str());
    if (!d)
        fault(dir + ": cannot be read: " + std::strerror(errno));
    while (dirent *e = readdir(d))
        if (e->d_name[0] != '.' && e->d_name[0] != '-')
            names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

bool ends_with(const std::string &s, const std::string &tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A path of the package, checked to lead (through any link) to somewhere inside it.
void check_inside(const Package &p, const std::string &path)
{
    char *real = realpath(path.c_str(), nullptr);
    if (!real)
        return; // missing: the caller says so
    std::string target = real;
    std::free(real);
    if (!is_below(target, p.dir))
        fault(path + ": a link that leads outside the package (to " + target + ")");
}

// A program's file or directory, and every link below it, checked as check_inside does (links
// to directories are checked, not followed).
void check_tree_inside(const Package &p, const std::string &path)
{
    check_inside(p, path);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    DIR *d = opendir(path.c_str());
    if (!d)
        fault(path + ": cannot be read: " + std::strerror(errno));
    std::vector<std::string> names;
    while (dirent *e = readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.push_back(e->d_name);
    closedir(d);
    for (const std::string &name : names)
        check_tree_inside(p, path + "/" + name);
}

YAML::Node load_yaml(const std::string &path)
{
    try {
        YAML::Node node = YAML::LoadFile(path);
        if (!node.IsNull() && !node.IsMap())
            fault(path + ": not a map of keys");
        return node;
    } catch (const YAML::Exception &e) {
        fault(path + ": not valid YAML: " + e.what());
    }
}

std::string shown(const YAML::Node &node)
{
    if (node.IsScalar())
        return node.Scalar();
    return node.IsMap() ? "a map" : node.IsSequence() ? "a list" : "nothing";
}

// A string value of key; fails naming the key when it is not one.
std::string string_of(const YAML::Node &node, const std::string &file, const std::string &key)
{
    if (!node.IsScalar())
        fault(file + ": " + key + ": " + shown(node) + " is not a string");
    return node.Scalar();
}

bool parse_positive(const std::string &text, double &value)
{
    char *end;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && value > 0 && value < 1e6;
}

// Flags of testdata.yaml: a string, or a map of a validator's name and its flags.
void read_flags(const YAML::Node &node, const std::string &file, const std::string &key,
                std::vector<std::string> &flags, std::string &only)
{
    if (!node)
        return;
    if (node.IsMap()) {
        only = node["name"] ? string_of(node["name"], file, key + ": name") : "";
        flags = node["flags"] ? split_flags(string_of(node["flags"], file, key + ": flags"))
                              : std::vector<std::string>{};
        return;
    }
    flags = split_flags(string_of(node, file, key));
    only.clear();
}

struct GroupFlags {
    std::vector<std::string> input, output;
    std::string input_only, output_only;
};

void read_group(Package &p, const std::string &dir, const std::string &name, GroupFlags flags)
{
    check_inside(p, dir);
    std::string testdata = dir + "/testdata.yaml";
    if (is_regular(testdata)) {
        YAML::Node t = load_yaml(testdata);
        read_flags(t["input_validator_flags"], testdata, "input_validator_flags", flags.input,
                   flags.input_only);
        read_flags(t["output_validator_flags"], testdata, "output_validator_flags",
                   flags.output, flags.output_only);
    }
    for (const std::string &entry : names_in(dir)) {
        std::string path = dir + "/" + entry;
        if (is_dir(path)) {
            read_group(p, path, name + "/" + entry, flags);
            continue;
        }
        if (!ends_with(entry, ".in"))
            continue;
        check_inside(p, path);
        if (access(path.c_str(), R_OK) != 0 || !is_regular(path))
            fault(path + ": unreadable");
        std::string stem = path.substr(0, path.size() - 3);
        if (access((stem + ".ans").c_str(), R_OK) != 0 || !is_regular(stem + ".ans"))
            fault(stem + ".ans: missing or unreadable");
        check_inside(p, stem + ".ans");
        Test test;
        test.name = name + "/" + entry.substr(0, entry.size() - 3);
        test.input = path;
        test.answer = stem + ".ans";
        test.input_flags = flags.input;
        test.output_flags = p.validator_flags;
        test.output_flags.insert(test.output_flags.end(), flags.output.begin(), flags.output.end());
        p.tests.push_back(std::move(test));
    }
}

std::vector<Program> programs_in(const Package &p, const std::string &dir, const std::string &kind)
{
    std::vector<Program> programs;
    if (!is_dir(dir))
        return programs;
    for (const std::string &name : names_in(dir)) {
        check_tree_inside(p, dir + "/" + name);
        programs.push_back(Program{name, dir + "/" + name, kind});
    }
    return programs;
}

void read_problem_yaml(Package &p)
{
    std::string file = p.dir + "/problem.yaml";
    YAML::Node y = load_yaml(file);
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
    YAML::Node limits = y["limits"];
    if (!limits)
        return;
    if (!limits.IsMap())
        fault(file + ": limits: " + shown(limits) + " is not a map");
    for (const char *key : {"memory", "output"}) {
        YAML::Node v = limits[key];
        if (!v)
            continue;
        long long &mb = key[0] == 'm' ? p.memory_mb : p.output_mb;
        if (!v.IsScalar() || !parse_megabytes(v.Scalar(), mb))
            fault(file + ": limits: " + key + " '" + shown(v) +
                  "' is not a positive whole number of megabytes, at most 1048576");
    }
    for (const char *key : {"time_multiplier", "time_safety_margin"}) {
        YAML::Node v = limits[key];
        if (!v)
            continue;
        double &factor = key[5] == 'm' ? p.time_multiplier : p.time_safety_margin;
        if (!v.IsScalar() || !parse_positive(v.Scalar(), factor))
            fault(file + ": limits: " + key + " '" + shown(v) + "' is not a positive number");
    }
}

} // namespace

std::vector<std::string> split_flags(const std::string &flags)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < flags.size()) {
        while (i < flags.size() && std::strchr(" \t\r\n", flags[i]))
            i++;
        size_t start = i;
        while (i < flags.size() && !std::strchr(" \t\r\n", flags[i]))
            i++;
        if (i > start)
            words.push_back(flags.substr(start, i - start));
    }
    return words;
}

bool parse_seconds(const std::string &text, double &value)
{
    if (text.empty() || text == "." || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1)
        return false;
    value = std::strtod(text.c_str(), nullptr);
    return value > 0 && value <= 86400;
}

bool parse_megabytes(const std::string &text, long long &value)
{
    if (text.empty() || text.size() > 7 || text[0] == '0' ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::atoll(text.c_str());
    return value <= 1048576;
}

Package read_package(const std::string &dir)
{
    Package p;
    char *real = realpath(dir.c_str(), nullptr);
    if (!real || !is_dir(real)) {
        std::free(real);
        fault(dir + ": cannot enter the package directory");
    }
    p.dir = real;
    std::free(real);
    p.base = p.dir.substr(p.dir.rfind('/') + 1);
    if (access((p.dir + "/problem.yaml").c_str(), R_OK) != 0)
        fault(p.dir + "/problem.yaml: missing or unreadable: not a problem package");
    if (!is_dir(p.dir + "/data") || access((p.dir + "/data").c_str(), R_OK | X_OK) != 0)
        fault(p.dir + "/data: missing or unreadable: the package has no tests");
    read_problem_yaml(p);

    std::string timelimit = p.dir + "/.timelimit";
    if (is_regular(timelimit)) {
        FILE *f = std::fopen(timelimit.c_str(), "r");
        char word[64] = "";
        if (!f || std::fscanf(f, "%63s", word) != 1)
            word[0] = '\0';
        if (f)
            std::fclose(f);
        if (!parse_seconds(word, p.time_limit))
            fault(timelimit + ": '" + word + "' is not a positive number of seconds, at most 86400");
    }

    for (const char *group : {"sample", "secret"})
        if (is_dir(p.dir + "/data/" + group))
            read_group(p, p.dir + "/data/" + group, group, GroupFlags{});
    if (p.tests.empty())
        fault(p.dir + "/data: no tests in data/sample or data/secret");

    p.output_validators = programs_in(p, p.dir + "/output_validators", "");
    p.input_validators = programs_in(p, p.dir + "/input_validators", "");
    if (p.validation == "custom" && p.output_validators.empty())
        fault(p.dir + "/output_validators: no validator for validation: custom");
    if (is_dir(p.dir + "/submissions"))
        for (const std::string &kind : names_in(p.dir + "/submissions"))
            for (Program &s : programs_in(p, p.dir + "/submissions/" + kind, kind))
                p.submissions.push_back(std::move(s));
    return p;
}

} // namespace judge
