#include "words.h"

#include <cassert>

#include "fault.h"
#include "scan.h"

namespace {

// getc that reports a failed read as a fault on the judges' side.
int next(std::FILE *in, const char *file, int case_num)
{
    int c = std::getc(in);
    if (c == EOF)
        check_read(in, file, case_num);
    return c;
}

// As "%d": false when no number follows. A read that fails is a fault.
bool read_count(std::FILE *in, number *count, const char *file, int case_num)
{
    bool read = scan_int(in, count);
    check_read(in, file, case_num);
    return read;
}

// As "%s" into a slot of 21 characters, for word number word_no of a case of n words.
void read_word(std::FILE *in, char *word, int word_no, int n, const char *file, int case_num)
{
    int c;
    while (is_space(c = next(in, file, case_num)))
        ;
    if (c == EOF)
        judges_fault(file, case_num, "the file ends after %d of its %d words", word_no - 1, n);
    int len = 0;
    for (; c != EOF && !is_space(c); c = next(in, file, case_num)) {
        if (c < 'a' || c > 'z')
            judges_fault(file, case_num, "word %d holds a character other than a to z (code %d)",
                         word_no, c);
        if (len == max_letters)
            judges_fault(file, case_num, "word %d is longer than %d letters", word_no,
                         max_letters);
        word[len++] = static_cast<char>(c);
    }
    word[len] = '\0';
    if (c != EOF)
        std::ungetc(c, in);
}

} // namespace

bool read_words(std::FILE *in, int *n, char words[][max_letters + 1], const char *file,
                int case_num)
{
    number count;
    if (!read_count(in, &count, file, case_num) || count <= 0)
        return false;
    if (count > max_words)
        judges_fault(file, case_num, "more than %d words", max_words);
    *n = static_cast<int>(count);
    for (int i = 0; i < count; i++)
        read_word(in, words[i], i + 1, count, file, case_num);
    return true;
}

void count_letters(const char words[][max_letters + 1], int n, ELEM A[][alphabet_size])
{
    assert(0 <= n && n <= max_words);
    for (int i = 0; i < n; i++) {
        for (int c = 0; c < alphabet_size; c++)
            A[i][c] = 0;
        for (const char *p = words[i]; *p; p++) {
            assert(*p >= 'a' && *p <= 'z');
            A[i][*p - 'a']++;
        }
    }
}
