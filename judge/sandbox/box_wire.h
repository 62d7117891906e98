// The messages between a Box (sandbox.cpp, on judge's side) and judge-box (box.cpp, the
// sandbox's init) over their SOCK_SEQPACKET socket: one message a datagram, made of a kind
// byte, fixed fields and length-prefixed strings, with descriptors passed along (SCM_RIGHTS).
// Both sides are built from this header in one build, so fixed fields go as raw bytes.
// Each send and each receive is one system call; copy_bytes moves file contents.
#pragma once

#include "run_end.h"

#include <string>
#include <vector>

namespace judge::wire {

enum MessageKind : char {
    hello = 'H',    // box → judge: judge-box is up, ready for runs
    request = 'R',  // judge → box: a Run, its names, then its descriptors
    ready = 'Y',    // box → judge: the run directory is staged; the run's stdout and stderr
                    // pipes (read ends) come along
    go = 'G',       // judge → box: start the program (the accounting was reset)
    stop = 'S',     // judge → box: end the running program now (its verdict is decided)
    file = 'F',     // box → judge: one collected file, its relative path and descriptor
    report = 'E',   // box → judge: how the run ended (an Ended), and the answer file if any
    fault = 'X',    // box → judge: judge-box failed (the text says what); it exits
};

// The fixed fields of a request. The strings follow: input_name, answer_name, then one
// name per file. The descriptors: the input (when has_input), the files in order, then
// stdin and stdout when interactive.
struct Run {
    double cpu_seconds, wall_seconds;
    long long memory_bytes, address_bytes, output_bytes, room_bytes;
    int processes;
    int file_count;
    bool has_input, input_on_stdin, interactive, collect, address_limit, read_only;
};

// The fixed fields of a report: how the program ended, and what judge-box measured.
struct Ended : RunEnd {
    long long cpu_ms, wall_ms, maxrss_kb;
    bool room_full;
};

struct Message {
    char kind = 0;
    std::string body;
    std::vector<int> fds;      // owned by the receiver
};

void put_bytes(std::string &body, const void *data, size_t size);
void put_string(std::string &body, const std::string &text);

// Reads fields from a body in order; ok turns false past its end.
struct Reader {
    const std::string &body;
    size_t at = 0;
    bool ok = true;
    void bytes(void *data, size_t size);
    std::string string();
};

// Sends one message; false (errno set) when the socket failed.
bool send(int sock, char kind, const std::string &body, const std::vector<int> &fds);
// Receives one message: 1, or 0 when the peer is gone, or -1 (errno set).
int receive(int sock, Message &message);
void close_all(std::vector<int> &fds);

// Copies from one descriptor to another, at most max bytes; returns the bytes copied, or -1.
long long copy_bytes(int from, int to, long long max);

} // namespace judge::wire
