/*
 * Reads a map of constants into a flat table and replaces their {{...}} sequences, first in a
 * string and then in whole programs on disk. The table holds each constant under its bare name and
 * under name.variant, so substitution is a plain lookup of the text between the braces. Programs
 * are copied into scratch only when some file holds "{{", and the source files are never written
 * to. An empty table makes both kinds of substitution return their input at once.
 */
#include "constants.h"

#include "fault.h"
#include "files.h"
#include "text.h"
#include "yaml.h"

#include <atomic>
#include <cctype>
#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace judge {

namespace {

bool is_name(const std::string &name)
{
    // The casts matter because the ctype functions are undefined for negative char values, which
    // bytes above 127 may be.
    if (name.empty() || std::isdigit((unsigned char)name[0]))
        return false;
    for (char c : name)
        if (!std::isalnum((unsigned char)c) && c != '_')
            return false;
    return true;
}

} // namespace

Constants read_constants(const YAML::Node &node, const std::string &file)
{
    Constants constants;
    if (!node)
        return constants;
    if (!node.IsMap())
        fault(file + ": constants: " + shown(node) + " is not a map");
    for (const auto &entry : node) {
        std::string name = string_of(entry.first, file, "constants");
        if (!is_name(name))
            fault(file + ": constants: '" + name + "' is not a name ([a-zA-Z_][a-zA-Z0-9_]*)");
        std::string key = "constants: " + name;
        if (!entry.second.IsMap()) {
            // A plain value is stored twice, so {{n}} and {{n.value}} give the same text.
            constants[name] = constants[name + ".value"] = string_of(entry.second, file, key);
            continue;
        }
        // The value key is required because the bare name takes its text from it after the loop.
        if (!entry.second["value"])
            fault(file + ": " + key + ": no value");
        for (const auto &variant : entry.second) {
            std::string v = string_of(variant.first, file, key);
            // A constant n with value 1000 and a variant tex of 10^3 fills n.value and n.tex, and
            // then n with 1000.
            constants[name + "." + v] = string_of(variant.second, file, key + ": " + v);
        }
        constants[name] = constants[name + ".value"];
    }
    return constants;
}

std::string substitute(const std::string &text, const Constants &constants)
{
    if (constants.empty())
        return text;
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find("{{", i);
        if (open == std::string::npos)
            break;
        size_t close = text.find("}}", open + 2);
        if (close == std::string::npos)
            break;
        auto it = constants.find(text.substr(open + 2, close - open - 2));
        // Scanning resumes after the closing braces, so an inserted value is not searched for
        // further constants.
        out += text.substr(i, open - i);
        // Only the opening braces of an unknown name are passed over, so a known one starting
        // inside is still found: with n as 5, "{{{{n}}" becomes "{{5".
        if (it == constants.end()) {
            out += "{{";
            i = open + 2;
            continue;
        }
        out += it->second;
        i = close + 2;
    }
    return out + text.substr(i);
}

std::string with_constants(const std::string &path, const Constants &constants,
                           const std::string &scratch)
{
    if (constants.empty())
        return path;
    bool dir = is_dir(path);
    // For a single file the list holds one empty name, which source() and the copy loop ignore in
    // favour of the path itself.
    std::vector<std::string> files = dir ? list_files(path) : std::vector<std::string>{""};
    auto source = [&](const std::string &f) { return dir ? path + "/" + f : path; };
    bool any = false;
    for (const std::string &f : files)
        any = any || read_file(source(f), 64 << 20).find("{{") != std::string::npos;
    if (!any)
        return path;
    // The atomic counter gives each copy its own directory, even from concurrent calls. The path
    // must hold a '/': dir/a.py becomes constants.1/a.py below scratch.
    static std::atomic<int> count{0};
    std::string copy = scratch + "/constants." + std::to_string(++count) + path.substr(path.rfind('/'));
    for (const std::string &f : files) {
        std::string to = dir ? copy + "/" + f : copy;
        make_parents(to);
        std::string text = substitute(read_file(source(f), 64 << 20), constants);
        FILE *out = std::fopen(to.c_str(), "wb");
        bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
        // Buffered data may fail to reach the disk only at fclose, so its result counts too, and
        // the file is closed even after a short write.
        if (!out || std::fclose(out) != 0 || !written)
            fault("cannot write " + to + ": " + std::strerror(errno));
        struct stat st;
        // The execute bits are carried over so that scripts still run; write permission for group
        // and others is dropped.
        if (stat(source(f).c_str(), &st) == 0)
            chmod(to.c_str(), st.st_mode & 0755);
    }
    return copy;
}

} // namespace judge
