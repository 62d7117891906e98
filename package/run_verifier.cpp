// run INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAG...] < TEAM_OUTPUT: the output validator of a
// problem package that has a verifier, with the interface that judging systems (DOMjudge,
// Kattis) call (see validator.h). The kit's verifier, the program KIT_BASE-check beside
// this one, judges the team output unchanged, in a private scratch directory inside
// FEEDBACK_DIR under the file convention (INPUT as BASE.in, the team output as BASE.out);
// the directory is removed before the validator exits, and nothing else is written
// outside FEEDBACK_DIR. Costs a copy of the input and of the team output, and the
// verifier's run.
//
// Exit status and FEEDBACK_DIR/judgemessage.txt:
//   42  CORRECT!; also PRESENTATION ERROR with the flag accept_presentation_error;
//   43  a rejection (the message is the verdict log's reason line), or PRESENTATION ERROR
//       (the message);
//   1   a fault on the judges' side or of the validator itself (the verifier's diagnostic,
//       or what went wrong, on standard error and as the message): a judging error; a
//       FEEDBACK_DIR that cannot be written is one.
// The verifier's canonical copy BASE.tmp, when it wrote one, is also left in
// FEEDBACK_DIR/canonical.txt, for the judges to compare the team output with; judging
// systems read only their own files there (judgemessage.txt and the like). JUDGE_ANSWER
// is not read.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "validator.h"

namespace {

// The private scratch directory and the files the verifier may find or leave there.
std::string scratch;
// BASE.in, BASE.out, BASE.tmp, BASE.vfy and BASE.stderr, the verifier's standard error.
std::string scratch_files[5];

void remove_scratch_directory()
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

[[noreturn]] void validate(const char *input, bool accept_pe)
{
    std::string verifier = verifier_path();
    std::string dir = feedback + "/" KIT_BASE ".XXXXXX";
    if (!mkdtemp(dir.data()))
        fail("cannot make a scratch directory: " + why(dir));
    scratch = dir;
    remove_scratch = remove_scratch_directory;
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
    remove_scratch_directory();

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

} // namespace

int main(int argc, char **argv)
{
    arguments args = read_arguments(argc, argv);
    validate(args.input, args.accept_pe);
}
