// The reference solvers' frame: file names, the tri-state number read, and the answers
// kept when a fault ends the run.
#include "solver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameFiles, BaseAndSuffix)
{
    constexpr problem_files files = name_files("handloop");
    EXPECT_STREQ(files.in, "handloop.in");
    EXPECT_STREQ(files.out, "handloop.out");
    EXPECT_STREQ(files.tmp, "handloop.tmp");
    EXPECT_STREQ(files.vfy, "handloop.vfy");
    // The longest base allowed must still leave room for a suffix and its closing NUL.
    std::string longest(max_base_name, 'b');
    EXPECT_EQ(name_files(longest.c_str()).vfy, longest + ".vfy");
}

// Returns a temporary stream holding text, set back to its start; the caller closes it.
std::FILE *text_file(const char *text)
{
    std::FILE *f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    return f;
}

TEST(ReadNumber, NumberEndOrText)
{
    // White space alone counts as the end, not as text. The number -4294967297 would wrap to -1 in
    // 32 bits, so int_below shows that it was not cut down.
    struct { const char *text; input_item want; number value; } rows[] = {
        {" 12 ", input_item::number, 12},
        {"-4294967297", input_item::number, int_below},
        {"", input_item::end, 0},
        {" \n\t", input_item::end, 0},
        {"x", input_item::text, 0},
        {"-", input_item::text, 0}, // a sign is text, as "%d" fails on it
        {" - 1", input_item::text, 0},
    };
    for (auto &r : rows) {
        std::FILE *f = text_file(r.text);
        number v = 0;
        EXPECT_EQ(read_number(f, "t.in", 1, &v), r.want) << "[" << r.text << "]";
        if (r.want == input_item::number) {
            EXPECT_EQ(v, r.value) << r.text;
        }
        std::fclose(f);
    }
}

TEST(KeepAnswers, FaultClosesThemFirst)
{
    std::string dir = ::testing::TempDir();
    std::string answers = dir + "solver_test.out";
    // The block runs in a child process, so its exit does not end the test, and the parent can
    // then read the file the child left behind.
    EXPECT_EXIT(
        {
            std::FILE *out = std::fopen(answers.c_str(), "w");
            keep_answers(out, "t.out");
            std::fputs("kept\n", out);
            judges_fault("t.in", 2, "bad");
        },
        ::testing::ExitedWithCode(judges_fault_status), "t.in: case 2: bad");
    std::FILE *f = std::fopen(answers.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[16] = "";
    EXPECT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "kept\n");
    std::fclose(f);
    std::remove(answers.c_str());
}

TEST(KeepAnswers, FailedWriteOfThemIsReportedInstead)
{
    // On Linux, /dev/full opens normally but fails writes for lack of space. The short line fits
    // in the stream's buffer, so the failure appears only when the buffer is written out, and the
    // message must then name the answers instead of case 2.
    EXPECT_EXIT(
        {
            std::FILE *out = std::fopen("/dev/full", "w");
            keep_answers(out, "t.out");
            std::fputs("lost\n", out);
            judges_fault("t.in", 2, "bad");
        },
        ::testing::ExitedWithCode(judges_fault_status),
        "t.out: cannot write: No space left on device");
}

} // namespace
