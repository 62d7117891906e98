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

// The answer file of a reference solver, from keep_answers on (solver.h): a fault closes it
// before it is reported, so that the answers to the cases before the fault stay whole.
inline std::FILE *kept_answers;
inline const char *kept_answers_name;

inline void close_written(std::FILE *f, const char *file, int case_num);

// Writes "PROGRAM: FILE: case N: WHAT" (without "case N: " when case_num is 0) to standard
// error and exits with status 2. WHAT is a printf format for the remaining arguments.
// Kept answers are closed first; a failed write of them is reported in the fault's place.
[[noreturn]] __attribute__((format(printf, 3, 4))) inline void
judges_fault(const char *file, int case_num, const char *what, ...)
{
    if (kept_answers)
        close_written(kept_answers, kept_answers_name, 0);
    std::fprintf(stderr, "%s: %s: ", program_invocation_short_name, file);
    if (case_num > 0)
        std::fprintf(stderr, "case %d: ", case_num);
    va_list ap;
    va_start(ap, what);
    std::vfprintf(stderr, what, ap);
    va_end(ap);
    std::fputc('\n', stderr);
    std::exit(judges_fault_status);
}

// A read or a write of FILE that failed ("cannot read: ..." or "cannot write: ...", by
// errno, or as an I/O error where the failure left no errno).
[[noreturn]] inline void io_fault(const char *file, int case_num, const char *operation)
{
    judges_fault(file, case_num, "cannot %s: %s", operation, std::strerror(errno ? errno : EIO));
}

// A read of the judges' input that failed for a reason other than its end is a fault.
// Call where a read of f may have failed.
inline void check_read(std::FILE *f, const char *file, int case_num)
{
    if (std::ferror(f))
        io_fault(file, case_num, "read");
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

// Flushes and closes a stream the program wrote (kept answers are no longer kept); a failed
// write (a full disk included) is a fault on the judges' side.
inline void close_written(std::FILE *f, const char *file, int case_num)
{
    if (f == kept_answers)
        kept_answers = nullptr;
    bool bad = std::ferror(f) != 0;
    if (std::fclose(f) != 0)
        bad = true;
    if (bad)
        io_fault(file, case_num, "write");
}
