// The text report: a test's row, a COMPILE ERROR's line and a solution's summary line, as
// judge prints them; beside the rows, why a solution got its verdict (the deciding test, the
// validator's message, the first lines of standard error or of the compiler's output), and
// the margins of the time limit (the run that set it, each accepted solution's slowest test
// against it, a time limit exceeded solution that finished within the safety margin). The
// table of groups is a room of its own (group_table.h).
#pragma once

#include "record.h"

#include <string>

namespace judge {

// The verdicts' colours on a terminal, else none.
struct Colours {
    const char *green = "", *red = "", *plain = "";
};

// A test's row: its name, its verdict (coloured), the CPU time and the peak memory; then
// what -v shows below it, and with --keep (kept) where its scratch directory is.
std::string row_text(const Test &test, const Outcome &out, const Colours &colours, bool kept);

// A program that did not compile: its line, then the compiler's first lines, indented.
std::string compile_error_text(const std::string &name, const std::string &log);

// A SOLUTION's summary line: its overall verdict, coloured, its largest time and, for a
// scoring problem, its score.
std::string solution_summary(const std::string &name, const Result &whole, bool scoring,
                             const Colours &colours);

// A submission's summary line: its verdict, largest time and score, then whether it got what
// its directory expects (coloured); stop: expected is the legacy directory's verdict, else
// the requirement it failed, made visible.
std::string submission_summary(const std::string &name, const Held &held, bool stop,
                               bool scoring, const Colours &colours);

// The lines below a solution's summary that say why it got its verdict, indented.
std::string failure_details(const SolutionResult &s);

// The inferred time limit's line: the slowest accepted run, who ran it on which test, and
// the limits it gives.
std::string inferred_limit_line(const TimeLimit &t);

// The line below a solution's summary that holds its time against the limit: an accepted
// solution's slowest test, or a time limit exceeded one that finished within the margin;
// "" for the others.
std::string margin_line(const SolutionResult &s, const TimeLimit &t);

// For a solution not CORRECT! whose every run read none of its input and wrote no answer,
// and ended by itself (as a solution of the other convention does): a line that says so
// and how to choose the other convention; else "". stdio: the convention it ran under;
// asked: chosen by the command line (--stdio, --file-convention), else by default or by the
// package's judge.yaml.
std::string convention_hint(const SolutionResult &s, const std::string &base, bool stdio, bool asked);

} // namespace judge
