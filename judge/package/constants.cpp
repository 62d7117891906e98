#include "constants.h"

#include "fault.h"
#include "yaml.h"

#include <cctype>

namespace judge {

namespace {

bool is_name(const std::string &name)
{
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
            constants[name] = constants[name + ".value"] = string_of(entry.second, file, key);
            continue;
        }
        if (!entry.second["value"])
            fault(file + ": " + key + ": no value");
        for (const auto &variant : entry.second) {
            std::string v = string_of(variant.first, file, key);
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
        out += text.substr(i, open - i);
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

} // namespace judge
