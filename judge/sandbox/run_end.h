// How a run's program ended, as judge-box sees it: the fixed fields of its report to judge
// (box_wire.h), and the part of a RunReport (sandbox.h) that judge passes on as it came.
#pragma once

namespace judge {

// Where the answer was: standard output, or the file of the file convention, missing or
// not a regular file.
enum class Answer { stdout_stream, regular, missing, other };

struct RunEnd {
    int exit_status = 0;           // when it exited
    int signal = 0;                // when a signal ended it
    int exec_errno = 0;            // the program could not be started (errno), else 0
    bool wall_exceeded = false;    // killed at the wall-clock limit
    bool stopped = false;          // killed as judge asked (its verdict was decided)
    long long wait_ms = 0;         // then: how long its threads waited for a CPU (their
                                   // scheduler run delay, the longest of them)
    bool process_refused = false;  // it tried to start a process where only one may run
    Answer answer = Answer::stdout_stream;
    bool input_unread = false;     // it read none of its input, standard input or the file
                                   // of the file convention (false where judge-box cannot tell)
};

} // namespace judge
