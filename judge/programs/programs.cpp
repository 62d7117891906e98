#include "programs.h"

#include "fault.h"
#include "files.h"
#include "judge_limits.h"
#include "paths.h"
#include "text.h"
#include "tree.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

// Where a program's files are: (name relative to the program, host path).
struct Sources {
    std::string dir;
    std::vector<std::string> files;
};

// Gives both shapes of program the same form, so that dir + "/" + file opens any of its files:
// "a/b.cpp" becomes "a" and "b.cpp", and a bare "b.cpp" gets the directory ".".
Sources sources_of(const std::string &path)
{
    Sources s;
    if (is_dir(path)) {
        s.dir = path;
        s.files = list_files(path);
    } else {
        size_t slash = path.rfind('/');
        s.dir = slash == std::string::npos ? "." : path.substr(0, slash);
        s.files.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
    }
    return s;
}

// Runs a build in a sandbox of its own: the files copied in, command run, the run
// directory's files collected into out. Returns the report; the log holds its output.
RunReport build(const std::vector<std::string> &command,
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

// A program of more files than the sandbox takes, a compile error saying so.
Prepared too_many_files(Prepared &p, const std::string &why)
{
    p.compile_error = true;
    p.log = why + "\n";
    return p;
}

// Tells only how the build ended. An exit with 0 does not prove that a program was made, which
// prepare_validator tests separately.
bool built(const RunReport &r)
{
    return r.ok && !r.wall_exceeded && !r.memory_exceeded && r.signal == 0 && r.exit_status == 0 &&
           r.exec_errno == 0;
}

// Why a validator's build failed: the sandbox's fault or the build's start, else how the
// build ended, and its log where it wrote one.
std::string build_failure(const RunReport &r, bool runs, const std::string &log)
{
    std::string why;
    // The order of the tests matters: a report that is not ok because memory ran out is the
    // build's doing, and a command that never started has no exit status worth telling.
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

// What to do about a program the sandbox cannot find: one installed where the sandbox does
// not look is named, so that the hint asks only for the system's own.
std::string install_hint(const std::string &program, const Language &lang)
{
    // This looks on the host, where the caller looked in the sandbox, so a hit here means
    // installed but not visible inside.
    std::string elsewhere = find_program(program);
    if (!elsewhere.empty())
        return program + " at " + elsewhere +
               " is outside the directories the sandbox shows: install the system's (sudo apt-get install " +
               lang.install + ")";
    return program + " not found: install it (sudo apt-get install " + lang.install + ")";
}

// Makes a command's program the path the sandbox finds it at; false, with what to install
// in p.skipped, when it is not there. The program's own files (/judge/...) are there.
bool in_sandbox(std::string &program, const Language &lang, Prepared &p)
{
    if (is_below(program, "/judge"))
        return true;
    std::string found = find_in_sandbox(program, lang.binds);
    // The hint is made before program is overwritten, because found is empty in this case and the
    // name would be lost. Callers must not use program after false.
    if (found.empty())
        p.skipped = install_hint(program, lang);
    program = found;
    return !found.empty();
}

// A 64-bit FNV-1a hash of the files' names and contents, as 16 hex digits.
std::string content_key(const Sources &s)
{
    // The names are relative to the program, so the same files in another place give the same key.
    // Their order enters the hash too.
    unsigned long long h = 1469598103934665603ULL;
    auto mix = [&](const std::string &text) {
        for (unsigned char c : text)
            h = (h ^ c) * 1099511628211ULL;
        // The closing byte marks where a text ends, so "ab" then "c" does not hash like "a" then
        // "bc".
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

Prepared prepare_submission(const std::string &path, const std::string &work,
                            const BuildSettings &settings, int cpu, const Declared &declared)
{
    Prepared p;
    p.name = path;
    p.dir = work;
    if (access(path.c_str(), R_OK) != 0)
        fault(path + ": no readable solution file");
    Sources s = sources_of(path);
    // A directory's files that lead out of it (links to the judges' files, which judge may
    // read and would copy into the sandbox) are none of the solution's; but for the package's
    // own submissions, whose links may share a file of another submission.
    if (is_dir(path)) {
        std::string root = real_path(path);
        std::erase_if(s.files, [&](const std::string &f) {
            std::string real = real_path(path + "/" + f);
            return !is_below(real, root) &&
                   !(!settings.submissions_root.empty() && is_below(real, settings.submissions_root));
        });
    }
    // The code limit holds the submission's own files, before include/'s are added.
    if (settings.code_bytes > 0) {
        long long bytes = 0;
        for (const std::string &f : s.files) {
            struct stat st;
            if (stat((s.dir + "/" + f).c_str(), &st) == 0)
                bytes += st.st_size;
        }
        if (bytes > settings.code_bytes) {
            p.compile_error = true;
            p.log = "its files hold " + std::to_string((bytes + 1023) / 1024) +
                    " KiB, more than the code limit of " +
                    std::to_string(settings.code_bytes / 1024) + " KiB (limits: code)\n";
            return p;
        }
    }
    const Language *lang = declared.language.empty()
                               ? language_of(*settings.languages, s.dir, s.files)
                               : language_coded(*settings.languages, declared.language);
    if (!lang && !declared.language.empty()) {
        p.skipped = "its language '" + declared.language +
                    "' (submissions.yaml) is not in judge's language table";
        return p;
    }
    if (!lang && settings.answer_files && is_dir(path) &&
        std::any_of(s.files.begin(), s.files.end(), [](const std::string &f) {
            return f.size() > 4 && f.compare(f.size() - 4, 4, ".ans") == 0;
        })) {
        for (const std::string &f : s.files)
            copy_file(s.dir + "/" + f, work + "/" + f, 0644);
        p.answers = true;
        return p;
    }
    if (!lang && settings.sources_only) {
        p.skipped = "no language of judge's table fits its files";
        return p;
    }
    if (!lang) {
        struct stat st;
        if (s.files.size() == 1 && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            (st.st_mode & 0111)) {
            copy_file(path, work + "/" + s.files[0], 0755);
            p.command = {"/judge/program/" + s.files[0]};
            return p;
        }
        fault(path + ": not an executable, nor a source judge compiles (see the language table)");
    }
    if (!settings.allowed.empty() &&
        std::find(settings.allowed.begin(), settings.allowed.end(), lang->code) == settings.allowed.end()) {
        std::string allowed;
        for (const std::string &a : settings.allowed)
            allowed += (allowed.empty() ? "" : ", ") + a;
        std::string why = "its language " + lang->code + " is not among problem.yaml's languages (" +
                          allowed + ")";
        if (settings.refuse_others) {
            p.compile_error = true;
            p.log = why + "\n";
            return p;
        }
        p.warning = why + ": a judging system refuses it";
    }
    p.binds = lang->binds;
    p.env = lang->env;
    p.address_space_mb = lang->address_space_mb;
    p.processes = lang->processes;
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string &f : s.files)
        files.emplace_back(f, s.dir + "/" + f);
    std::string include = settings.include_root + "/" + lang->code;
    if (settings.include_default && !is_dir(include))
        include = settings.include_root + "/default";
    if (!settings.include_root.empty() && is_dir(include)) {
        Sources inc = sources_of(include);
        for (const std::string &f : inc.files) {
            auto same = std::find_if(files.begin(), files.end(),
                                     [&](const auto &e) { return e.first == f; });
            if (same != files.end())
                same->second = inc.dir + "/" + f;
            else
                files.emplace_back(f, inc.dir + "/" + f);
        }
    }
    std::vector<std::string> names;
    size_t names_bytes = 0;
    for (const auto &f : files) {
        names.push_back(f.first);
        names_bytes += f.first.size() + 1;
    }
    std::sort(names.begin(), names.end());
    size_t most = lang->compile.empty() ? most_program_files : most_build_files;
    if (files.size() > most || names_bytes > most_build_names_bytes)
        return too_many_files(p, std::to_string(files.size()) + " files of names of " +
                                     std::to_string(names_bytes) + " bytes, more than " +
                                     std::to_string(most) + " files or " +
                                     std::to_string(most_build_names_bytes) + " bytes");
    std::string main = entry_point(*lang, s.dir, names);
    // An included file is the entry point by its name alone (a driver, __main__.py or Main),
    // never as the first of the files.
    bool own = std::find(s.files.begin(), s.files.end(), main) != s.files.end();
    if (!main.empty() && !own && main != "__main__.py" && main.rfind("Main.", 0) != 0)
        main = entry_point(*lang, s.dir, s.files);
    // submissions.yaml's entry point: a file of the program (Python), or a class (Java).
    if (!declared.entrypoint.empty() && !lang->main.empty()) {
        main = declared.entrypoint;
        if (lang->main == "file" && std::find(names.begin(), names.end(), main) == names.end())
            fault(path + ": its entrypoint '" + main + "' (submissions.yaml) is none of its files");
    }
    if (!lang->main.empty() && main.empty())
        fault(path + ": no entry point of " + lang->name + " found");
    p.command = expand(lang->run, names, main, "/judge/program", settings.memory_mb);
    if (!in_sandbox(p.command[0], *lang, p))
        return p;
    if (lang->compile.empty()) {
        for (const auto &[name, host] : files)
            copy_file(host, work + "/" + name, 0644);
        return p;
    }
    std::vector<std::string> compile =
        expand(lang->compile, own_files(*lang, names), main, ".", settings.memory_mb);
    if (!in_sandbox(compile[0], *lang, p))
        return p;
    RunReport r = build(compile, files, work, lang, settings, cpu, p.log);
    if (!r.ok && !r.memory_exceeded)
        fault("the sandbox failed compiling " + path + ": " + r.error);
    if (r.exec_errno != 0)
        fault("the sandbox could not start the compiler of " + path + ": " +
              std::strerror(r.exec_errno));
    if (!built(r)) {
        p.compile_error = true;
        if (r.wall_exceeded || r.memory_exceeded)
            p.log += std::string("the compiler ran out of ") +
                     (r.wall_exceeded ? "time" : "memory") + "\n";
    }
    chmod((work + "/solution").c_str(), 0755);
    size_t made = list_files(work).size();
    if (!p.compile_error && made > most_program_files)
        return too_many_files(p, "the compile left " + std::to_string(made) +
                                     " files, more than " + std::to_string(most_program_files));
    return p;
}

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
        RunReport r = build(command, files, work, lang, settings, cpu, p.log);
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
