// The constants of a 2025-09 package (problem.yaml's constants) and their substitution: each
// {{name}} or {{name.variant}} of a known constant is replaced by its value (or variant), in
// the files the format names (validators, included files, example submissions and the groups'
// settings); others are left as they are.
#pragma once

#include <map>
#include <string>
#include <yaml-cpp/yaml.h>

namespace judge {

using Constants = std::map<std::string, std::string>;  // "name" and "name.variant" to text

// The constants of problem.yaml's map node; throws Fault naming a bad name or value.
Constants read_constants(const YAML::Node &node, const std::string &file);

// text with every known constant sequence replaced.
std::string substitute(const std::string &text, const Constants &constants);

// A program (a file or a directory) or the package's include/ with its constants replaced:
// path itself when there are no constants or none of its files holds "{{", else a copy of
// the same name in a new directory below scratch. Throws Fault.
std::string with_constants(const std::string &path, const Constants &constants,
                           const std::string &scratch);

} // namespace judge
