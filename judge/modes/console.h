// judge on its terminal: Ctrl-C and its kin watched (every sandbox and validator killed at
// once, then judge cleans up and exits 128 and the signal), and a progress line while
// results are awaited.
#pragma once

#include "fault.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <unistd.h>

namespace judge {

// The signal that interrupted judge, or 0.
extern std::atomic<int> interrupted;

// Ctrl-C and its kin: every sandbox and validator is killed at once; main then cleans up.
void watch_signals();

// A progress line on a terminal while results are awaited.
struct Progress {
    bool on = isatty(1);
    std::atomic<int> done{0};
    int total = 0;
    bool shown = false;
    void show()
    {
        if (!on || total < 2)
            return;
        std::printf("\r[%d/%d tests]", done.load(), total);
        std::fflush(stdout);
        shown = true;
    }
    void clear()
    {
        if (shown)
            std::printf("\r\033[K");
        shown = false;
    }
};

// What f gives, the progress line shown while it is awaited; an interruption ends the wait
// as a fault that says nothing.
template <class T> T await(std::future<T> &f, Progress &progress)
{
    while (f.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (interrupted)
            throw Fault{""};
        progress.show();
    }
    progress.clear();
    return f.get();
}

} // namespace judge
