/*
 * Holds one constant table for each format version, with its file names, key spellings, default
 * time factors and known keys, and words_for picks the table by the version string. Other code
 * reads these tables instead of testing the version for each spelling.
 */
#include "words.h"

#include "fault.h"

namespace judge {

namespace {

// The values are matched by position, so they must keep the order of the fields of Words; two key
// lists swapped by mistake would still compile. The last two lists are empty here.
const Words legacy = {
    Version::legacy,
    "legacy",
    {"testdata.yaml"},
    "input_validator_flags",
    "output_validator_flags",
    "output_validators",
    5,
    2,
    {"problem_format_version", "type", "name", "uuid", "author", "source", "source_url",
     "license", "rights_owner", "limits", "validation", "validator_flags", "grading",
     "keywords"},
    {"time_multiplier", "time_safety_margin", "memory", "output", "code", "compilation_time",
     "compilation_memory", "validation_time", "validation_memory", "validation_output"},
    {"on_reject", "grading", "grader_flags", "input_validator_flags", "output_validator_flags",
     "accept_score", "reject_score", "range"},
    {},
    {},
};

// 2025-09 names the file of a group's settings test_group.yaml; its draft, and the format's
// own examples still, testdata.yaml.
Words current(const std::string &name, std::vector<std::string> group_files)
{
    // Same order of values as in legacy above. The 2 and 1.5 are the time factors that
    // read_current takes over before it looks at the limits.
    return {
        Version::current,
        name,
        std::move(group_files),
        "input_validator_args",
        "output_validator_args",
        "output_validator",
        2,
        1.5,
        {"problem_format_version", "type", "name", "uuid", "version", "credits", "source",
         "license", "rights_owner", "embargo_until", "limits", "keywords", "languages",
         "allow_file_writing", "constants"},
        {"time_multipliers", "time_limit", "time_resolution", "memory", "output", "code",
         "compilation_time", "compilation_memory", "validation_time", "validation_memory",
         "validation_output", "validation_passes"},
        {"max_score", "score_aggregation", "static_validation_score", "require_pass", "args",
         "input_validator_args", "static_validator_args", "output_validator_args",
         "input_visualizer_args", "output_visualizer_args", "full_feedback"},
        {"args", "input_validator_args", "output_validator_args", "input_visualizer_args",
         "output_visualizer_args", "full_feedback", "hint", "description"},
        {"language", "entrypoint", "authors", "model_solution", "permitted", "required", "score",
         "message", "use_for_time_limit"},
    };
}

// The two versions differ in name and in the order of the file names, where the first one found in
// a directory is read: with both present, 2025-09 takes test_group.yaml and the draft
// testdata.yaml.
const Words stable = current("2025-09", {"test_group.yaml", "testdata.yaml"});
const Words draft = current("2023-07-draft", {"testdata.yaml", "test_group.yaml"});

} // namespace

// An empty version counts as legacy, and legacy-icpc shares its table. Comparing with the name in
// each table keeps the accepted string and the stored one the same.
const Words &words_for(const std::string &version, const std::string &file)
{
    if (version.empty() || version == "legacy" || version == "legacy-icpc")
        return legacy;
    if (version == stable.name)
        return stable;
    if (version == draft.name)
        return draft;
    fault(file + ": problem_format_version '" + version +
          "' is not a version judge reads (legacy, legacy-icpc, 2023-07-draft or 2025-09)");
}

} // namespace judge
