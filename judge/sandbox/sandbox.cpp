// The sandbox of judge, judge's side (see sandbox.h): a Box's start, its runs and its end,
// over the rooms of sandbox/: what bubblewrap is told (bwrap.h), the box's processes
// (launch.h), one run's exchange with judge-box (exchange.h), the cgroups (cgroup.h) and the
// boxes alive (registry.h). A Box costs one bubblewrap start; a run costs judge-box's fork of
// the program, a few messages, and a few reads and writes of the cgroup's files, kept open.
#include "sandbox.h"

#include "cgroup.h"
#include "clock.h"
#include "exchange.h"
#include "launch.h"
#include "paths.h"
#include "text.h"
#include "tree.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace judge {

struct Box::State : Instance {};

std::unique_ptr<Box> Box::start(const BoxConfig &config, std::string &error)
{
    std::unique_ptr<Box> box(new Box());
    box->state = std::make_unique<State>();
    State &s = *box->state;
    s.config = config;
    s.box = config.box_program.empty() ? this_program_dir() + "/judge-box" : config.box_program;
    if (config.command.empty()) {
        error = "the sandbox has no program to run";
        return nullptr;
    }
    if (access(s.box.c_str(), X_OK) != 0) {
        error = s.box + " is missing: build the kit (cmake --build build)";
        return nullptr;
    }
    if (config.sandbox) {
        s.bwrap = find_program("bwrap");
        if (s.bwrap.empty()) {
            error = unavailable();
            return nullptr;
        }
        if (cgroup::place().version != 0 && !cgroup::make(s.cgroup, error)) {
            cgroup::remove(s.cgroup);
            return nullptr;
        }
    } else {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/judge-run.XXXXXX";
        if (!mkdtemp(pattern.data())) {
            error = errno_text("cannot make a run directory in " + pattern);
            return nullptr;
        }
        s.run_dir = pattern;
    }
    if (!launch(s, error))
        return nullptr;
    return box;
}

Box::~Box()
{
    end_box(*state);
    cgroup::remove(state->cgroup);
    if (!state->run_dir.empty())
        remove_tree(state->run_dir);
}

RunReport Box::run(const RunRequest &request)
{
    State &s = *state;
    RunReport report;
    const Limits &lim = request.limits;
    if (s.dead && !launch(s, report.error))
        return report;
    if (!well_formed(request)) {
        report.error = "a run with a bad file name or descriptor";
        return report;
    }
    Composed c = compose(request, s.cgroup.version == 0);
    cgroup::Group &cg = s.cgroup;
    // bubblewrap, judge-box and the run's init beside the run's own.
    if (cg.version != 0 &&
        !cgroup::prepare(cg, lim.memory_bytes, c.room_bytes - lim.disk_bytes,
                         lim.processes + box_own_processes, report.error))
        return report;
    Exchanged x;
    if (!exchange(s, request, c, x, report.error))
        return report;

    const wire::Ended &ended = x.ended;
    report.output_exceeded = x.output_exceeded;
    report.wall_ms = x.reported ? ended.wall_ms
                                : (long long)((monotonic_seconds() - x.started) * 1000);
    if (cg.version != 0) {
        cgroup::Usage used = cgroup::finish(cg, lim.memory_bytes);
        report.cpu_ms = used.cpu_ms;
        // At least its own process's peak.
        report.peak_bytes = std::max(used.peak_bytes, ended.maxrss_kb * 1024);
        report.memory_exceeded = used.memory_exceeded;
    } else {
        report.cpu_ms = ended.cpu_ms;
        report.peak_bytes = ended.maxrss_kb * 1024;
        report.memory_exceeded = report.peak_bytes > lim.memory_bytes;
    }
    if (!x.reported && !report.memory_exceeded) {
        report.error = x.fault.empty() ? "judge-box ended during the run" : x.fault;
        return report;
    }
    report.ok = true;
    static_cast<RunEnd &>(report) = ended;
    if (!x.reported)
        report.answer = Answer::missing;
    report.answer_bytes = x.answer_bytes;
    if (!x.answer_error.empty()) {
        report.ok = false;
        report.error = x.answer_error;
    }
    if (x.write_failed) {
        report.ok = false;
        report.error = "cannot write the run's output into judge's files";
    }
    if (ended.room_full || ended.signal == SIGXFSZ || report.answer_bytes > lim.output_bytes)
        report.output_exceeded = true;
    return report;
}

std::string Box::unavailable()
{
    if (!find_program("bwrap").empty())
        return "";
    return "bwrap not found: install bubblewrap (sudo apt-get install bubblewrap), or run "
           "judge with --no-sandbox";
}

Accounting Box::accounting()
{
    Accounting a;
    a.cgroup_version = cgroup::place().version;
    a.why_none = cgroup::place().why_none;
    a.cgroups = a.cgroup_version != 0;
    if (geteuid() == 0) {
        a.user = "nobody";
    } else {
        struct passwd *pw = getpwuid(geteuid());
        a.user = pw ? pw->pw_name : std::to_string(geteuid());
    }
    return a;
}

} // namespace judge
