// run INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAG...] < TEAM_OUTPUT: the output validator of a
// problem package, with the interface that judging systems (DOMjudge, Kattis) call.
//
// Built with KIT_BASE, the problem's base name, and KIT_VERIFIER for a problem that has a
// verifier: then the kit's verifier, the program BASE-check beside this one, judges the
// team output unchanged, in a private scratch directory under the file convention (INPUT
// as BASE.in, the team output as BASE.out). Without KIT_VERIFIER the team output is
// compared with JUDGE_ANSWER, exactly and then leniently, as the verifiers' closing
// comparison does.
//
// Exit status and FEEDBACK_DIR/judgemessage.txt:
//   42  CORRECT!; also PRESENTATION ERROR with the flag accept_presentation_error;
//   43  a rejection (the message is the verdict log's reason line, or "Final diff
//       failed."), or PRESENTATION ERROR (the message);
//   1   a fault on the judges' side or of the validator itself (the verifier's diagnostic,
//       or what went wrong, on standard error and as the message): a judging error.
// With KIT_VERIFIER, the verifier's canonical copy BASE.tmp, when it wrote one, is also left
// in FEEDBACK_DIR/canonical.txt, for the judges to compare the team output with; judging
// systems read only their own files there (judgemessage.txt and the like).
// Other flags are ignored. JUDGE_ANSWER is read only without KIT_VERIFIER, INPUT only with
// it (without, it must still be readable).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef KIT_BASE
#error "KIT_BASE must name the problem"
#endif

#ifndef KIT_VERIFIER
#include "compare.h"
#endif

namespace {

const int accepted = 42, rejected = 43, judging_error = 1;

std::string feedback; // FEEDBACK_DIR

// Writes the message for the judges, followed by a newline, to judgemessage.txt.
void tell(const std::string &message)
{
    if (std::FILE *f = std::fopen((feedback + "/judgemessage.txt").c_str(), "w")) {
        std::fprintf(f, "%s\n", message.c_str());
        std::fclose(f);
    }
}

[[noreturn]] void verdict(int status, const std::string &message)
{
    tell(message);
    std::exit(status);
}

void remove_scratch();

[[noreturn]] void fail(const std::string &what)
{
    remove_scratch();
    std::fprintf(stderr, "%s output validator: %s\n", KIT_BASE, what.c_str());
    verdict(judging_error, what);
}

std::string why(const std::string &file) { return file + ": " + std::strerror(errno); }

#ifdef KIT_VERIFIER

// The private scratch directory and the files the verifier may find or leave there.
std::string scratch;
// BASE.in, BASE.out, BASE.tmp, BASE.vfy and BASE.stderr, the verifier's standard error.
std::string scratch_files[5];

void remove_scratch()
{
    if (scratch.empty())
        return;
    for (const std::string &f : scratch_files)
        unlink(f.c_str());
    rmdir(scratch.c_str());
    scratch.clear();
}

// Copies the stream `from` to the new file `to`.
void copy_to(std::FILE *from, const std::string &to, const char *what)
{
    std::FILE *f = std::fopen(to.c_str(), "w");
    if (!f)
        fail(why(to));
    char block[1 << 16];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, from)) > 0)
        if (std::fwrite(block, 1, n, f) != n)
            break;
    bool bad = std::ferror(from) || std::ferror(f);
    if (std::fclose(f) != 0 || bad)
        fail(std::string("cannot copy ") + what + " to " + to);
}

// The first `lines` lines of a file, without their newlines and without the bytes after a
// NUL (the verifiers' logs hold at most two short lines).
std::string read_lines(const std::string &name, int lines, std::string *second = nullptr)
{
    std::string text[2];
    if (std::FILE *f = std::fopen(name.c_str(), "r")) {
        char line[1024];
        for (int i = 0; i < lines && std::fgets(line, sizeof line, f); i++) {
            text[i] = line;
            if (!text[i].empty() && text[i].back() == '\n')
                text[i].pop_back();
        }
        std::fclose(f);
    }
    if (second)
        *second = text[1];
    return text[0];
}

// Maps the verifier's verdict log, its first two lines, to the validator's verdict.
[[noreturn]] void judge_verdict_log(const std::string &first, const std::string &second,
                                    bool accept_pe)
{
    if (first == "CORRECT!" && second.empty())
        verdict(accepted, first);
    if (first == "PRESENTATION ERROR" && second.empty())
        verdict(accept_pe ? accepted : rejected, first);
    if (!first.empty() && second == "WRONG OUTPUT")
        verdict(rejected, first);
    fail("the verifier wrote no verdict that the validator knows: '" + first + "'");
}

