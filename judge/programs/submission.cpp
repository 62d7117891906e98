// A submission made ready to run (see submission.h): its files, its language, the
// package's limits on both, its include files and entry point, then copied or compiled.
#include "submission.h"

#include "build.h"
#include "fault.h"
#include "files.h"
#include "judge_limits.h"
#include "paths.h"
#include "sources.h"
#include "tools.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

// A submission refused before it runs (over the code limit, of a language the package does
// not take, of more files than the sandbox takes): a COMPILE ERROR saying why.
Prepared refused(Prepared &p, const std::string &why)
{
    p.compile_error = true;
    p.log = why + "\n";
    return p;
}

// A directory's files that lead out of it (links to the judges' files, which judge may read
// and would copy into the sandbox) are none of the solution's; but for the package's own
// submissions, whose links may share a file of another submission.
void drop_links_out(const std::string &path, const BuildSettings &settings, Sources &s)
{
    if (is_dir(path)) {
        std::string root = real_path(path);
        std::erase_if(s.files, [&](const std::string &f) {
            std::string real = real_path(path + "/" + f);
            return !is_below(real, root) &&
                   !(!settings.submissions_root.empty() && is_below(real, settings.submissions_root));
        });
    }
}

// The bytes the submission's own files hold together.
long long code_bytes(const Sources &s)
{
    long long bytes = 0;
    for (const std::string &f : s.files) {
        struct stat st;
        if (stat((s.dir + "/" + f).c_str(), &st) == 0)
            bytes += st.st_size;
    }
    return bytes;
}

// A submission of no language: a submit-answer directory that holds .ans files is its
// answers, copied into work; where only sources may run, a skip; else one executable file,
// copied and run as it is; else a fault.
Prepared of_no_language(Prepared &p, const std::string &path, const std::string &work,
                        const BuildSettings &settings, const Sources &s)
{
    if (settings.answer_files && is_dir(path) &&
        std::any_of(s.files.begin(), s.files.end(), [](const std::string &f) {
            return f.size() > 4 && f.compare(f.size() - 4, 4, ".ans") == 0;
        })) {
        for (const std::string &f : s.files)
            copy_file(s.dir + "/" + f, work + "/" + f, 0644);
        p.answers = true;
        return p;
    }
    if (settings.sources_only) {
        p.skipped = "no language of judge's table fits its files";
        return p;
    }
    struct stat st;
    if (s.files.size() == 1 && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        (st.st_mode & 0111)) {
        copy_file(path, work + "/" + s.files[0], 0755);
        p.command = {"/judge/program/" + s.files[0]};
        return p;
    }
    fault(path + ": not an executable, nor a source judge compiles (see the language table)");
}

// Why a submission of lang is none of the languages the package takes; "" when it is one,
// or the package names none.
std::string not_taken(const Language &lang, const BuildSettings &settings)
{
    if (settings.allowed.empty() ||
        std::find(settings.allowed.begin(), settings.allowed.end(), lang.code) != settings.allowed.end())
        return "";
    std::string allowed;
    for (const std::string &a : settings.allowed)
        allowed += (allowed.empty() ? "" : ", ") + a;
    return "its language " + lang.code + " is not among problem.yaml's languages (" + allowed + ")";
}

// The files a compile or run is given (name in the run directory, host path): the
// submission's, with the package's include files for its language (include/default/ for one
// without its own, where asked) in place of any of the same name.
std::vector<std::pair<std::string, std::string>> with_includes(const Sources &s, const Language &lang,
                                                               const BuildSettings &settings)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string &f : s.files)
        files.emplace_back(f, s.dir + "/" + f);
    std::string include = settings.include_root + "/" + lang.code;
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
    return files;
}

// The program's entry point among names (all its files, sorted): an included file is one by
// its name alone (a driver, __main__.py or Main), never as the first of the files; where
// submissions.yaml declares one, that (a file of the program for Python, a class for Java).
// A fault when there is none, or the declared file is none of the program's.
std::string entry_of(const std::string &path, const Language &lang, const Sources &s,
                     const std::vector<std::string> &names, const Declared &declared)
{
    std::string main = entry_point(lang, s.dir, names);
    bool own = std::find(s.files.begin(), s.files.end(), main) != s.files.end();
    if (!main.empty() && !own && main != "__main__.py" && main.rfind("Main.", 0) != 0)
        main = entry_point(lang, s.dir, s.files);
    if (!declared.entrypoint.empty() && !lang.main.empty()) {
        main = declared.entrypoint;
        if (lang.main == "file" && std::find(names.begin(), names.end(), main) == names.end())
            fault(path + ": its entrypoint '" + main + "' (submissions.yaml) is none of its files");
    }
    if (!lang.main.empty() && main.empty())
        fault(path + ": no entry point of " + lang.name + " found");
    return main;
}

// Compiles the submission's files into work with command: a COMPILE ERROR where it did not
// compile (saying so where the compiler ran out of time or memory), a fault where the
// sandbox failed or could not start the compiler.
void compile_into(Prepared &p, const std::string &path, const std::vector<std::string> &command,
                  const std::vector<std::pair<std::string, std::string>> &files,
                  const std::string &work, const Language &lang, const BuildSettings &settings,
                  int cpu)
{
    RunReport r = run_build(command, files, work, &lang, settings, cpu, p.log);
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
    drop_links_out(path, settings, s);
    // The code limit holds the submission's own files, before include/'s are added.
    if (settings.code_bytes > 0) {
        long long bytes = code_bytes(s);
        if (bytes > settings.code_bytes)
            return refused(p, "its files hold " + std::to_string((bytes + 1023) / 1024) +
                                  " KiB, more than the code limit of " +
                                  std::to_string(settings.code_bytes / 1024) + " KiB (limits: code)");
    }
    const Language *lang = declared.language.empty()
                               ? language_of(*settings.languages, s.dir, s.files)
                               : language_coded(*settings.languages, declared.language);
    if (!lang && !declared.language.empty()) {
        p.skipped = "its language '" + declared.language +
                    "' (submissions.yaml) is not in judge's language table";
        return p;
    }
    if (!lang)
        return of_no_language(p, path, work, settings, s);
    if (std::string why = not_taken(*lang, settings); !why.empty()) {
        if (settings.refuse_others)
            return refused(p, why);
        p.warning = why + ": a judging system refuses it";
    }
    p.binds = lang->binds;
    p.env = lang->env;
    p.address_space_mb = lang->address_space_mb;
    p.processes = lang->processes;
    std::vector<std::pair<std::string, std::string>> files = with_includes(s, *lang, settings);
    std::vector<std::string> names;
    size_t names_bytes = 0;
    for (const auto &f : files) {
        names.push_back(f.first);
        names_bytes += f.first.size() + 1;
    }
    std::sort(names.begin(), names.end());
    size_t most = lang->compile.empty() ? most_program_files : most_build_files;
    if (files.size() > most || names_bytes > most_build_names_bytes)
        return refused(p, std::to_string(files.size()) + " files of names of " +
                              std::to_string(names_bytes) + " bytes, more than " + std::to_string(most) +
                              " files or " + std::to_string(most_build_names_bytes) + " bytes");
    std::string main = entry_of(path, *lang, s, names, declared);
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
    compile_into(p, path, compile, files, work, *lang, settings, cpu);
    size_t made = list_files(work).size();
    if (!p.compile_error && made > most_program_files)
        return refused(p, "the compile left " + std::to_string(made) + " files, more than " +
                              std::to_string(most_program_files));
    return p;
}

} // namespace judge
