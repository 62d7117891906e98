#include "scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct IntCase {
    const char *text;
    bool converted;
    number value;
    const char *rest; // what is left unread
};

const IntCase int_cases[] = {
    {"42", true, 42, ""},
    {"  \t\n\r\v\f-7 x", true, -7, " x"},
    {"+0009=", true, 9, "="},
    {"2147483647", true, 2147483647, ""},
    {"-2147483648", true, -2147483648LL, ""},
    {"2147483648", true, int_above, ""},
    {"-2147483649", true, int_below, ""},
    {"99999999999999999999999999999999999", true, int_above, ""},
    {"-00000000000000000000000000000000001", true, -1, ""},
    {"", false, 0, ""},
    {"   ", false, 0, ""},
    {"x1", false, 0, "x1"},
    {"- 1", false, 0, " 1"},
    {"+-1", false, 0, "-1"},
    {"0x10", true, 0, "x10"},
};

TEST(ScanInt, FromStringAsPercentD)
{
    for (const IntCase &c : int_cases) {
        const char *s = c.text;
        number v = 0;
        ASSERT_EQ(scan_int(s, &v), c.converted) << c.text;
        if (c.converted) {
            EXPECT_EQ(v, c.value) << c.text;
            EXPECT_STREQ(s, c.rest) << c.text;
        }
    }
}

TEST(ScanInt, FromStreamAsPercentD)
{
    for (const IntCase &c : int_cases) {
        std::FILE *f = std::tmpfile();
        std::fputs(c.text, f);
        std::rewind(f);
        number v = 0;
        ASSERT_EQ(scan_int(f, &v), c.converted) << c.text;
        if (c.converted) {
            EXPECT_EQ(v, c.value) << c.text;
            std::string rest;
            for (int ch; (ch = std::getc(f)) != EOF;)
                rest += static_cast<char>(ch);
            EXPECT_EQ(rest, c.rest) << c.text;
        }
        std::fclose(f);
    }
}

TEST(ScanInt, OutOfRangeEqualsNoInt)
{
    EXPECT_FALSE(fits_int(int_above));
    EXPECT_FALSE(fits_int(int_below));
    EXPECT_TRUE(fits_int(INT_MAX));
    EXPECT_TRUE(fits_int(INT_MIN));
}

TEST(ScanInt, NulEndsAStreamNumber)
{
    std::FILE *f = std::tmpfile();
    std::fwrite("12\0" "3", 1, 4, f);
    std::rewind(f);
    number v = 0;
    ASSERT_TRUE(scan_int(f, &v));
    EXPECT_EQ(v, 12);
    EXPECT_FALSE(scan_int(f, &v));
    EXPECT_EQ(std::getc(f), 0);
    std::fclose(f);
}

TEST(ScanWord, AsPercentS)
{
    char word[8];
    const char *s = " \tab|c  d\n";
    ASSERT_TRUE(scan_word(s, word, sizeof word));
    EXPECT_STREQ(word, "ab|c");
    ASSERT_TRUE(scan_word(s, word, sizeof word));
    EXPECT_STREQ(word, "d");
    EXPECT_FALSE(scan_word(s, word, sizeof word));
}

TEST(ScanLiteral, MatchesExactly)
{
    const char *s = "toothpicks: x";
    EXPECT_FALSE(scan_literal(s, "Toothpicks:"));
    EXPECT_TRUE(scan_literal(s, "toothpicks:"));
    EXPECT_STREQ(s, " x");
}

} // namespace
