/*
 * Parses INI text into sections of line records, each an offset and length into either the bytes
 * as read, which copies share, or a string that collects the lines written since. Lookups go
 * through two levels of lower-case hash maps, section name to section and key to line number, so
 * an edit has to keep those line numbers true or end in a reparse. Saving joins the lines again,
 * so untouched ones come out byte for byte. A process-wide cache, guarded by one mutex, hands out
 * immutable parses by path; callers that want to change a file work on a copy or on a fresh read.
 */
#include "common/KeyFile.h"

#include "common/Digits.h"
#include "common/Fault.h"
#include "common/FileIO.h"
#include "common/NumberFormat.h"
#include "common/Text.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>

#include <time.h>

namespace quillet {

namespace {

// "[name]" -> name; nullopt for other lines.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    // The first ']' ends the name and whatever follows it is ignored: "[a] x" names "a". "[]" is a
    // header too, with an empty name, while "[a" without a bracket after it is none.
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Splits at the first '=', so "a=b=c" gives the key "a" and the value "b=c". It does not look for
// headers: "[a]=1" splits as well, so callers rule out header lines first, by SectionName or by
// starting after a section's header line.
bool SplitKey(std::string_view line, std::string_view& key, std::string_view& value)
{
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return !key.empty() && key.front() != ';';
}

// A value as read: matching quotes around it are not part of it, and it is read up to kKeyFileValueCharacters
// characters.
std::string_view ValueText(std::string_view value)
{
    // The size check keeps a value that is a single quote character from matching itself. One pair
    // is taken off, and before the cut below, so a quoted text of the full length is read whole.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value.substr(0, kKeyFileValueCharacters);
}

void RefuseLineBreaks(std::string_view text)
{
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw Fault(FaultKind::FileWrite, "A line break cannot be written into a key file.");
}

// Parsed files by path. Keeps few files: the category shown, user.ini and the start-up's others.
struct ParsedFiles {
    struct Entry {
        FileIdentity identity;  // of the file the parse was read from
        // Shared with the callers, so a parse they still use outlives its entry being replaced or
        // cleared.
        std::shared_ptr<const KeyFile> file;
    };
    // Guards entries and clock. It is not held while a file is compared, read or parsed, but the
    // clock function is called under it, so that function must not call LoadShared or SetClock.
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
    std::function<long long()> clock;
};

ParsedFiles& Parsed()
{
    static ParsedFiles parsed;
    return parsed;
}

// A file changed within one tick of its timestamps may change again without its identity showing it. Timestamps
// with sub-second parts tick every few milliseconds at most; whole seconds (FAT, older file systems) every two.
constexpr long long kFineTick = 100'000'000;
constexpr long long kCoarseTick = 2'000'000'000;

long long SystemNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool Settled(const FileIdentity& identity, long long now)
{
    // A change at 5.25 s is settled once the clock is past 5.35 s; one at exactly 5 s only past 7
    // s. A fine timestamp that happens to fall on a whole second merely waits the longer time.
    const long long changed = identity.changedSeconds * 1'000'000'000 + identity.changedNanoseconds;
    return changed + (identity.changedNanoseconds != 0 ? kFineTick : kCoarseTick) < now;
}

constexpr size_t kMaxParsedFiles = 16;

}  // namespace

long EntryNumber(std::string_view key)
{
    // "0" itself is a valid number; "00" and "07" are not, so no two spellings name the same
    // entry.
    if (key.size() > 1 && key.front() == '0')
        return -1;
    const auto number = ReadDigits(key, 9'999'999'999);
    return number ? static_cast<long>(*number) : -1;
}

std::optional<int> ParseIniInteger(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    // The sign comes before the base prefix, so "-0x10" is read as -16.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    // Hexadecimal texts spell the 32-bit pattern, so $FFFFFFFF is -1; a decimal one must fit an int with its sign.
    const uint64_t bound = base == 16 ? 0xFFFFFFFFu : std::numeric_limits<int>::max() + uint64_t{negative};
    // A decimal text is bounded by 2147483647, or by 2147483648 after a minus sign, which is what
    // lets INT_MIN through.
    const std::optional<uint64_t> value = ReadDigits(text, bound, base);
    if (!value)
        return std::nullopt;
    // Unsigned arithmetic wraps by definition: for "-5", 0u - 5 is 4294967295 - 4, the pattern of
    // -5.
    const auto bits = static_cast<unsigned int>(*value);
    // The sign negates the pattern modulo 2^32 ("-$80000000" is the pattern itself; "-2147483648" is INT_MIN):
    // negating the int would overflow for that one.
    return static_cast<int>(negative ? 0u - bits : bits);
}

void KeyFile::SetClock(std::function<long long()> nanosecondsSinceEpoch)
{
    std::lock_guard lock(Parsed().mutex);
    Parsed().clock = std::move(nanosecondsSinceEpoch);
}

// Tries the cheapest answer first: the kept parse on an unchanged, settled identity, then the kept
// parse after comparing bytes, then a new parse. Two threads may parse the same file at once; the
// later one to finish leaves its entry, and each caller gets a valid parse.
std::shared_ptr<const KeyFile> KeyFile::LoadShared(const std::string& path)
{
    static const auto empty = std::make_shared<const KeyFile>();
    ParsedFiles& parsed = Parsed();
    std::shared_ptr<const KeyFile> known;
    {
        const std::optional<FileIdentity> now = RegularFileIdentity(path);
        if (!now)
            return empty;
        std::lock_guard lock(parsed.mutex);
        const auto it = parsed.entries.find(path);
        if (it != parsed.entries.end()) {
            if (it->second.identity == *now && Settled(*now, parsed.clock ? parsed.clock() : SystemNanoseconds()))
                return it->second.file;
            // Holding the parse here lets the comparison below run without the lock, even if
            // another thread drops the entry meanwhile.
            known = it->second.file;
        }
    }
    // Filled from the file actually compared or read, not from the earlier look at the path: the
    // file may have been replaced in between, and the entry must pair a parse with the identity of
    // its own bytes.
    FileIdentity identity;
    // The same bytes as the parse kept (a file touched, copied over with the same content, or still young): the
    // parse stands, and so does every list built from it. Compared piece by piece, without reading the file whole.
    if (known && FileHolds(path, known->buffer_ ? std::string_view(*known->buffer_) : std::string_view(), &identity)) {
        std::lock_guard lock(parsed.mutex);
        parsed.entries[path] = ParsedFiles::Entry{identity, known};
        return known;
    }
    FileReading reading = ReadRegularFile(path, kMaxReadBytes, &identity);
    if (reading.status != FileReading::Status::Read)
        return empty;
    auto file = std::make_shared<const KeyFile>(Parse(std::move(reading.text)));
    std::lock_guard lock(parsed.mutex);
    // A full cache is emptied as a whole rather than by age. A path already in it only replaces
    // its own entry and so never triggers this.
    if (parsed.entries.size() >= kMaxParsedFiles && !parsed.entries.contains(path))
        parsed.entries.clear();
    parsed.entries[path] = ParsedFiles::Entry{identity, file};
    return file;
}

KeyFile KeyFile::Load(const std::string& path)
{
    // The copy shares the read buffer but has its own lines, indexes and written text, so changing
    // it leaves the cached parse alone.
    return *LoadShared(path);
}

KeyFile KeyFile::LoadForUpdate(const std::string& path)
{
    // Reads past the cache, so that the change is applied to the bytes on disk now and the reason
    // of a failure is known.
    FileReading reading = ReadRegularFile(path);
    switch (reading.status) {
    case FileReading::Status::Read:
        return Parse(std::move(reading.text));
    case FileReading::Status::Missing:
        return {};
    case FileReading::Status::Unusable:
        throw Fault(FaultKind::FileRead, "Cannot read the file \"" + path + "\": not a plain file of a usable size.");
    case FileReading::Status::Failed:
    default:
        throw Fault(FaultKind::FileRead,
                    "Cannot read the file \"" + path + "\": " + std::strerror(reading.error) + ".");
    }
}

KeyFile KeyFile::FromText(std::string_view text)
{
    return Parse(std::string(text));
}

KeyFile KeyFile::Parse(std::string&& text)
{
    KeyFile file;
    // An empty file has no buffer at all, only the headerless section without lines. TextOf may
    // rely on a buffer because a line not marked as written exists only after a parse of some
    // bytes.
    if (text.empty())
        return file;
    // Offsets are 32-bit: far beyond kMaxReadBytes, the largest file ever read.
    if (text.size() >= UINT32_MAX)
        throw Fault(FaultKind::FileRead, "A key file of 4 GB or more cannot be read.");
    // The text must be in its final place before the view is taken, as moving a string can move
    // its characters.
    file.buffer_ = std::make_shared<const std::string>(std::move(text));
    const std::string_view all = *file.buffer_;
    size_t start = 0;
    while (start < all.size()) {
        size_t stop = start;
        while (stop < all.size() && all[stop] != '\r' && all[stop] != '\n')
            ++stop;
        Line line{static_cast<uint32_t>(start), static_cast<uint32_t>(stop - start), Ending::None, false};
        start = stop;
        if (stop < all.size()) {
            if (all[stop] == '\r' && stop + 1 < all.size() && all[stop + 1] == '\n') {
                line.ending = Ending::CrLf;
                start = stop + 2;
            } else {
                line.ending = all[stop] == '\r' ? Ending::Cr : Ending::Lf;
                start = stop + 1;
            }
        }
        if (SectionName(file.TextOf(line)))
            file.sections_.emplace_back();
        file.sections_.back().lines.push_back(line);
    }
    // Section 0 has no name and is never indexed: keys before the first header are kept in the
    // text but cannot be looked up. A later section of a name already seen, "[A]" after "[a]", is
    // likewise kept but not indexed.
    for (uint32_t i = 1; i < file.sections_.size(); ++i) {
        Section& section = file.sections_[i];
        const auto name = SectionName(file.TextOf(section.lines[0]));
        if (name && file.firstSections_.try_emplace(LowerAscii(*name), i).second)
            file.IndexKeys(section);
    }
    return file;
}

// Everything is replaced, the written text included, so references, iterators and views into the
// file taken before the call are dead after it.
void KeyFile::Reparse()
{
    *this = Parse(Text());
}

std::string_view KeyFile::TextOf(const Line& line) const
{
    const std::string_view from = line.written ? std::string_view(written_) : std::string_view(*buffer_);
    return from.substr(line.offset, line.length);
}

std::string_view KeyFile::EndingText(Ending ending)
{
    switch (ending) {
    case Ending::CrLf:
        return "\r\n";
    case Ending::Lf:
        return "\n";
    case Ending::Cr:
        return "\r";
    case Ending::None:
    default:
        return "";
    }
}

KeyFile::Line KeyFile::WrittenLine(std::string_view text, Ending ending)
{
    // Checked before anything is appended. The string only grows: the text of a line since
    // replaced or deleted stays in it until a reparse.
    if (written_.size() + text.size() >= UINT32_MAX)
        throw Fault(FaultKind::FileWrite, "A key file of 4 GB or more cannot be written.");
    const Line line{static_cast<uint32_t>(written_.size()), static_cast<uint32_t>(text.size()), ending, true};
    written_ += text;
    return line;
}

// Lines must be passed in ascending order, since the last one passed becomes the place after which
// a new key goes. A shadowed line counts for that too.
void KeyFile::IndexKey(Section& section, uint32_t line, std::string_view key)
{
    // The first occurrence wins.
    const bool first = section.keys.try_emplace(LowerAscii(key), line).second;
    if (first)
        section.highestNumber = std::max(section.highestNumber, EntryNumber(key));
    section.lines[line].shadowed = !first;
    section.lastKeyLine = line;
}

void KeyFile::IndexKeys(Section& section)
{
    section.keys.clear();
    section.keys.reserve(section.lines.size());
    section.lastKeyLine = 0;
    section.highestNumber = -1;
    // With no key in the section lastKeyLine stays 0, the header, and the first key written goes
    // right below it.
    for (uint32_t i = 1; i < section.lines.size(); ++i) {
        std::string_view key, value;
        if (SplitKey(TextOf(section.lines[i]), key, value))
            IndexKey(section, i, key);
    }
}

const KeyFile::Section* KeyFile::FindSection(std::string_view section) const
{
    const auto it = firstSections_.find(LowerAscii(section));
    return it == firstSections_.end() ? nullptr : &sections_[it->second];
}

const KeyFile::Line* KeyFile::FindKey(const Section& section, std::string_view key) const
{
    const auto it = section.keys.find(LowerAscii(key));
    return it == section.keys.end() ? nullptr : &section.lines[it->second];
}

std::optional<std::string_view> KeyFile::ReadView(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    const Line* line = s ? FindKey(*s, key) : nullptr;
    if (!line)
        return std::nullopt;
    std::string_view k, value;
    // The result needs no check: only lines that split into a key and a value are in the index.
    SplitKey(TextOf(*line), k, value);
    return ValueText(value);
}

void KeyFile::ForEachKey(std::string_view section,
                         const std::function<void(std::string_view key, std::string_view value)>& visit) const
{
    const Section* s = FindSection(section);
    if (!s)
        return;
    // Skipping the first line is valid because a section found by name has at least its header.
    for (auto line = s->lines.begin() + 1; line != s->lines.end(); ++line) {
        std::string_view key, value;
        if (!line->shadowed && SplitKey(TextOf(*line), key, value))
            visit(key, ValueText(value));
    }
}

std::optional<std::string> KeyFile::Read(std::string_view section, std::string_view key) const
{
    const auto value = ReadView(section, key);
    if (!value)
        return std::nullopt;
    return std::string(*value);
}

std::string KeyFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    // A key that is present with an empty value gives the empty text, not the fallback; the
    // fallback is given as it is, neither trimmed nor cut.
    return std::string(ReadView(section, key).value_or(fallback));
}

int KeyFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const
{
    const auto value = ReadView(section, key);
    if (!value)
        return fallback;
    return ParseIniInteger(*value).value_or(fallback);
}

double KeyFile::ReadFloat(std::string_view section, std::string_view key, double fallback) const
{
    const auto value = ReadView(section, key);
    if (!value || value->empty())
        return fallback;
    return TextToFloat(*value).value_or(fallback);
}

// The first line that has an ending decides for the whole file, so lines added to a file follow
// its style. A file without any line break gets CRLF.
KeyFile::Ending KeyFile::NewLineEnding() const
{
    for (const Section& section : sections_)
        for (const Line& line : section.lines)
            if (line.ending != Ending::None)
                return line.ending;
    return Ending::CrLf;
}

void KeyFile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    RefuseLineBreaks(section);
    RefuseLineBreaks(key);
    RefuseLineBreaks(value);
    const std::string text = std::string(key) + "=" + std::string(value);
    // A line that reads back as a key of its section is indexed on the spot; anything unusual (a key that reads as a
    // section header, a blank or commented key) is left to a reparse, which is what reading the file back would make
    // of it.
    std::string_view newKey, newValue;
    // The header test comes first, as in Parse: the key "[a]" with the value "1" would split well
    // but reads back as a section.
    const bool plainKey = !SectionName(text) && SplitKey(text, newKey, newValue);
    const auto found = firstSections_.find(LowerAscii(section));
    if (found != firstSections_.end()) {
        Section& s = sections_[found->second];
        if (const auto existing = s.keys.find(LowerAscii(key)); existing != s.keys.end()) {
            Line& line = s.lines[existing->second];
            // Same key, same line number, so the index stays true. The key takes the letter case
            // given by the caller.
            line = WrittenLine(text, line.ending);
            // Even an existing key can turn into a header: the key "[x" given the value "1]" makes
            // the line "[x=1]".
            if (!plainKey)
                Reparse();
            return;
        }
        const Ending usual = NewLineEnding();
        // After the last key line, not at the section's end, so blank lines and comments that
        // close the section stay below the new key.
        const uint32_t at = s.lastKeyLine + 1;
        // An empty line ended by LF, put right after a line ended by a lone CR, reads back as that line's CRLF: the
        // empty line would vanish. A line written in front of one ends with CRLF instead.
        const bool beforeEmptyLf = at < s.lines.size() && s.lines[at].length == 0 && s.lines[at].ending == Ending::Lf;
        const Line line = WrittenLine(text, usual == Ending::Cr && beforeEmptyLf ? Ending::CrLf : usual);
        // The file's last line may have no ending; without one, "x=1" and a new "y=2" would run
        // together as "x=1y=2".
        if (s.lines[s.lastKeyLine].ending == Ending::None)
            s.lines[s.lastKeyLine].ending = usual;
        // No key line lies at or after this place, so the shift leaves every line number in the
        // index valid.
        s.lines.insert(s.lines.begin() + at, line);
        if (plainKey)
            IndexKey(s, at, newKey);
        else
            Reparse();
        return;
    }
    std::string header(1, '[');
    header += section;
    header += ']';
    const Ending ending = NewLineEnding();
    std::vector<Line> lines = {WrittenLine(header, ending), WrittenLine(text, ending)};
    // Looks for the last line of the file, passing over a headerless section that is empty, and
    // ends it so that the new header starts a line of its own.
    for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
        if (!s->lines.empty()) {
            if (s->lines.back().ending == Ending::None)
                s->lines.back().ending = ending;
            break;
        }
    }
    Section& s = sections_.emplace_back();
    s.lines = std::move(lines);
    const auto name = SectionName(header);
    // The header can read back as another name than the one looked up: "a]b" makes "[a]b]", which
    // names "a". If that name is taken, the section is not the first of it and must not be
    // indexed, which the reparse sees to.
    if (plainKey && name && firstSections_.try_emplace(LowerAscii(*name), sections_.size() - 1).second)
        IndexKey(s, 1, newKey);
    else
        Reparse();
}

