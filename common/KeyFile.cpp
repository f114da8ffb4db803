#include "common/KeyFile.h"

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

constexpr size_t kMaxValueLength = 2047;

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "[name]" -> name; nullopt for other lines.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// An empty line ended by LF, put right after a line ended by a lone CR, reads back as that line's CRLF: the empty
// line would vanish. A line written or joined in front of one ends with CRLF instead.
bool JoinedByLoneCr(std::string_view text, std::string_view ending)
{
    return text.empty() && ending == "\n";
}

bool SplitKey(std::string_view line, std::string_view& key, std::string_view& value)
{
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return !key.empty() && key.front() != ';';
}

void RefuseLineBreaks(std::string_view text)
{
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw Fault(FaultKind::FileWrite, "A line break cannot be written into a key file.");
}

// Parsed files by path. Keeps few files: the category shown, user.ini and the start-up's others.
struct ParsedFiles {
    struct Entry {
        FileIdentity identity;
        // The file's timestamps have a coarse clock (a few milliseconds, seconds on some file systems): a file
        // changed in place, at the same size, within that tick after it was read keeps its identity. So a file read
        // while it was that young is read anew until it is older.
        bool settled = false;
        std::shared_ptr<const KeyFile> file;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
};

ParsedFiles& Parsed()
{
    static ParsedFiles parsed;
    return parsed;
}

constexpr long long kSettledSeconds = 2;

long long NowSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

constexpr size_t kMaxParsedFiles = 16;

}  // namespace

