// The closing comparison against the diff utility itself: `diff a b` and `diff -biw a b`
// must find no difference exactly where compare() says same and lenient.
#include "compare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

struct Files : ::testing::Test {
    std::string dir;
    void SetUp() override
    {
        char name[] = "/tmp/compare_test.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { std::system(("rm -rf " + dir).c_str()); }

    void write(const char *name, const std::string &text)
    {
        std::FILE *f = std::fopen((dir + "/" + name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    likeness ours(const std::string &a, const std::string &b)
    {
        write("a", a);
        write("b", b);
        std::FILE *fa = std::fopen((dir + "/a").c_str(), "rb");
        std::FILE *fb = std::fopen((dir + "/b").c_str(), "rb");
        likeness l = compare(fa, fb);
        std::fclose(fa);
        std::fclose(fb);
        return l;
    }
    likeness diffs(const std::string &a, const std::string &b)
    {
        write("a", a);
        write("b", b);
        std::string files = dir + "/a " + dir + "/b > /dev/null 2>&1";
        if (std::system(("diff " + files).c_str()) == 0)
            return likeness::same;
        if (std::system(("diff -biw " + files).c_str()) == 0)
            return likeness::lenient;
        return likeness::different;
    }
};

TEST_F(Files, TableOfLayouts)
{
    struct { const char *a, *b; likeness want; } rows[] = {
        {"", "", likeness::same},
        {"a b\n", "a b\n", likeness::same},
        {"a\n", "a", likeness::lenient},
        {"a \n", "a", likeness::lenient},
        {"A  b\n", "ab\n", likeness::lenient},
        {"a\r\n", "a\n", likeness::lenient},
        {"a\v\f\t\n", "a\n", likeness::lenient},
        {" \n", "\n", likeness::lenient},
        {"a\n\n", "a\n", likeness::different},
        {"\n", "", likeness::different},
        {" ", "", likeness::different},
        {"a\nb\n", "ab\n", likeness::different},
        {"a\n \n", "a\n", likeness::different},
        {"\xc3\x89\n", "\xc3\xa9\n", likeness::different},
    };
    for (auto &r : rows)
        EXPECT_EQ(ours(r.a, r.b), r.want) << "[" << r.a << "] vs [" << r.b << "]";
    // A NUL byte is no white space, and makes both files binary.
    EXPECT_EQ(ours(std::string("a\0\n", 3), "a\n"), likeness::different);
    EXPECT_EQ(ours(std::string("A\0\n", 3), std::string("a\0\n", 3)), likeness::different);
}

TEST_F(Files, AgreesWithDiffOnRandomFiles)
{
    const char alphabet[] = {'a', 'A', 'b', ' ', '\t', '\n', '\n', '\r', '\v', '\0', '\xc3'};
    std::mt19937 rng(20261221);
    auto random_text = [&](const std::string &base) {
        std::string s = base;
        int edits = rng() % 4;
        for (int i = 0; i < edits; i++) {
            size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
            if (rng() % 2 && !s.empty() && at < s.size())
                s.erase(at, 1);
            else
                s.insert(at, 1, alphabet[rng() % sizeof alphabet]);
        }
        return s;
    };
    for (int i = 0; i < 3000; i++) {
        std::string base;
        for (int n = rng() % 8; n > 0; n--)
            base += alphabet[rng() % sizeof alphabet];
        std::string a = random_text(base), b = random_text(base);
        ASSERT_EQ(ours(a, b), diffs(a, b)) << "files [" << a << "] and [" << b << "]";
    }
}

} // namespace
