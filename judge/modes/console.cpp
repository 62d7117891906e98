// Ctrl-C and its kin watched (console.h).
#include "console.h"

#include "host.h"
#include "registry.h"

#include <csignal>
#include <thread>

namespace judge {

// A detached thread turns the first SIGINT, SIGTERM or SIGHUP into this flag, then stops the boxes
// and host programs.
std::atomic<int> interrupted{0};

void watch_signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, s);
    // Threads started later inherit this mask, which leaves the signals to sigwait.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int sig = 0;
        sigwait(&set, &sig);
        interrupted = sig;
        stop_all_boxes();
        kill_host_programs();
    }).detach();
}

} // namespace judge