void KeyFile::WriteText(std::string_view section, std::string_view key, std::string_view text)
{
    if (text.size() > kKeyFileValueCharacters)
        throw Fault(FaultKind::FileWrite,
                    "A text of more than " + std::to_string(kKeyFileValueCharacters) +
                        " bytes cannot be written into a key file: it would read back cut short.");
    // Asks whether reading would give the text back unchanged. A text that is itself quoted, "a"
    // with its quotes, gets a second pair, of which reading removes only the outer one.
    if (ValueText(Trim(text)) == text)
        Write(section, key, text);
    else
        Write(section, key, "\"" + std::string(text) + "\"");
}

void KeyFile::DeleteKey(std::string_view section, std::string_view key)
{
    const auto found = firstSections_.find(LowerAscii(section));
    if (found == firstSections_.end())
        return;
    Section& s = sections_[found->second];
    const auto existing = s.keys.find(LowerAscii(key));
    if (existing == s.keys.end())
        return;
    // A key line follows its section's header; the line after it, if it is the section's, may be an empty one.
    const uint32_t at = existing->second;
    Line& before = s.lines[at - 1];
    // With "x=1" ended by CR, then "y=2" and an empty line both ended by LF, removing "y=2" would
    // leave CR and LF side by side, read as one break. Ending "x=1" with CRLF keeps the empty
    // line.
    if (at + 1 < s.lines.size() && before.ending == Ending::Cr && s.lines[at + 1].length == 0 &&
        s.lines[at + 1].ending == Ending::Lf)
        before.ending = Ending::CrLf;
    // Later lines move up by one, so the whole section is indexed again: a deletion costs time in
    // proportion to the section's lines, unlike an append.
    s.lines.erase(s.lines.begin() + at);
    // A later line of the same key reads as the key now.
    IndexKeys(s);
}

long KeyFile::HighestNumberedKey(std::string_view section) const
{
    const Section* s = FindSection(section);
    return s ? s->highestNumber : -1;
}

std::string KeyFile::Text() const
{
    std::string out;
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            out += TextOf(line);
            out += EndingText(line.ending);
        }
    }
    return out;
}

void KeyFile::Save(const std::string& path, const ReplaceOptions& options) const
{
    // Neither this nor LoadForUpdate takes an UpdateLock. A caller whose change must not overwrite
    // another process's holds one from the load to the save.
    ReplaceFileContents(path, Text(), options);
}

}  // namespace quillet
