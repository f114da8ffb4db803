#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet {

// An INI key file with the semantics of the classic private-profile functions: sections and keys match regardless
// of letter case, the first occurrence wins, values are trimmed and read up to 2047 characters, writing a key
// replaces its value in place and keeps every other line byte for byte, a missing key is appended to its section,
// a missing section to the end of the file. The file is read whole into memory.
class KeyFile {
public:
    KeyFile() = default;

    // A missing or unreadable file reads as a file with no keys; so does anything but a regular file (a FIFO, a
    // device) and a file over kMaxReadBytes, which are never read. Handlers read the file as it stands at each run,
    // but parsing it is done once per content: the parsed file is kept by path, size, modification time, inode and
    // device, so a file that did not change costs a stat.
    static std::shared_ptr<const KeyFile> LoadShared(const std::string& path);
    // A copy to change and save.
    static KeyFile Load(const std::string& path);
    // For a read-modify-write: as Load, but a file that exists and cannot be read (no permission, an I/O error, not
    // a regular file, too large) throws Fault(FaultKind::FileRead) instead of reading as empty, so that saving the
    // change cannot replace its entries by nothing. A missing file reads as empty.
    static KeyFile LoadForUpdate(const std::string& path);
    static KeyFile FromText(std::string_view text);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$"; anything else gives the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // Read with the user's decimal separator only; an empty or unreadable value gives the fallback.
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

    // A section, key or value holding CR or LF would write lines of its own (a second section, another key), so it
    // is refused with Fault(FaultKind::FileWrite) and the file stays unchanged. Appending keys costs amortised
    // constant time, however many are appended.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    void DeleteKey(std::string_view section, std::string_view key);

    // Highest non-negative decimal key number in the section, or -1.
    long HighestNumberedKey(std::string_view section) const;

    std::string Text() const;
    // Replaces the file in one step (write aside, then rename), so a failed save leaves the old file untouched.
    // Throws Fault(FileWrite) naming the file and the system's reason.
    void Save(const std::string& path) const;

private:
    // Lines are kept in a doubly linked list over a vector: a line inserted in the middle goes to the vector's end
    // and is linked in, so every index held by the key maps stays valid and an insertion needs no reindexing.
    static constexpr uint32_t kNone = UINT32_MAX;
    struct Line {
        std::string text;    // without its terminator
        std::string ending;  // "\r\n", "\n", "\r" or "" for the last line
        uint32_t prev = kNone;
        uint32_t next = kNone;
    };
    struct Section {
        size_t header;                                 // index of the "[name]" line
        size_t lastKeyLine;                            // where a new key goes after
        std::unordered_map<std::string, size_t> keys;  // lower-case key -> line index
    };

    void Reindex();
    const Section* FindSection(std::string_view section) const;
    std::string NewLineEnding() const;
    uint32_t InsertAfter(uint32_t at, Line line);
    void Unlink(uint32_t at);

    std::vector<Line> lines_;
    uint32_t first_ = kNone;
    uint32_t last_ = kNone;
    std::unordered_map<std::string, Section> sections_;  // lower-case name -> first occurrence
};

// Whole-text integer reading used for key-file integers.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace quillet
