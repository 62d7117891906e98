#include "registry.h"

#include <atomic>
#include <csignal>

namespace judge {

namespace {

constexpr int max_boxes = 256;
std::atomic<pid_t> live_boxes[max_boxes];

} // namespace

int register_box(pid_t pid)
{
    for (int i = 0; i < max_boxes; i++) {
        // Reset each turn, as a failed exchange overwrites it with the pid it found.
        pid_t free = 0;
        if (live_boxes[i].compare_exchange_strong(free, pid))
            return i;
    }
    return -1;
}

void unregister_box(int slot)
{
    if (slot >= 0)
        live_boxes[slot].store(0);
}

void stop_all_boxes()
{
    for (std::atomic<pid_t> &pid : live_boxes) {
        pid_t p = pid.load();
        // A kill of pid 0 would signal judge's own process group.
        if (p > 0)
            kill(p, SIGKILL);
    }
}

} // namespace judge
