#include "validators.h"

#include "fault.h"
#include "feedback.h"
#include "host.h"
#include "judge_limits.h"
#include "tree.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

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
        HostEnd end = run_host(output_validator_argv(validator, input, test, dir), dir,
                               dir + "/answer", dir + "/validator.out",
                               validator_limits(validator.guarantees));
        if (end.timed_out)
            fault("the output validator " + validator.name + " passed its time limit on " + input);
        verdict = validator_verdict(end.status, end.signal,
                                    default_validation ? "" : judge_message(dir),
                                    "the output validator " + validator.name, input,
                                    first_line(dir + "/validator.out"));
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
    message = first_line(out_path);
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
    HostEnd end = run_host(output_validator_argv(validator, test.input, test, dir), dir,
                           test.output, dir + "/validator.out",
                           validator_limits(validator.guarantees));
    if (end.timed_out)
        fault("the output validator " + validator.name + " passed its time limit on " + test.output);
    Verdict v = validator_verdict(end.status, end.signal, "", "the output validator " + validator.name,
                                  test.output, first_line(dir + "/validator.out"));
    return v.kind == Kind::correct;
}

} // namespace judge
