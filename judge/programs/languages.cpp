#include "languages.h"

#include "fault.h"
#include "paths.h"
#include "bwrap.h"
#include "text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <yaml-cpp/yaml.h>

namespace judge {

namespace {

// An absent key gives an empty list, so optional keys need no test by the caller; where a list is
// required, read_languages checks that itself. A key written without a value is a defined null
// node and faults as no list.
std::vector<std::string> words(const YAML::Node &node, const std::string &where)
{
    std::vector<std::string> list;
    if (!node)
        return list;
    if (!node.IsSequence())
        fault(where + " is not a list");
    for (const YAML::Node &item : node) {
        if (!item.IsScalar())
            fault(where + " holds something that is not a string");
        list.push_back(item.Scalar());
    }
    return list;
}

std::string extension(const std::string &file)
{
    size_t dot = file.rfind('.');
    size_t slash = file.rfind('/');
    // A dot in a directory's name is no extension: "a.b/Makefile" gives "", while "x.tar.gz" gives
    // "gz".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    return file.substr(dot + 1);
}

std::string stem(const std::string &file)
{
    size_t slash = file.rfind('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // Without a dot rfind gives npos and substr keeps the whole name; "sub/Main.java" gives
    // "Main".
    return name.substr(0, name.rfind('.'));
}

bool java_name_char(char c)
{
    // Bytes from 0x80 up are parts of UTF-8 letters, which Java names may hold. The casts matter
    // because isalnum is undefined for a negative char.
    return std::isalnum((unsigned char)c) || c == '_' || c == '$' || (unsigned char)c >= 0x80;
}

// Java's or Kotlin's source without its comments and the insides of its string and
// character literals (kept as empty quotes), so that no word in them is read as code.
std::string strip_comments(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            // The newline itself is left for the next round to copy, so the words on either side
            // of the comment stay apart.
            i = text.find('\n', i);
            i = i == std::string::npos ? text.size() : i;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            i = i == std::string::npos ? text.size() : i + 2;
            out += ' ';
        } else if (text[i] == '"' || text[i] == '\'') {
            char quote = text[i++];
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal. The end of the line does, so a stray quote cannot swallow the rest of the
            // file. The step of 2 may pass the end of text, which the loops' tests allow for.
            while (i < text.size() && text[i] != quote && text[i] != '\n')
                i += text[i] == '\\' ? 2 : 1;
            i++;
            out += quote;
            out += quote;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Each whole word key of text followed by a name (dots allowed), with where the key is.
std::vector<std::pair<size_t, std::string>> declarations(const std::string &text,
                                                         const std::string &key)
{
    std::vector<std::pair<size_t, std::string>> found;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        size_t end = at + key.size();
        // The key must stand as a word of its own: "subclass X" fails on the character before it,
        // "className" on the one after it.
        if ((at > 0 && java_name_char(text[at - 1])) || end >= text.size() ||
            !std::isspace((unsigned char)text[end]))
            continue;
        while (end < text.size() && std::isspace((unsigned char)text[end]))
            end++;
        size_t start = end;
        while (end < text.size() && (java_name_char(text[end]) || text[end] == '.'))
            end++;
        if (end > start)
            found.emplace_back(at, text.substr(start, end - start));
    }
    return found;
}

// The innermost class (or interface, enum, record) whose body holds position at, or "": a
// class declared and closed before it (a reader nested in Main) holds it not.
std::string class_around(const std::string &text, size_t at)
{
    std::pair<size_t, std::string> inner{0, ""};
    for (const char *key : {"class", "interface", "enum", "record"})
        for (const auto &d : declarations(text, key)) {
            // The first brace after the keyword opens the body; when it lies beyond at, the
            // position is outside the class.
            size_t open = text.find('{', d.first);
            if (open == std::string::npos || open > at)
                continue;
            size_t close = open;
            // Depth goes to 1 at the opening brace and back to 0 at its match, where close stops.
            // A body never closed leaves close at the end of text and so counts as holding at.
            for (int depth = 0; close < text.size(); close++) {
                depth += text[close] == '{' ? 1 : text[close] == '}' ? -1 : 0;
                if (depth == 0)
                    break;
            }
            // The keywords are searched one after another, not in text order, so the holders are
            // compared by position: of the bodies around at, the one declared last is the
            // innermost.
            if (close > at && (inner.second.empty() || d.first > inner.first))
                inner = d;
        }
    return inner.second;
}

// The package a source declares ("a.b" of "package a.b;"), or "".
std::string package_of(const std::string &text)
{
    std::vector<std::pair<size_t, std::string>> found = declarations(text, "package");
    return found.empty() ? "" : found[0].second;
}

} // namespace

// Builds each entry with its optional keys empty when absent, then checks the entry as a whole
// before adding it. One bad entry faults the whole table.
std::vector<Language> read_languages(const std::string &path)
{
    YAML::Node root;
    try {
        root = YAML::LoadFile(path);
    } catch (const YAML::Exception &e) {
        fault(path + ": the language table cannot be read: " + e.what());
    }
    if (!root.IsMap())
        fault(path + ": the language table is not a map of languages");
    std::vector<Language> table;
    for (const auto &entry : root) {
        Language l;
        l.code = entry.first.as<std::string>();
        const YAML::Node &v = entry.second;
        std::string where = path + ": " + l.code;
        if (!v.IsMap())
            fault(where + " is not a map");
        // An absent key and an empty one read the same, "".
        auto scalar = [&](const char *key) {
            if (!v[key])
                return std::string();
            if (!v[key].IsScalar())
                fault(where + ": " + key + " is not a string");
            return v[key].Scalar();
        };
        l.name = scalar("name");
        l.extensions = words(v["extensions"], where + ": extensions");
        l.compile = words(v["compile"], where + ": compile");
        l.run = words(v["run"], where + ": run");
        l.fallback_run = words(v["fallback_run"], where + ": fallback_run");
        l.main = scalar("main");
        l.install = scalar("install");
        l.binds = words(v["binds"], where + ": binds");
        l.env = words(v["env"], where + ": env");
        l.compile_env = words(v["compile_env"], where + ": compile_env");
        std::string extra = scalar("address_space");
        // Digits alone are let through, so "-1" and "1.5" are faults, and at most seven of them,
        // so that atoll cannot overflow: the largest value is 9999999.
        if (!extra.empty() && (extra.find_first_not_of("0123456789") != std::string::npos ||
                               extra.size() > 7))
            fault(where + ": address_space '" + extra + "' is not a whole number of MiB");
        l.address_space_mb = extra.empty() ? 0 : std::atoll(extra.c_str());
        l.processes = scalar("processes") == "true";
        // This check must come before the fallback below, which reads run[0].
        if (l.extensions.empty() || l.run.empty())
            fault(where + ": extensions and run are needed");
        if (l.main != "" && l.main != "class" && l.main != "kotlin" && l.main != "file")
            fault(where + ": main '" + l.main + "' is none of class, kotlin, file");
        // The program is looked for with this language's own binds, since they add to what the
        // sandbox shows. The swap is made here once, so later code reads run alone.
        if (!l.fallback_run.empty() && find_in_sandbox(l.run[0], l.binds).empty())
            l.run = l.fallback_run;
        table.push_back(std::move(l));
    }
    return table;
}

// Files that fit no language are passed over as data or headers, and an empty list gives nullptr.
// One extension listed by two languages is as ambiguous as sources of two languages.
const Language *language_of(const std::vector<Language> &table, const std::string &dir,
                            const std::vector<std::string> &files)
{
    const Language *found = nullptr;
    for (const std::string &file : files) {
        std::string ext = extension(file);
        if (ext == "py") {
            std::string first = first_lines(read_file(dir + "/" + file, 256), 1);
            // The changed extension is looked up like a real one, so the file fits the language
            // whose extensions hold "py2".
            if (first.rfind("#!", 0) == 0 && first.find("python2") != std::string::npos)
                ext = "py2";
        }
        for (const Language &l : table) {
            if (std::find(l.extensions.begin(), l.extensions.end(), ext) == l.extensions.end())
                continue;
            if (found && found != &l)
                return nullptr;
            found = &l;
        }
    }
    return found;
}

const Language *language_coded(const std::vector<Language> &table, const std::string &code)
{
    for (const Language &l : table)
        if (l.code == code)
            return &l;
    return nullptr;
}

// Keeps the order of files, on which entry_point's choice of the first depends. The test for
// python2 is needed because language_of tells such a file by its first line while its name still
// ends in .py.
std::vector<std::string> own_files(const Language &lang, const std::vector<std::string> &files)
{
    std::vector<std::string> own;
    for (const std::string &f : files)
        if (std::find(lang.extensions.begin(), lang.extensions.end(), extension(f)) !=
                lang.extensions.end() ||
            (lang.code == "python2" && extension(f) == "py"))
            own.push_back(f);
    return own;
}

// An empty result means either that the language needs no entry point or that none was found; the
// caller tells these apart by lang.main.
std::string entry_point(const Language &lang, const std::string &dir,
                        const std::vector<std::string> &files)
{
    std::vector<std::string> own = own_files(lang, files);
    if (lang.main.empty() || own.empty())
        return "";
    if (lang.main == "file") {
        // Just the top directory's file counts: "sub/__main__.py" does not match.
        for (const std::string &f : own)
            if (f == "__main__.py")
                return f;
        return own[0];
    }
    // The file: Main's when there is one, else the only one, else the one that declares main.
    const char *main_mark = lang.main == "class" ? "static void main" : "fun main";
    std::string chosen;
    for (const std::string &f : own)
        if (stem(f) == "Main")
            chosen = f;
    if (chosen.empty() && own.size() == 1)
        chosen = own[0];
    // The loop runs only while nothing is chosen, and ends at the first file that holds the mark.
    for (size_t i = 0; chosen.empty() && i < own.size(); i++)
        if (read_file(dir + "/" + own[i]).find(main_mark) != std::string::npos)
            chosen = own[i];
    if (chosen.empty())
        return "";
    // The positions found below are offsets into this stripped text, so class_around must get the
    // same text.
    std::string text = strip_comments(read_file(dir + "/" + chosen));
    std::string name;
    if (lang.main == "class") {
        // The class that declares main, whatever the file is called (javac names the class
        // files by the classes).
        size_t at = text.find(main_mark);
        // A main not spelled exactly like the mark, or one inside no class, leaves the file's stem
        // as the class name.
        name = at == std::string::npos ? "" : class_around(text, at);
        if (name.empty())
            name = stem(chosen);
    } else {
        // kotlinc's name of a file's class: the file's name, capitalized, with each character
        // that a Java name cannot hold made '_', and Kt appended.
        name = stem(chosen);
        // For example "my-sol.kt" has the stem "my-sol", which becomes "my_sol", then "My_sol" and
        // at last "My_solKt".
        for (char &c : name)
            if (!java_name_char(c))
                c = '_';
        if (!name.empty())
            name[0] = (char)std::toupper((unsigned char)name[0]);
        // A Java name cannot begin with a digit: "3n+1.kt" goes through "3n_1", which toupper
        // leaves alone, to "_3n_1Kt".
        if (!name.empty() && std::isdigit((unsigned char)name[0]))
            name = "_" + name;
        name += "Kt";
    }
    // A class Main in package a.b gives "a.b.Main".
    std::string package = package_of(text);
    return package.empty() ? name : package + "." + name;
}

// Works word by word and never through a shell, so a name with spaces stays one argument.
std::vector<std::string> expand(const std::vector<std::string> &command,
                                const std::vector<std::string> &files, const std::string &main,
                                const std::string &dir, long long memory_mb)
{
    // A file name that begins with "-" goes as a path, so that no compiler takes it for an
    // option.
    auto as_path = [](const std::string &name) {
        return !name.empty() && name[0] == '-' ? "./" + name : name;
    };
    std::vector<std::string> out;
    for (const std::string &word : command) {
        // Only a word that is exactly {files} is replaced; inside a longer word it is copied as it
        // stands.
        if (word == "{files}") {
            for (const std::string &f : files)
                out.push_back(as_path(f));
            continue;
        }
        // With an empty main the word goes on to the general case and becomes an empty word.
        if (word == "{main}" && !main.empty()) {
            out.push_back(as_path(main));
            continue;
        }
        std::string w;
        // Each round replaces one placeholder or copies one character, so "-Xmx{memory}m" with
        // 2048 gives "-Xmx2048m". The scan moves over word alone, so a value that itself holds a
        // placeholder's text is not expanded again.
        for (size_t i = 0; i < word.size();) {
            auto take = [&](const char *key, const std::string &value) {
                size_t n = std::char_traits<char>::length(key);
                if (word.compare(i, n, key) != 0)
                    return false;
                w += value;
                i += n;
                return true;
            };
            if (!take("{main}", main) && !take("{dir}", dir) &&
                !take("{memory}", std::to_string(memory_mb)))
                w += word[i++];
        }
        out.push_back(w);
    }
    return out;
}

} // namespace judge
