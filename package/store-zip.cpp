// store-zip ARCHIVE < LIST: writes a zip archive of the files named in LIST (one path a
// line, relative to the current directory, in the order given), stored without
// compression. The archive depends on the files' contents and names alone: every entry
// has the same time (1980-01-01 00:00), no extra fields, and the mode 0755 when the file
// is executable by its owner, else 0644, so the same files give the same bytes anywhere.
// Sizes up to 4 GiB - 1 and up to 65535 entries (no zip64).
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::uint32_t crc_table[256];

void fill_crc_table()
{
    for (std::uint32_t n = 0; n < 256; n++) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; k++)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        crc_table[n] = c;
    }
}

struct entry {
    std::string name;
    std::uint32_t crc, size, offset, mode;
};

std::FILE *zip;
std::uint32_t written; // bytes written to the archive so far

void put16(std::uint32_t v)
{
    std::fputc(v & 0xff, zip), std::fputc(v >> 8 & 0xff, zip);
    written += 2;
}

void put32(std::uint32_t v)
{
    put16(v & 0xffff), put16(v >> 16);
}

void put_bytes(const void *data, std::size_t n)
{
    std::fwrite(data, 1, n, zip);
    written += static_cast<std::uint32_t>(n);
}

const std::uint32_t dos_time = 0, dos_date = (0 << 9) | (1 << 5) | 1; // 1980-01-01 00:00

// The header fields that the local and the central header share.
void put_common(const entry &e)
{
    put16(10);        // version needed to extract: 1.0 (stored)
    put16(0);         // flags
    put16(0);         // method: stored
    put16(dos_time);
    put16(dos_date);
    put32(e.crc);
    put32(e.size);    // compressed size
    put32(e.size);
    put16(static_cast<std::uint32_t>(e.name.size()));
    put16(0);         // extra field length
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "store-zip: %s\n", what.c_str());
    std::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        fail("usage: store-zip ARCHIVE < LIST");
    fill_crc_table();
    zip = std::fopen(argv[1], "wb");
    if (!zip)
        fail(std::string(argv[1]) + ": " + std::strerror(errno));

    std::vector<entry> entries;
    std::vector<unsigned char> data;
    char line[4096];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string name = line;
        if (!name.empty() && name.back() == '\n')
            name.pop_back();
        if (name.empty())
            continue;
        std::FILE *f = std::fopen(name.c_str(), "rb");
        struct stat st;
        if (!f || fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode))
            fail(name + ": not a readable regular file");
        data.resize(static_cast<std::size_t>(st.st_size));
        if (std::fread(data.data(), 1, data.size(), f) != data.size())
            fail(name + ": cannot read");
        std::fclose(f);
        if (data.size() > 0xffffffffu || entries.size() == 0xffff)
            fail(name + ": the archive would need zip64");

        entry e{name, 0xffffffffu, static_cast<std::uint32_t>(data.size()), written,
                st.st_mode & S_IXUSR ? 0100755u : 0100644u};
        for (unsigned char c : data)
            e.crc = crc_table[(e.crc ^ c) & 0xff] ^ (e.crc >> 8);
        e.crc ^= 0xffffffffu;

        put32(0x04034b50); // local file header
        put_common(e);
        put_bytes(e.name.data(), e.name.size());
        put_bytes(data.data(), data.size());
        entries.push_back(e);
    }

    std::uint32_t directory = written;
    for (const entry &e : entries) {
        put32(0x02014b50); // central directory header
        put16(3 << 8 | 10); // made by: Unix, 1.0
        put_common(e);
        put16(0);          // comment length
        put16(0);          // disk number
        put16(0);          // internal attributes
        put32(e.mode << 16);
        put32(e.offset);
        put_bytes(e.name.data(), e.name.size());
    }
    std::uint32_t directory_size = written - directory;
    put32(0x06054b50); // end of central directory
    put16(0), put16(0);
    put16(static_cast<std::uint32_t>(entries.size()));
    put16(static_cast<std::uint32_t>(entries.size()));
    put32(directory_size);
    put32(directory);
    put16(0);
    if (std::ferror(stdin))
        fail("cannot read the list");
    if (std::ferror(zip) || std::fclose(zip) != 0)
        fail(std::string(argv[1]) + ": cannot write");
    return 0;
}
