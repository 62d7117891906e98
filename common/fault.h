// Faults on the judges' side: their input outside its contract, an input file that cannot
// be read, a file of the kit's own that cannot be written. Such a fault is never a verdict:
// the program says what is wrong on one line of standard error and ends with status 2.
#pragma once

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Status of a run that ended on a fault on the judges' side.
constexpr int judges_fault_status = 2;

// Writes "PROGRAM: FILE: case N: WHAT" (without "case N: " when case_no is 0) to standard
// error and exits with status 2. WHAT is a printf format for the remaining arguments.
[[noreturn]] __attribute__((format(printf, 3, 4))) inline void
judges_fault(const char *file, int case_no, const char *what, ...)
{
    std::fprintf(stderr, "%s: %s: ", program_invocation_short_name, file);
    if (case_no > 0)
        std::fprintf(stderr, "case %d: ", case_no);
    va_list ap;
    va_start(ap, what);
    std::vfprintf(stderr, what, ap);
    va_end(ap);
    std::fputc('\n', stderr);
    std::exit(judges_fault_status);
}

// Opens a file of the kit's own, or of the judges'; one that cannot be opened is a fault on
// the judges' side.
inline std::FILE *open_or_fault(const char *file, const char *mode)
{
    std::FILE *f = std::fopen(file, mode);
    if (!f)
        judges_fault(file, 0, "cannot open: %s", std::strerror(errno));
    return f;
}

// Flushes and closes a stream the program wrote; a failed write (a full disk included) is
// a fault on the judges' side.
inline void close_written(std::FILE *f, const char *file, int case_no)
{
    bool bad = std::ferror(f) != 0;
    if (std::fclose(f) != 0)
        bad = true;
    if (bad)
        judges_fault(file, case_no, "cannot write: %s", std::strerror(errno ? errno : EIO));
}
