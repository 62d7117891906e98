// The cgroups of judge's boxes (see cgroup.h): the version found once, and each call passed
// to its implementation, cgroup_v1.cpp or cgroup_v2.cpp; what a run's accounting does alike
// on both (its start and its figures) is here. A run costs a few reads and writes of files
// kept open and, on v2, a mkdir, the box's two processes moved and an rmdir.
#include "cgroup.h"

#include "cgroup_fs.h"
#include "cgroup_v1.h"
#include "cgroup_v2.h"
#include "judge_limits.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace judge::cgroup {

namespace {

Place &found()
{
    static Place p;
    return p;
}

bool make_dirs(Group &g, const std::string &name, std::string &error)
{
    const Place &p = place();
    if (p.version == 2)
        return v2::make_dirs(g, p, name, error);
    return v1::make_dirs(g, p, name, error);
}

long long cpu_ms(const Group &g)
{
    return g.version == 1 ? v1::cpu_ms(g) : v2::cpu_ms(g);
}

} // namespace

const Place &place()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Place &p = found();
        std::string self = read_small("/proc/self/cgroup");
        if (access((hierarchy + "/cgroup.controllers").c_str(), F_OK) == 0)
            p = v2::find(self);
        else
            p = v1::find(self);
        for (const std::string &parent : p.parents)
            remove_stale(parent);
        if (p.version == 2)
            std::atexit(release);
    });
    return found();
}

void release()
{
    v2::release(); // v1 sets nothing up
}

bool make(Group &g, std::string &error)
{
    if (!make_dirs(g, unique_name(), error))
        return false;
    // Until the first run sets its own: room for judge-box and a start.
    return set_limits(g, g.limit_set, idle_box_processes, error);
}

void remove(Group &g)
{
    close_files(g);
    remove_dirs(g.dirs);
    g = Group();
}

bool prepare(Group &g, long long memory_bytes, long long staged_bytes, long long processes,
             std::string &error)
{
    // Room for the copies it is about to make, and for what judge-box allocates meanwhile.
    long long room = round_up_mib(staged_bytes) + staging_slack_bytes;
    if (g.version == 2)
        return v2::prepare(g, place(), memory_bytes + room, processes, error);
    return v1::prepare(g, memory_bytes, room, processes, error);
}

bool start(Group &g, long long memory_bytes, std::string &error)
{
    if (g.version == 1 && !v1::reset_peak(g, error))
        return false;
    g.held = std::max(get(g.usage, ""), 0LL);
    g.sampled = g.held;
    g.cpu_before = cpu_ms(g);
    g.oom_before = get(g.events, "oom_kill");
    return set_limits(g, memory_bytes + g.held, -1, error);
}

bool samples(const Group &g)
{
    return g.version == 2 && g.peak < 0;
}

void sample(Group &g)
{
    g.sampled = std::max(g.sampled, get(g.usage, ""));
}

Usage finish(Group &g, long long memory_bytes)
{
    Usage u;
    u.cpu_ms = std::max(cpu_ms(g) - g.cpu_before, 0LL);
    if (samples(g))
        sample(g);
    long long peak = g.peak >= 0 ? get(g.peak, "") : g.sampled;
    u.peak_bytes = std::max(peak - g.held, 0LL);
    u.memory_exceeded = get(g.events, "oom_kill") > g.oom_before || u.peak_bytes > memory_bytes;
    return u;
}

} // namespace judge::cgroup
