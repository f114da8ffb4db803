#pragma once

// Files for tests: a folder of the test's own, whole files read and written as bytes, and the files of tests/data
// (the inputs and the golden files the program's output must match byte for byte). Core and window tests alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifndef QUILLET_TEST_DATA_DIR
#error "QUILLET_TEST_DATA_DIR must name the tests/data folder"
#endif

namespace quillet::test_support {

// The whole file; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file with exactly these bytes.
inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::filesystem::path TestDataPath(std::string_view name)
{
    return std::filesystem::path(QUILLET_TEST_DATA_DIR) / name;
}

// A file of tests/data. A missing file fails the test, rather than comparing the output with nothing.
inline std::string TestData(std::string_view name)
{
    const std::filesystem::path path = TestDataPath(name);
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "missing " << path;
    return ReadBytes(path);
}

// Whether two texts (a file written and its golden file, say) are the same bytes. When they are not, the message
// names the first line that differs, with the lines around it in both and the line ends shown, so a failure says
// what changed instead of printing two byte lists.
inline testing::AssertionResult SameText(std::string_view actual, std::string_view expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    const auto lines = [](std::string_view text) {
        std::vector<std::string_view> split;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            split.push_back(text.substr(0, end == std::string_view::npos ? text.size() : end + 1));
            text.remove_prefix(split.back().size());
        }
        return split;
    };
    const std::vector<std::string_view> a = lines(actual);
    const std::vector<std::string_view> e = lines(expected);
    std::size_t first = 0;
    while (first < a.size() && first < e.size() && a[first] == e[first])
        ++first;
    const auto shown = [](std::string_view line) {
        std::string text;
        for (const char c : line) {
            if (c == '\r')
                text += "\\r";
            else if (c == '\n')
                text += "\\n";
            else
                text += c;
        }
        return text;
    };
    testing::AssertionResult result = testing::AssertionFailure();
    result << "the texts differ from line " << first + 1 << " on (" << a.size() << " lines written, " << e.size()
           << " expected)\n";
    const std::size_t from = first < 2 ? 0 : first - 2;
    for (std::size_t i = from; i < first + 3 && (i < a.size() || i < e.size()); ++i) {
        const char* mark = i < first ? "  " : "! ";
        result << mark << "line " << i + 1 << " written:  " << (i < a.size() ? shown(a[i]) : "(none)") << "\n";
        if (i >= first)
            result << mark << "line " << i + 1 << " expected: " << (i < e.size() ? shown(e[i]) : "(none)") << "\n";
    }
    return result;
}

// Whether text is the golden file's bytes, as SameText tells. When the look of an output is changed on purpose, run
// the tests once with QUILLET_UPDATE_GOLDEN=1 in the environment: each golden file is then written from what the
// program now writes, and the change to commit is the golden files' diff (read it).
inline testing::AssertionResult MatchesGolden(std::string_view text, std::string_view name)
{
    const char* update = std::getenv("QUILLET_UPDATE_GOLDEN");
    if (update && std::string_view(update) == "1") {
        WriteBytes(TestDataPath(name), text);
        return testing::AssertionSuccess() << "wrote " << TestDataPath(name);
    }
    return SameText(text, TestData(name));
}

// A folder of the test's own, made empty under the system's temporary folder and removed with everything in it at
// the end, its permissions given back first for a test that took them away.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            ADD_FAILURE() << "cannot make a temporary folder: " << std::strerror(errno);
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    // The names of what the folder holds, sorted: a failed write must leave nothing of its own behind.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace quillet::test_support
