/*
 * Reads a YAML file into a tree of nodes and turns single nodes into C++ values. The converters
 * work on a scalar's raw text instead of yaml-cpp's own conversions, so the accepted spellings are
 * decided here. They build their faults from the caller's file and key and from shown's words for
 * the value.
 */
#include "yaml.h"

#include "fault.h"

#include <cmath>
#include <cstdlib>

namespace judge {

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

std::string string_of(const YAML::Node &node, const std::string &file, const std::string &key)
{
    if (!node.IsScalar())
        fault(file + ": " + key + ": " + shown(node) + " is not a string");
    return node.Scalar();
}

std::vector<std::string> strings_of(const YAML::Node &node, const std::string &file,
                                    const std::string &key)
{
    // A null or a map goes to string_of too and is refused there, not taken as an empty list.
    if (!node.IsSequence())
        return {string_of(node, file, key)};
    std::vector<std::string> items;
    for (const YAML::Node &item : node)
        items.push_back(string_of(item, file, key));
    return items;
}

double number_of(const YAML::Node &node, const std::string &file, const std::string &key,
                 double low)
{
    std::string text = node.IsScalar() ? node.Scalar() : "";
    char *end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod stops where the number ends, so "2x" leaves end at the x and is refused. It also
    // reads "inf" and "nan", and makes infinity of "1e999", hence isfinite.
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < low)
        fault(file + ": " + key + ": '" + shown(node) + "' is not a number of at least " +
              (low == std::floor(low) ? std::to_string((long long)low) : std::to_string(low)));
    return value;
}

bool bool_of(const YAML::Node &node, const std::string &file, const std::string &key)
{
    // The text is compared as written, so "TRUE" and "on" are faults.
    std::string text = node.IsScalar() ? node.Scalar() : "";
    if (text == "true" || text == "True" || text == "yes")
        return true;
    if (text == "false" || text == "False" || text == "no")
        return false;
    fault(file + ": " + key + ": '" + shown(node) + "' is not true or false");
}

} // namespace judge
