#include "build.h"

#include "fault.h"
#include "text.h"
#include "judge_limits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace judge {

RunReport run_build(const std::vector<std::string> &command,
                    const std::vector<std::pair<std::string, std::string>> &files,
                    const std::string &out, const Language *lang, const BuildSettings &settings,
                    int cpu, std::string &log)
{
    BoxConfig config;
    config.purpose = Purpose::build;
    config.sandbox = settings.sandbox;
    config.command = command;
    if (lang) {
        config.binds = lang->binds;
        config.env = lang->compile_env;
    }
    config.masks = settings.masks;
    config.cpu = cpu;
    std::string error;
    std::unique_ptr<Box> box = Box::start(config, error);
    if (!box)
        fault(error);
    RunRequest request;
    request.limits = build_limits(settings.guarantees);
    std::vector<int> fds;
    for (const auto &[name, host] : files) {
        int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            fault(host + ": cannot be read: " + std::strerror(errno));
        fds.push_back(fd);
        request.files.emplace_back(name, fd);
    }
    std::string log_path = out + "/.log";
    int log_fd = open(log_path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    int out_fd = open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (log_fd < 0 || out_fd < 0)
        fault("cannot write in " + out + ": " + std::strerror(errno));
    request.answer_fd = log_fd;
    request.stderr_fd = log_fd;
    request.collect_dir_fd = out_fd;
    RunReport report = box->run(request);
    for (int fd : fds)
        close(fd);
    close(log_fd);
    close(out_fd);
    log = read_file(log_path, 64 << 10);
    unlink(log_path.c_str());
    return report;
}

bool built(const RunReport &r)
{
    return r.ok && !r.wall_exceeded && !r.memory_exceeded && r.signal == 0 && r.exit_status == 0 &&
           r.exec_errno == 0;
}

} // namespace judge
