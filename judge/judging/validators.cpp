#include "validators.h"

#include "fault.h"
#include "feedback.h"
#include "host.h"
#include "judgement.h"
#include "judge_limits.h"
#include "tree.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

// How validator ends on team (a file) with the arguments of argv after its command, and the
// first line of what it printed; in dir, under its limits.
HostEnd run_output_validator(const OutputValidator &validator,
                             const std::vector<std::string> &argv, const std::string &team,
                             const std::string &dir, std::string &printed)
{
    HostEnd end;
    if (validator.builtin) {
        size_t first = validator.command.size();
        std::vector<char *> flags;
        for (size_t i = first + 3; i < argv.size(); i++)
            flags.push_back(const_cast<char *>(argv[i].c_str()));
        std::FILE *answer = std::fopen(team.c_str(), "r");
        if (!answer)
            fault("cannot read " + team + ": " + std::strerror(errno));
        std::string error;
        end.status = judge_output(argv[first].c_str(), argv[first + 1].c_str(), argv[first + 2],
                                  (int)flags.size(), flags.data(), answer, false, error);
        std::fclose(answer);
        printed = end.status == 1 ? "default-validator: " + error : "";
        return end;
    }
    end = run_host(argv, dir, team, dir + "/validator.out", validator_limits(validator.guarantees));
    printed = end.printed;
    return end;
}

} // namespace

std::vector<std::string> output_validator_argv(const OutputValidator &validator,
                                               const std::string &input, const Test &test,
                                               const std::string &dir)
{
    std::vector<std::string> argv = validator.command;
    argv.insert(argv.end(), {input, test.answer, dir + "/feedback/"});
    argv.insert(argv.end(), test.output_flags.begin(), test.output_flags.end());
    return argv;
}

Verdict judge_answer(const std::vector<OutputValidator> &validators, bool default_validation,
                     const Test &test, const std::string &input, const std::string &dir)
{
    Verdict verdict;
    for (size_t v = 0; v < validators.size(); v++) {
        const OutputValidator &validator = validators[v];
        if (v > 0) {
            remove_tree(dir + "/feedback");
            if (mkdir((dir + "/feedback").c_str(), 0700) != 0)
                fault("cannot make " + dir + "/feedback: " + std::strerror(errno));
        }
        std::string printed;
        HostEnd end = run_output_validator(validator, output_validator_argv(validator, input, test, dir),
                                           dir + "/answer", dir, printed);
        if (end.timed_out)
            fault("the output validator " + validator.name + " passed its time limit on " + input);
        verdict = validator_verdict(end.status, end.signal,
                                    default_validation ? "" : judge_message(dir),
                                    "the output validator " + validator.name, input, printed);
        if (verdict.kind != Kind::correct)
            break;
    }
    return verdict;
}

bool input_accepted(const Prepared &validator, const std::string &name, const Test &test,
                    bool strict, const std::string &cwd, const std::string &out_path,
                    std::string &message)
{
    std::vector<std::string> argv = validator.command;
    const std::vector<std::string> &flags = input_flags_of(test, name.substr(name.rfind('/') + 1));
    argv.insert(argv.end(), flags.begin(), flags.end());
    argv.insert(argv.end(), test.args.begin(), test.args.end());
    HostEnd end = run_host(argv, cwd, test.input, out_path, validator_limits());
    message = end.printed;
    unlink(out_path.c_str());
    if (!end.timed_out && end.signal == 0 && end.status == 42)
        return true;
    if ((!end.timed_out && end.signal == 0 && end.status == 43) || !strict)
        return false;
    fault("the input validator " + name + " " + (end.timed_out ? "passed its time limit" : validator_end_text(end.status, end.signal)) +
          " on " + test.input + " (42 or 43 expected)" + (message.empty() ? "" : ": " + message));
}

bool output_accepted(const OutputValidator &validator, const Test &test, const std::string &dir)
{
    if (mkdir(dir.c_str(), 0700) != 0 || mkdir((dir + "/feedback").c_str(), 0700) != 0)
        fault("cannot make " + dir + ": " + std::strerror(errno));
    std::string printed;
    HostEnd end = run_output_validator(validator, output_validator_argv(validator, test.input, test, dir),
                                       test.output, dir, printed);
    if (end.timed_out)
        fault("the output validator " + validator.name + " passed its time limit on " + test.output);
    Verdict v = validator_verdict(end.status, end.signal, "", "the output validator " + validator.name,
                                  test.output, printed);
    return v.kind == Kind::correct;
}

} // namespace judge
