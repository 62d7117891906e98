// The file work of judge, done with system calls: no utility programs are started.
#pragma once

#include <string>
#include <vector>

namespace judge {

bool is_dir(const std::string &path);
bool is_regular(const std::string &path);

// The regular files below dir, relative to it, in name order, without names beginning '.';
// a link to a directory is not followed (links to "." would list without end).
std::vector<std::string> list_files(const std::string &dir);

// Copies a file (at most 1 GiB), making the directories of to below root; throws Fault.
void copy_file(const std::string &from, const std::string &to, unsigned mode);
void make_parents(const std::string &path);

// A new directory named prefix.XXXXXX; throws Fault.
std::string make_temp_dir(const std::string &prefix);

// Opens path with flags, close-on-exec (created of mode 0600); throws Fault.
int open_or_fail(const std::string &path, int flags);

// Writes text as the whole of the file at path, created or truncated; throws Fault.
void write_text_file(const std::string &path, const std::string &text);

// A scratch file used again test after test, opened without O_TRUNC: cut where the writes
// through fd (from its start) ended. On ext4 a file emptied as it is opened and written anew
// is written out to the disk when it is closed (auto_da_alloc), a disk write a test; one cut
// after its writes is not, and one no longer than its writes is left alone (ext4 writes
// its inode to the journal at every ftruncate). Throws Fault.
void end_at_offset(int fd, const std::string &path);

// How far an open file has been written (its offset), 0 when it cannot be told.
long long written_to(int fd);

// realpath, or "" when path does not exist.
std::string real_path(const std::string &path);

} // namespace judge
