#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet {

// An INI key file with the semantics of the classic private-profile functions: sections and keys match regardless
// of letter case, the first occurrence wins, values are trimmed and read up to 2047 characters, writing a key
// replaces its value in place and keeps every other line byte for byte, a missing key is appended to its section,
// a missing section to the end of the file. The file is read whole into memory; nothing is cached across handler
// runs by the callers.
class KeyFile {
public:
    KeyFile() = default;

    // A missing or unreadable file reads as a file with no keys.
    static KeyFile Load(const std::string& path);
    static KeyFile FromText(std::string_view text);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$"; anything else gives the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // Read with the user's decimal separator only; an empty or unreadable value gives the fallback.
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

    void Write(std::string_view section, std::string_view key, std::string_view value);
    void DeleteKey(std::string_view section, std::string_view key);

    // Highest non-negative decimal key number in the section, or -1.
    long HighestNumberedKey(std::string_view section) const;

    std::string Text() const;
    // Replaces the file in one step (write aside, then rename), so a failed save leaves the old file untouched.
    // Throws Fault(FileWrite) naming the file and the system's reason.
    void Save(const std::string& path) const;

private:
    struct Line {
        std::string text;    // without its terminator
        std::string ending;  // "\r\n", "\n", "\r" or "" for the last line
    };
    struct Entry {
        size_t line;  // index of the key's line
    };
    struct Section {
        size_t header;                                  // index of the "[name]" line
        size_t lastKeyLine;                             // where a new key goes after
        std::unordered_map<std::string, size_t> keys;  // lower-case key -> line index
    };

    void Reindex();
    const Section* FindSection(std::string_view section) const;
    std::string NewLineEnding() const;

    std::vector<Line> lines_;
    std::unordered_map<std::string, Section> sections_;  // lower-case name -> first occurrence
};

// Whole-text integer reading used for key-file integers.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace quillet
