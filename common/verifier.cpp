#include "verifier.h"

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "compare.h"
#include "fault.h"
#include "files.h"

std::FILE *in, *out, *tmp, *vfy;
int case_num = 1;
const char *in_name, *out_name, *tmp_name, *vfy_name;

namespace {

problem_files names;
bool out_judged; // the answer under test is a regular file that the comparison may read

bool is_regular(const char *name)
{
    struct stat st;
    return stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// The canonical copy must be complete on disk before anything reaches the verdict log.
void close_canonical_copy() { close_written(tmp, tmp_name, 0); }

[[noreturn]] void close_verdict_log()
{
    close_written(vfy, vfy_name, 0);
    std::exit(0);
}

} // namespace

void Open(const char *base)
{
    names = name_files(base);
    in_name = names.in;
    out_name = names.out;
    tmp_name = names.tmp;
    vfy_name = names.vfy;

    in = open_or_fault(in_name, "r");
    // An answer that is missing, or is no regular file (a directory, a device, a pipe that
    // might never end), is judged as an empty answer whose closing comparison fails.
    out_judged = is_regular(out_name);
    out = open_or_fault(out_judged ? out_name : "/dev/null", "r");
    tmp = open_or_fault(tmp_name, "w");
    vfy = open_or_fault(vfy_name, "w");
}

void check_input_readable() { check_read(in, in_name, 0); }

bool read_full_line(char *line, int size)
{
    if (!std::fgets(line, size, out))
        return false;
    size_t len = std::strlen(line);
    return len > 0 && line[len - 1] == '\n';
}

void rewind_input()
{
    check_input_readable();
    if (std::fseek(in, 0, SEEK_SET) != 0)
        judges_fault(in_name, 0, "cannot be read again from its start: %s",
                     std::strerror(errno));
    case_num = 1;
}

[[noreturn]] static void reject_with(const char *reason, int value)
{
    close_canonical_copy();
    std::fprintf(vfy, reason, case_num, value);
    std::fputs("WRONG OUTPUT\n", vfy);
    close_verdict_log();
}

void Reject(const char *reason) { reject_with(reason, 0); }
void Reject(const char *reason, int value) { reject_with(reason, value); }
void Reject(const char *reason, char letter) { reject_with(reason, letter); }

void Finish()
{
    check_input_readable();
    std::fclose(in);
    close_canonical_copy();
    if (!is_regular(tmp_name))
        judges_fault(tmp_name, 0, "the canonical copy is not a regular file");
    likeness verdict = likeness::different;
    if (out_judged) {
        std::rewind(out);
        std::FILE *canonical = open_or_fault(tmp_name, "r");
        verdict = compare(out, canonical);
        check_read(canonical, tmp_name, 0);
    }
    switch (verdict) {
    case likeness::same: std::fputs("CORRECT!\n", vfy); break;
    case likeness::lenient: std::fputs("PRESENTATION ERROR\n", vfy); break;
    case likeness::different: std::fputs("Final diff failed.\nWRONG OUTPUT\n", vfy); break;
    }
    close_verdict_log();
}