std::optional<int> ParseIniInteger(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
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
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal texts spell the 32-bit pattern, so $FFFFFFFF is -1.
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
        // The sign negates the pattern modulo 2^32 ("-$80000000" is the pattern itself); negating the int would
        // overflow for that one.
        const auto bits = static_cast<unsigned int>(value);
        return static_cast<int>(negative ? 0u - bits : bits);
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::shared_ptr<const KeyFile> KeyFile::LoadShared(const std::string& path)
{
    static const auto empty = std::make_shared<const KeyFile>();
    ParsedFiles& parsed = Parsed();
    {
        const std::optional<FileIdentity> now = RegularFileIdentity(path);
        if (!now)
            return empty;
        std::lock_guard lock(parsed.mutex);
        const auto it = parsed.entries.find(path);
        if (it != parsed.entries.end() && it->second.settled && it->second.identity == *now)
            return it->second.file;
    }
    FileIdentity identity;
    const long long readAt = NowSeconds();
    FileReading reading = ReadRegularFile(path, kMaxReadBytes, &identity);
    if (reading.status != FileReading::Status::Read)
        return empty;
    const bool settled =
        identity.changedSeconds + kSettledSeconds < readAt && identity.modifiedSeconds + kSettledSeconds < readAt;
    auto file = std::make_shared<const KeyFile>(FromText(reading.text));
    std::lock_guard lock(parsed.mutex);
    if (parsed.entries.size() >= kMaxParsedFiles && !parsed.entries.contains(path))
        parsed.entries.clear();
    parsed.entries[path] = ParsedFiles::Entry{identity, settled, file};
    return file;
}

KeyFile KeyFile::Load(const std::string& path)
{
    return *LoadShared(path);
}

KeyFile KeyFile::LoadForUpdate(const std::string& path)
{
    const FileReading reading = ReadRegularFile(path);
    switch (reading.status) {
    case FileReading::Status::Read:
        return FromText(reading.text);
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
    KeyFile file;
    // One allocation for the line list: a file of a hundred thousand entries would otherwise be moved some twenty
    // times while it grows.
    size_t breaks = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    file.lines_.reserve(breaks + 1);
    size_t start = 0;
    while (start < text.size()) {
        size_t stop = start;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        Line line{std::string(text.substr(start, stop - start)), {}};
        if (stop < text.size()) {
            if (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n')
                line.ending = "\r\n";
            else
                line.ending = std::string(1, text[stop]);
        }
        start = stop + line.ending.size();
        const auto index = static_cast<uint32_t>(file.lines_.size());
        line.prev = file.last_;
        if (file.last_ != kNone)
            file.lines_[file.last_].next = index;
        else
            file.first_ = index;
        file.last_ = index;
        file.lines_.push_back(std::move(line));
    }
    file.Reindex();
    return file;
}

void KeyFile::Reindex()
{
    sections_.clear();
    Section* current = nullptr;
    bool currentIsFirst = false;
    for (uint32_t i = first_; i != kNone; i = lines_[i].next) {
        const std::string_view text = lines_[i].text;
        if (const auto name = SectionName(text)) {
            const auto [it, inserted] = sections_.try_emplace(Lower(*name), Section{i, i, {}});
            current = &it->second;
            currentIsFirst = inserted;
            continue;
        }
        std::string_view key, value;
        if (current && currentIsFirst && SplitKey(text, key, value)) {
            current->keys.try_emplace(Lower(key), i);
            current->lastKeyLine = i;
        }
    }
}

const KeyFile::Section* KeyFile::FindSection(std::string_view section) const
{
    const auto it = sections_.find(Lower(section));
    return it == sections_.end() ? nullptr : &it->second;
}

std::optional<std::string> KeyFile::Read(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keys.find(Lower(key));
    if (it == s->keys.end())
        return std::nullopt;
    std::string_view k, value;
    SplitKey(lines_[it->second].text, k, value);
    // Matching quotes around a value are not part of it.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValueLength));
}

std::string KeyFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    auto value = Read(section, key);
    return value ? *value : std::string(fallback);
}

int KeyFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const
{
    const auto value = Read(section, key);
    if (!value)
        return fallback;
    return ParseIniInteger(*value).value_or(fallback);
}

double KeyFile::ReadFloat(std::string_view section, std::string_view key, double fallback) const
{
    const auto value = Read(section, key);
    if (!value || value->empty())
        return fallback;
    return TextToFloat(*value).value_or(fallback);
}

std::string KeyFile::NewLineEnding() const
{
    for (uint32_t i = first_; i != kNone; i = lines_[i].next)
        if (!lines_[i].ending.empty())
            return lines_[i].ending;
    return "\r\n";
}

uint32_t KeyFile::InsertAfter(uint32_t at, Line line)
{
    const auto index = static_cast<uint32_t>(lines_.size());
    line.prev = at;
    line.next = at == kNone ? first_ : lines_[at].next;
    if (line.next != kNone)
        lines_[line.next].prev = index;
    else
        last_ = index;
    if (at != kNone)
        lines_[at].next = index;
    else
        first_ = index;
    lines_.push_back(std::move(line));
    return index;
}

void KeyFile::Unlink(uint32_t at)
{
    Line& line = lines_[at];
    if (line.prev != kNone)
        lines_[line.prev].next = line.next;
    else
        first_ = line.next;
    if (line.next != kNone)
        lines_[line.next].prev = line.prev;
    else
        last_ = line.prev;
    // The slot stays (indices held by the key maps must not move); its text goes.
    line = Line{};
}

void KeyFile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    RefuseLineBreaks(section);
    RefuseLineBreaks(key);
    RefuseLineBreaks(value);
    const std::string text = std::string(key) + "=" + std::string(value);
    // A new line that reads back as a key of its section is indexed on the spot; anything unusual (a key that reads
    // as a section header, a blank or commented key) is left to a full reindex, which is what reading the file back
    // would make of it.
    std::string_view newKey, newValue;
    const bool plainKey = !SectionName(text) && SplitKey(text, newKey, newValue);
    const auto found = sections_.find(Lower(section));
    if (found != sections_.end()) {
        Section& s = found->second;
        const auto it = s.keys.find(Lower(key));
        if (it != s.keys.end()) {
            lines_[it->second].text = text;
            return;
        }
        const auto after = static_cast<uint32_t>(s.lastKeyLine);
        std::string ending = NewLineEnding();
        if (lines_[after].ending.empty())
            lines_[after].ending = ending;
        const uint32_t next = lines_[after].next;
        if (ending == "\r" && next != kNone && JoinedByLoneCr(lines_[next].text, lines_[next].ending))
            ending = "\r\n";
        const uint32_t at = InsertAfter(after, Line{text, ending});
        if (plainKey) {
            s.keys.try_emplace(Lower(newKey), at);
            s.lastKeyLine = at;
        } else {
            Reindex();
        }
        return;
    }
    const std::string ending = NewLineEnding();
    if (last_ != kNone && lines_[last_].ending.empty())
        lines_[last_].ending = ending;
    const std::string headerText = "[" + std::string(section) + "]";
    const uint32_t header = InsertAfter(last_, Line{headerText, ending});
    const uint32_t at = InsertAfter(header, Line{text, ending});
    const auto name = SectionName(headerText);
    if (plainKey && name && !sections_.contains(Lower(*name))) {
        Section& s = sections_.try_emplace(Lower(*name), Section{header, at, {}}).first->second;
        s.keys.try_emplace(Lower(newKey), at);
    } else {
        Reindex();
    }
}

void KeyFile::DeleteKey(std::string_view section, std::string_view key)
{
    const Section* s = FindSection(section);
    if (!s)
        return;
    const auto it = s->keys.find(Lower(key));
    if (it == s->keys.end())
        return;
    const auto at = static_cast<uint32_t>(it->second);
    const uint32_t prev = lines_[at].prev;
    const uint32_t next = lines_[at].next;
    Unlink(at);
    if (prev != kNone && next != kNone && lines_[prev].ending == "\r" &&
        JoinedByLoneCr(lines_[next].text, lines_[next].ending))
        lines_[prev].ending = "\r\n";
    Reindex();
}

long KeyFile::HighestNumberedKey(std::string_view section) const
{
    const Section* s = FindSection(section);
    long highest = -1;
    if (!s)
        return highest;
    for (const auto& [key, line] : s->keys) {
        if (key.empty() || key.size() > 10 || key.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (key.size() > 1 && key.front() == '0')
            continue;  // entry keys are written without leading zeros
        highest = std::max(highest, std::stol(key));
    }
    return highest;
}

std::string KeyFile::Text() const
{
    std::string out;
    for (uint32_t i = first_; i != kNone; i = lines_[i].next) {
        out += lines_[i].text;
        out += lines_[i].ending;
    }
    return out;
}

void KeyFile::Save(const std::string& path) const
{
    ReplaceFileContents(path, Text());
}

}  // namespace quillet
