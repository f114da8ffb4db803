#pragma once

#include "common/FileIO.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet {

// How many characters of a value the reader gives; the rest of a longer value is not read.
inline constexpr std::size_t kKeyFileValueCharacters = 2047;

// An INI key file with the semantics of the classic private-profile functions: sections and keys match regardless
// of letter case, the first occurrence wins, values are trimmed and read up to kKeyFileValueCharacters, writing a key
// replaces its value in place and keeps every other line byte for byte, a missing key is appended to its section,
// a missing section to the end of the file. The file is read whole into one buffer and its lines are offsets into it,
// so a category file of a million entries costs its bytes, twelve bytes a line and a hash-map entry a key.
class KeyFile {
public:
    KeyFile() = default;

    // A missing or unreadable file reads as a file with no keys; so does anything but a regular file (a FIFO, a
    // device) and a file over kMaxReadBytes, which are never read. Handlers read the file as it stands at each run,
    // but parsing it is done once per content: the parsed file is kept by path with the identity of the file it was
    // read from (size, modification and change time, inode, device). A file whose identity is unchanged costs a
    // stat once it is settled, that is once its change time lies further in the past, by the cache's clock, than a
    // tick of the file system's timestamps (which cannot tell two changes within one tick apart): 100 ms where
    // the timestamps have sub-second parts, two seconds where they have none. The change time, unlike the
    // modification time, cannot be set by hand, so a file dated in the future settles too. Until then, and whenever
    // the identity changes, the file's bytes are compared with the ones parsed, and parsed again only when they
    // differ.
    static std::shared_ptr<const KeyFile> LoadShared(const std::string& path);
    // A copy to change and save.
    static KeyFile Load(const std::string& path);
    // For a read-modify-write: as Load, but a file that exists and cannot be read (no permission, an I/O error, not
    // a regular file, too large) throws Fault(FaultKind::FileRead) instead of reading as empty, so that saving the
    // change cannot replace its entries by nothing. A missing file reads as empty.
    static KeyFile LoadForUpdate(const std::string& path);
    static KeyFile FromText(std::string_view text);

    // The clock (nanoseconds since the epoch) by which LoadShared judges whether a file is settled; an empty
    // function restores the system's clock. Tests set their own instead of waiting.
    static void SetClock(std::function<long long()> nanosecondsSinceEpoch);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // The same value as a view into the file's buffer: valid while the file lives and is not written to.
    std::optional<std::string_view> ReadView(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$"; anything else gives the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // Read with the user's decimal separator only; an empty or unreadable value gives the fallback.
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

    // A section, key or value holding CR or LF would write lines of its own (a second section, another key), so it
    // is refused with Fault(FaultKind::FileWrite) and the file stays unchanged. Appending keys costs amortised
    // constant time, however many are appended.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // Writes text so that Read gives it back as it is: a text that reading would change (blanks at either end,
    // matching quotes around it, which reading takes off) goes between double quotes, which reading takes off
    // again. A text longer than kKeyFileValueCharacters would read back cut short and is refused with
    // Fault(FaultKind::FileWrite), as a line break is.
    void WriteText(std::string_view section, std::string_view key, std::string_view text);
    void DeleteKey(std::string_view section, std::string_view key);

    // Highest non-negative decimal key number in the section (written without leading zeros), or -1. Kept as keys
    // are indexed, so asking costs nothing.
    long HighestNumberedKey(std::string_view section) const;

    // Every key of the section that reads as its own (the first of its name, in the first section of that name) with
    // its value as ReadView gives it, in file order. The views are valid while the file lives and is not written to.
    void ForEachKey(std::string_view section,
                    const std::function<void(std::string_view key, std::string_view value)>& visit) const;

    std::string Text() const;
    // Replaces the file in one step (write aside, then rename), so a failed save leaves the old file untouched.
    // Throws Fault(FileWrite) naming the file and the system's reason.
    void Save(const std::string& path, const ReplaceOptions& options = {}) const;

private:
    // A line's text lies in the file's buffer, or, once written, in written_: offsets rather than views, so that a
    // copy of the file reads its own written_.
    enum class Ending : uint8_t { None, CrLf, Lf, Cr };
    struct Line {
        uint32_t offset = 0;
        uint32_t length = 0;
        Ending ending = Ending::None;
        bool written = false;
        // A key line whose key an earlier line of its section has. Kept so that listing a section's keys needs no
        // look-up per line: a million names list in 6 ms instead of 130 ms, and --weigh of one row beside a
        // 1,000,000-entry file takes 0.62 s instead of 0.82 s (its goal is 1 s).
        bool shadowed = false;
    };
    // A section's lines from its "[name]" line to the next section's; the first section of the file holds the lines
    // before any header and has none. Each section keeps its own lines, so a key added to one section moves no line
    // of another, and the line numbers its keys map to stay valid.
    struct Section {
        std::vector<Line> lines;
        // Only in the first section of a name: every key (lower case) to the line of its first occurrence.
        std::unordered_map<std::string, uint32_t> keys;
        uint32_t lastKeyLine = 0;  // where a new key goes after
        long highestNumber = -1;
    };

    // Parses the bytes, which the file then keeps as its buffer.
    static KeyFile Parse(std::string&& bytes);
    std::string_view TextOf(const Line& line) const;
    static std::string_view EndingText(Ending ending);
    Line WrittenLine(std::string_view text, Ending ending);
    // What reading the file's text afresh makes of it: for a written line that does not read back as a key of its
    // section (a key that reads as a header, a blank or commented key).
    void Reparse();
    void IndexKeys(Section& section);
    static void IndexKey(Section& section, uint32_t line, std::string_view key);
    const Section* FindSection(std::string_view section) const;
    const Line* FindKey(const Section& section, std::string_view key) const;
    Ending NewLineEnding() const;

    std::shared_ptr<const std::string> buffer_;                // the file's bytes as read, shared by copies
    std::string written_;                                      // texts of lines written since
    std::vector<Section> sections_ = std::vector<Section>(1);  // in file order
    std::unordered_map<std::string, uint32_t> firstSections_;  // lower-case name -> first section of that name
};

// Whole-text integer reading used for key-file integers.
std::optional<int> ParseIniInteger(std::string_view text);

// The number of an entry key ("0", "17"; no sign, no leading zero, at most ten digits), or -1. Entries are written
// with such keys; a key of another form names no entry.
long EntryNumber(std::string_view key);

}  // namespace quillet
