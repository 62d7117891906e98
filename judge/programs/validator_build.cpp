// A validator made ready to run (see validator_build.h): an executable run as it is, else
// built once into judge's cache under a key of its files' contents.
#include "validator_build.h"

#include "build.h"
#include "fault.h"
#include "files.h"
#include "judge_limits.h"
#include "paths.h"
#include "sources.h"
#include "text.h"
#include "tools.h"
#include "tree.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

// Why a validator's build failed: the sandbox's fault or the build's start, else how the
// build ended, and its log where it wrote one.
std::string build_failure(const RunReport &r, bool runs, const std::string &log)
{
    std::string why;
    if (!r.ok && !r.memory_exceeded)
        return "the sandbox failed: " + r.error;
    if (r.exec_errno != 0)
        return std::string("the sandbox could not start it: ") + std::strerror(r.exec_errno);
    if (r.wall_exceeded || r.memory_exceeded)
        why = std::string("it ran out of ") + (r.wall_exceeded ? "time" : "memory");
    else if (r.signal != 0)
        why = "it ended with signal " + std::to_string(r.signal);
    else if (r.exit_status != 0)
        why = "it exited with status " + std::to_string(r.exit_status);
    else if (!runs)
        why = "it made no program to run";
    return why + (log.empty() ? ", with no output" : ": see " + log);
}

// A 64-bit FNV-1a hash of the files' names and contents, as 16 hex digits.
std::string content_key(const Sources &s)
{
    unsigned long long h = 1469598103934665603ULL;
    auto mix = [&](const std::string &text) {
        for (unsigned char c : text)
            h = (h ^ c) * 1099511628211ULL;
        h = (h ^ 0xff) * 1099511628211ULL;
    };
    for (const std::string &f : s.files) {
        mix(f);
        mix(read_file(s.dir + "/" + f, 1LL << 30));
    }
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", h);
    return buf;
}

} // namespace

Prepared prepare_validator(const Program &v, const Package &package, const std::string &cache,
                           const std::string &what, const BuildSettings &settings, int cpu)
{
    Prepared p;
    p.name = v.path;
    Sources s = sources_of(v.path);
    bool has_build = std::find(s.files.begin(), s.files.end(), "build") != s.files.end();
    bool has_run = std::find(s.files.begin(), s.files.end(), "run") != s.files.end();
    if (!has_build && has_run && access((v.path + "/run").c_str(), X_OK) == 0) {
        p.command = {v.path + "/run"};
        return p;
    }
    const Language *lang = nullptr;
    if (!has_build) {
        lang = language_of(*settings.languages, s.dir, s.files);
        if (!lang) {
            p.no_language = true;
            auto ends = [&](const std::string &ending) {
                return v.path.size() > ending.size() &&
                       v.path.compare(v.path.size() - ending.size(), ending.size(), ending) == 0;
            };
            p.skipped = ends(".ctd")    ? "a checktestdata script: judge runs no checktestdata (not in Debian)"
                        : ends(".viva") ? "a VIVA script: judge runs no VIVA (not in Debian)"
                                        : "neither a build script nor an executable run, nor the sources of one language";
            return p;
        }
    }
    std::string key = package.base + "-" + v.name + "-" + content_key(s);
    std::string dir = cache + "/" + key;
    std::string main = lang ? entry_point(*lang, s.dir, s.files) : "";
    auto command_in = [&](const std::string &d) {
        if (!lang)
            return std::vector<std::string>{d + "/run"};
        std::vector<std::string> c =
            expand(lang->run, s.files, main, d, validator_limits().memory_bytes / mib);
        if (c[0].find('/') == std::string::npos)
            c[0] = find_program(c[0]);
        return c;
    };
    std::string compiler = lang && !lang->compile.empty() ? lang->compile[0] : "";
    if (lang && ((compiler.empty() && find_program(lang->run[0]).empty()) ||
                 (!compiler.empty() && !in_sandbox(compiler, *lang, p)))) {
        if (p.skipped.empty())
            p.skipped = install_hint(lang->run[0], *lang);
        return p;
    }
    p.command = command_in(dir);
    p.address_space_mb = lang ? lang->address_space_mb : 0;
    if (is_dir(dir))
        return p; // built before: a build is renamed into place only once it is checked

    std::string work = cache + "/.build." + key + "." + std::to_string(getpid()) + "." + std::to_string(cpu);
    if (mkdir(work.c_str(), 0755) != 0)
        fault("cannot make " + work + ": " + std::strerror(errno));
    if (lang && lang->compile.empty()) {
        for (const std::string &f : s.files)
            copy_file(s.dir + "/" + f, work + "/" + f, 0644);
    } else {
        std::vector<std::pair<std::string, std::string>> files;
        for (const std::string &f : s.files)
            files.emplace_back(f, s.dir + "/" + f);
        std::vector<std::string> command = std::vector<std::string>{"/bin/sh", "build"};
        if (lang) {
            command = expand(lang->compile, own_files(*lang, s.files), main, ".",
                             build_limits(settings.guarantees).memory_bytes / mib);
            command[0] = compiler;
        }
        RunReport r = run_build(command, files, work, lang, settings, cpu, p.log);
        std::string log = cache + "/" + key + ".log";
        if (FILE *f = std::fopen(log.c_str(), "w")) {
            std::fwrite(p.log.data(), 1, p.log.size(), f);
            std::fclose(f);
        }
        chmod((work + "/run").c_str(), 0755);
        chmod((work + "/solution").c_str(), 0755);
        bool runs = access(command_in(work)[0].c_str(), X_OK) == 0;
        if ((!r.ok && !r.memory_exceeded) || !built(r) || !runs) {
            remove_tree(work);
            fault("the " + what + " " + v.path + " failed to build: " +
                  build_failure(r, runs, p.log.empty() ? "" : log));
        }
    }
    if (rename(work.c_str(), dir.c_str()) != 0)
        remove_tree(work); // built meanwhile by another judge: that build is as good
    return p;
}

} // namespace judge
