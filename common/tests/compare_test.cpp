// The closing comparison against the diff utility itself: `diff a b` and `diff -biw a b`
// must find no difference exactly where compare() says same and lenient.
#include "compare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/wait.h>
#include <vector>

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
    likeness compare_files(const std::string &a, const std::string &b)
    {
        std::FILE *fa = std::fopen((dir + "/" + a).c_str(), "rb");
        std::FILE *fb = std::fopen((dir + "/" + b).c_str(), "rb");
        likeness l = compare(fa, fb);
        std::fclose(fa);
        std::fclose(fb);
        return l;
    }
    likeness ours(const std::string &a, const std::string &b)
    {
        write("a", a);
        write("b", b);
        return compare_files("a", "b");
    }
    // Writes every pair (a[i], b[i]) as the files left/I and right/I.
    void write_pairs(const std::vector<std::string> &a, const std::vector<std::string> &b)
    {
        std::system(("mkdir " + dir + "/left " + dir + "/right").c_str());
        for (size_t i = 0; i < a.size(); i++) {
            write(("left/" + std::to_string(i)).c_str(), a[i]);
            write(("right/" + std::to_string(i)).c_str(), b[i]);
        }
    }
    // The diff utility's judgement of each of the n pairs that write_pairs wrote, from two
    // runs over their directories (diff -r compares each pair of files as diff does).
    std::vector<likeness> diffs(size_t n)
    {
        std::vector<likeness> got(n, likeness::same);
        mark_differing("", &got, likeness::lenient);
        mark_differing("-biw ", &got, likeness::different);
        return got;
    }
    // Runs diff -rq with OPTIONS over the pairs and sets got[i] to `as` for every pair
    // number i it reports as differing (lines "Files DIR/left/I and DIR/right/I differ").
    void mark_differing(const char *options, std::vector<likeness> *got, likeness as)
    {
        std::string list = dir + "/differing";
        int status = std::system(("diff -rq " + std::string(options) + dir + "/left " +
                                  dir + "/right > " + list).c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "diff failed";
        std::FILE *f = std::fopen(list.c_str(), "r");
        ASSERT_NE(f, nullptr);
        std::string prefix = "Files " + dir + "/left/";
        char line[4096];
        while (std::fgets(line, sizeof line, f)) {
            ASSERT_EQ(std::strncmp(line, prefix.c_str(), prefix.size()), 0) << line;
            (*got)[std::atoi(line + prefix.size())] = as;
        }
        std::fclose(f);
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
    std::vector<std::string> a, b;
    for (int i = 0; i < 3000; i++) {
        std::string base;
        for (int n = rng() % 8; n > 0; n--)
            base += alphabet[rng() % sizeof alphabet];
        a.push_back(random_text(base));
        b.push_back(random_text(base));
    }
    write_pairs(a, b);
    std::vector<likeness> want = diffs(a.size());
    for (size_t i = 0; i < a.size(); i++) {
        std::string name = std::to_string(i);
        ASSERT_EQ(compare_files("left/" + name, "right/" + name), want[i])
            << "files [" << a[i] << "] and [" << b[i] << "]";
    }
}

} // namespace
