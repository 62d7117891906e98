/*
 * Checks the integer, word and literal readers, the integer one also against the C library's scanf
 * family. One table of cases drives both its string and its stream form, so both must give the
 * same value and stop at the same character; a seeded random test then compares each form with
 * sscanf or fscanf on equal text. The string forms move the caller's pointer past what they read,
 * and the tests look at that pointer to see where reading stopped.
 */
#include "scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

struct IntCase {
    const char *text;
    bool converted;
    number value;
    // Compared, like value, only in rows where converted is true.
    const char *rest; // what is left unread
};

// The rows step over both int limits: 2147483647 is kept, while 2147483648 gives int_above. Size
// decides, not the count of digits, so a long run of zeros before a 1 still gives -1.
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
            // Reading on to the end shows that the character that stopped the number is still in
            // the stream, such as the '=' after "+0009".
            for (int ch; (ch = std::getc(f)) != EOF;)
                rest += static_cast<char>(ch);
            EXPECT_EQ(rest, c.rest) << c.text;
        }
        std::fclose(f);
    }
}

// Random text of white space, signs, digits (long runs of them too) and other characters,
// read from a string and from a stream: scan_int converts where sscanf("%d") converts and
// stops where it stops (%n, and the stream's position, where fscanf leaves it, also after
// a failure), and its value is the number's, as strtoll reads it, when that fits an int,
// else the one just outside the int range on its side, which equals no int.
TEST(ScanInt, AgreesWithScanfOnRandomText)
{
    const char alphabet[] = " \t\n\r\v\f+-x.0123456789";
    std::mt19937 rng(11);
    for (int round = 0; round < 5000; round++) {
        std::string text;
        // Here len counts pieces, not characters: about one in eight is a run of 1 to 14 equal
        // digits, which makes numbers beyond int common.
        for (int len = static_cast<int>(rng() % 24); len > 0; len--)
            if (rng() % 8 == 0)
                text.append(1 + rng() % 14, static_cast<char>('0' + rng() % 10));
            else
                text += alphabet[rng() % (sizeof alphabet - 1)];
        SCOPED_TRACE(text);

        int scanned = 0, consumed = -1;
        // %n stores a count but is no conversion, so success returns 1, not 2.
        bool converted = std::sscanf(text.c_str(), "%d%n", &scanned, &consumed) == 1;
        const char *s = text.c_str();
        number v = 0;
        ASSERT_EQ(scan_int(s, &v), converted);
        if (converted) {
            EXPECT_EQ(s - text.c_str(), consumed);
            char *end = nullptr;
            long long exact = std::strtoll(text.c_str(), &end, 10);
            EXPECT_EQ(end - text.c_str(), consumed);
            // Beyond long long, strtoll returns its own limit, which is still outside int on the
            // right side.
            number expected = exact > INT_MAX ? int_above : exact < INT_MIN ? int_below : exact;
            EXPECT_EQ(v, expected);
            EXPECT_EQ(fits_int(v), fits_int(exact));
            // "%d" has no defined result for a number outside int, so scanned is compared only
            // when the number fits.
            if (fits_int(exact)) {
                EXPECT_EQ(v, scanned);
            }
        }

        std::FILE *ours = std::tmpfile(), *theirs = std::tmpfile();
        ASSERT_TRUE(ours && theirs);
        for (std::FILE *f : {ours, theirs}) {
            std::fputs(text.c_str(), f);
            std::rewind(f);
        }
        EXPECT_EQ(scan_int(ours, &v), std::fscanf(theirs, "%d", &scanned) == 1);
        EXPECT_EQ(std::ftell(ours), std::ftell(theirs));
        EXPECT_EQ(std::getc(ours), std::getc(theirs));
        std::fclose(ours);
        std::fclose(theirs);
    }
}

TEST(ScanInt, NulEndsAStreamNumber)
{
    std::FILE *f = std::tmpfile();
    // The literal is split because "\03" would be one octal escape; fwrite with a length is needed
    // to get past the NUL.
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
    // The failed match must leave s at the start, or the next call could not match.
    EXPECT_FALSE(scan_literal(s, "Toothpicks:"));
    EXPECT_TRUE(scan_literal(s, "toothpicks:"));
    EXPECT_STREQ(s, " x");
}

} // namespace
