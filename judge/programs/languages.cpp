#include "languages.h"

#include "fault.h"
#include "paths.h"
#include "text.h"

#include <algorithm>
#include <cstdlib>
#include <yaml-cpp/yaml.h>

namespace judge {

namespace {

std::vector<std::string> words(const YAML::Node &node, const std::string &where)
{
    std::vector<std::string> list;
    if (!node)
        return list;
    if (!node.IsSequence())
        fault(where + " is not a list");
    for (const YAML::Node &item : node) {
        if (!item.IsScalar())
            fault(where + " holds something that is not a string");
        list.push_back(item.Scalar());
    }
    return list;
}

std::string extension(const std::string &file)
{
    size_t dot = file.rfind('.');
    size_t slash = file.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    return file.substr(dot + 1);
}

std::string stem(const std::string &file)
{
    size_t slash = file.rfind('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return name.substr(0, name.rfind('.'));
}

} // namespace

std::vector<Language> read_languages(const std::string &path)
{
    YAML::Node root;
    try {
        root = YAML::LoadFile(path);
    } catch (const YAML::Exception &e) {
        fault(path + ": the language table cannot be read: " + e.what());
    }
    if (!root.IsMap())
        fault(path + ": the language table is not a map of languages");
    std::vector<Language> table;
    for (const auto &entry : root) {
        Language l;
        l.code = entry.first.as<std::string>();
        const YAML::Node &v = entry.second;
        std::string where = path + ": " + l.code;
        if (!v.IsMap())
            fault(where + " is not a map");
        auto scalar = [&](const char *key) {
            if (!v[key])
                return std::string();
            if (!v[key].IsScalar())
                fault(where + ": " + key + " is not a string");
            return v[key].Scalar();
        };
        l.name = scalar("name");
        l.extensions = words(v["extensions"], where + ": extensions");
        l.compile = words(v["compile"], where + ": compile");
        l.run = words(v["run"], where + ": run");
        l.main = scalar("main");
        l.install = scalar("install");
        l.binds = words(v["binds"], where + ": binds");
        l.env = words(v["env"], where + ": env");
        l.compile_env = words(v["compile_env"], where + ": compile_env");
        std::string extra = scalar("address_space");
        if (!extra.empty() && (extra.find_first_not_of("0123456789") != std::string::npos ||
                               extra.size() > 7))
            fault(where + ": address_space '" + extra + "' is not a whole number of MiB");
        l.address_space_mb = extra.empty() ? 0 : std::atoll(extra.c_str());
        l.processes = scalar("processes") == "true";
        if (l.extensions.empty() || l.run.empty())
            fault(where + ": extensions and run are needed");
        if (l.main != "" && l.main != "class" && l.main != "kotlin" && l.main != "file")
            fault(where + ": main '" + l.main + "' is none of class, kotlin, file");
        table.push_back(std::move(l));
    }
    return table;
}

const Language *language_of(const std::vector<Language> &table, const std::string &dir,
                            const std::vector<std::string> &files)
{
    const Language *found = nullptr;
    for (const std::string &file : files) {
        std::string ext = extension(file);
        if (ext == "py") {
            std::string first = first_lines(read_file(dir + "/" + file, 256), 1);
            if (first.rfind("#!", 0) == 0 && first.find("python2") != std::string::npos)
                ext = "py2";
        }
        for (const Language &l : table) {
            if (std::find(l.extensions.begin(), l.extensions.end(), ext) == l.extensions.end())
                continue;
            if (found && found != &l)
                return nullptr;
            found = &l;
        }
    }
    return found;
}

std::string entry_point(const Language &lang, const std::string &dir,
                        const std::vector<std::string> &files)
{
    std::vector<std::string> own;
    for (const std::string &f : files)
        if (std::find(lang.extensions.begin(), lang.extensions.end(), extension(f)) !=
                lang.extensions.end() ||
            (lang.code == "python2" && extension(f) == "py"))
            own.push_back(f);
    if (lang.main.empty() || own.empty())
        return "";
    if (lang.main == "file") {
        for (const std::string &f : own)
            if (f == "__main__.py")
                return f;
        return own[0];
    }
    // A class: Main when there is one, else the file that declares main.
    std::string chosen;
    for (const std::string &f : own)
        if (stem(f) == "Main")
            chosen = f;
    if (chosen.empty() && own.size() == 1)
        chosen = own[0];
    for (size_t i = 0; chosen.empty() && i < own.size(); i++) {
        std::string text = read_file(dir + "/" + own[i]);
        if (text.find(lang.main == "class" ? "static void main" : "fun main") != std::string::npos)
            chosen = own[i];
    }
    if (chosen.empty())
        return "";
    std::string name = stem(chosen);
    if (lang.main == "kotlin" && !name.empty()) {
        name[0] = (char)std::toupper((unsigned char)name[0]);
        name += "Kt";
    }
    return name;
}

std::vector<std::string> expand(const std::vector<std::string> &command,
                                const std::vector<std::string> &files, const std::string &main,
                                const std::string &dir, long long memory_mb)
{
    // A file name that begins with "-" goes as a path, so that no compiler takes it for an
    // option.
    auto as_path = [](const std::string &name) {
        return !name.empty() && name[0] == '-' ? "./" + name : name;
    };
    std::vector<std::string> out;
    for (const std::string &word : command) {
        if (word == "{files}") {
            for (const std::string &f : files)
                out.push_back(as_path(f));
            continue;
        }
        if (word == "{main}" && !main.empty()) {
            out.push_back(as_path(main));
            continue;
        }
        std::string w;
        for (size_t i = 0; i < word.size();) {
            auto take = [&](const char *key, const std::string &value) {
                size_t n = std::char_traits<char>::length(key);
                if (word.compare(i, n, key) != 0)
                    return false;
                w += value;
                i += n;
                return true;
            };
            if (!take("{main}", main) && !take("{dir}", dir) &&
                !take("{memory}", std::to_string(memory_mb)))
                w += word[i++];
        }
        out.push_back(w);
    }
    return out;
}

} // namespace judge