// The verifier BASE-check in the directory of this program.
std::string verifier_path()
{
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        fail("cannot find the validator's own directory: " + why("/proc/self/exe"));
    self[n] = '\0';
    std::string path = self;
    return path.substr(0, path.rfind('/') + 1) + KIT_BASE "-check";
}

// Runs the verifier in `dir`, its standard error to `errors`; returns its wait status.
int run_verifier(const std::string &verifier, const std::string &dir,
                 const std::string &errors)
{
    pid_t pid = fork();
    if (pid < 0)
        fail(std::string("cannot start the verifier: ") + std::strerror(errno));
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (null < 0 || err < 0 || chdir(dir.c_str()) != 0 || dup2(null, 0) < 0 ||
            dup2(null, 1) < 0 || dup2(err, 2) < 0)
            _exit(127);
        execl(verifier.c_str(), verifier.c_str(), static_cast<char *>(nullptr));
        std::fprintf(stderr, "cannot run %s: %s\n", verifier.c_str(), std::strerror(errno));
        _exit(127);
    }
    int status;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            fail(std::string("cannot wait for the verifier: ") + std::strerror(errno));
    return status;
}

[[noreturn]] void validate(const char *input, const char *, bool accept_pe)
{
    std::string verifier = verifier_path();
    const char *tmpdir = std::getenv("TMPDIR");
    std::string dir = tmpdir && *tmpdir ? tmpdir : "/tmp";
    dir += "/" KIT_BASE ".XXXXXX";
    if (!mkdtemp(dir.data()))
        fail("cannot make a scratch directory: " + why(dir));
    scratch = dir;
    const char *suffix[5] = {".in", ".out", ".tmp", ".vfy", ".stderr"};
    for (int i = 0; i < 5; i++)
        scratch_files[i] = scratch + "/" KIT_BASE + suffix[i];

    std::FILE *in = std::fopen(input, "r");
    if (!in)
        fail(why(input));
    copy_to(in, scratch_files[0], "the input");
    std::fclose(in);
    copy_to(stdin, scratch_files[1], "the team output");
    int status = run_verifier(verifier, scratch, scratch_files[4]);
    if (std::FILE *canonical = std::fopen(scratch_files[2].c_str(), "r")) {
        copy_to(canonical, feedback + "/canonical.txt", "the canonical copy");
        std::fclose(canonical);
    }
    std::string second, first = read_lines(scratch_files[3], 2, &second);
    std::string diagnostic = read_lines(scratch_files[4], 1);
    remove_scratch();

    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        judge_verdict_log(first, second, accept_pe);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        fail(diagnostic.empty() ? "the verifier reported a fault on the judges' side"
                                : diagnostic);
    if (WIFEXITED(status))
        fail("the verifier ended with status " + std::to_string(WEXITSTATUS(status)) +
             (diagnostic.empty() ? "" : ": " + diagnostic));
    fail("the verifier ended on signal " + std::to_string(WTERMSIG(status)));
}

#else

void remove_scratch() {}

[[noreturn]] void validate(const char *input, const char *judge_answer, bool accept_pe)
{
    // The input is not read, but the judges must have one.
    if (access(input, R_OK) != 0)
        fail(why(input));
    std::FILE *answer = std::fopen(judge_answer, "r");
    if (!answer)
        fail(why(judge_answer));
    // The comparison reads both files twice: the team output goes to a file first.
    std::FILE *team = std::tmpfile();
    if (!team)
        fail(std::string("cannot make a temporary file: ") + std::strerror(errno));
    char block[1 << 16];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, stdin)) > 0)
        if (std::fwrite(block, 1, n, team) != n)
            fail(std::string("cannot keep the team output: ") + std::strerror(errno));
    if (std::ferror(stdin))
        fail("cannot read the team output");
    std::rewind(team);
    likeness how = compare(team, answer);
    if (std::ferror(team) || std::ferror(answer))
        fail("cannot read the team output or the judges' answer");
    switch (how) {
    case likeness::same: verdict(accepted, "CORRECT!");
    case likeness::lenient: verdict(accept_pe ? accepted : rejected, "PRESENTATION ERROR");
    case likeness::different: break;
    }
    verdict(rejected, "Final diff failed.");
}

#endif

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fputs("usage: run INPUT JUDGE_ANSWER FEEDBACK_DIR [accept_presentation_error] "
                   "< TEAM_OUTPUT\n",
                   stderr);
        return judging_error;
    }
    feedback = argv[3];
    bool accept_pe = false;
    for (int i = 4; i < argc; i++)
        if (std::strcmp(argv[i], "accept_presentation_error") == 0)
            accept_pe = true;
    validate(argv[1], argv[2], accept_pe);
}
