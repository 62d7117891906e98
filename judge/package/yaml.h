// The package's YAML files read with yaml-cpp: a file loaded as a map of keys, and its values
// read as the types the format gives them. A file that is no YAML, or a value of the wrong
// type, is a fault naming the file and the key.
#pragma once

#include <string>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace judge {

// The map of path (a null node for an empty file); throws Fault.
YAML::Node load_yaml(const std::string &path);

// What a value is, for a message: the scalar itself, or "a map", "a list", "nothing".
std::string shown(const YAML::Node &node);

// A scalar's text; file and key name it in the fault when it is none.
std::string string_of(const YAML::Node &node, const std::string &file, const std::string &key);

// A sequence of strings, or a single string taken as one item.
std::vector<std::string> strings_of(const YAML::Node &node, const std::string &file,
                                    const std::string &key);

// A number (a scalar that reads whole as one), at least low.
double number_of(const YAML::Node &node, const std::string &file, const std::string &key,
                 double low);

// true or false.
bool bool_of(const YAML::Node &node, const std::string &file, const std::string &key);

} // namespace judge
