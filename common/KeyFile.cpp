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

// FNV-1a over the lower-case bytes, folded to 32 bits.
uint32_t HashIgnoringCase(std::string_view s)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char c : s) {
        hash ^= static_cast<unsigned char>(LowerAscii(c));
        hash *= 1099511628211ull;
    }
    return static_cast<uint32_t>(hash ^ (hash >> 32));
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
        std::shared_ptr<const KeyFile> file;
    };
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
    const long long changed = identity.changedSeconds * 1'000'000'000 + identity.changedNanoseconds;
    return changed + (identity.changedNanoseconds != 0 ? kFineTick : kCoarseTick) < now;
}

constexpr size_t kMaxParsedFiles = 16;

}  // namespace

long EntryNumber(std::string_view key)
{
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key.front() == '0'))
        return -1;
    long number = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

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

void KeyFile::SetClock(std::function<long long()> nanosecondsSinceEpoch)
{
    std::lock_guard lock(Parsed().mutex);
    Parsed().clock = std::move(nanosecondsSinceEpoch);
}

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
            known = it->second.file;
        }
    }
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
    if (parsed.entries.size() >= kMaxParsedFiles && !parsed.entries.contains(path))
        parsed.entries.clear();
    parsed.entries[path] = ParsedFiles::Entry{identity, file};
    return file;
}

KeyFile KeyFile::Load(const std::string& path)
{
    return *LoadShared(path);
}

KeyFile KeyFile::LoadForUpdate(const std::string& path)
{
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
    if (text.empty())
        return file;
    // Offsets are 32-bit: far beyond kMaxReadBytes, the largest file ever read.
    if (text.size() >= kNone)
        throw Fault(FaultKind::FileRead, "A key file of 4 GB or more cannot be read.");
    file.buffer_ = std::make_shared<const std::string>(std::move(text));
    const std::string_view all = *file.buffer_;
    // One allocation for the line list: a file of a million entries would otherwise be moved some twenty times while
    // it grows.
    size_t breaks = 0;
    for (const char* p = all.data(); (p = static_cast<const char*>(std::memchr(p, '\n', all.data() + all.size() - p)));
         ++p)
        ++breaks;
    file.lines_.reserve(breaks + 2);
    size_t start = 0;
    while (start < all.size()) {
        size_t stop = start;
        while (stop < all.size() && all[stop] != '\r' && all[stop] != '\n')
            ++stop;
        Ending ending = Ending::None;
        size_t next = stop;
        if (stop < all.size()) {
            if (all[stop] == '\r' && stop + 1 < all.size() && all[stop + 1] == '\n') {
                ending = Ending::CrLf;
                next = stop + 2;
            } else {
                ending = all[stop] == '\r' ? Ending::Cr : Ending::Lf;
                next = stop + 1;
            }
        }
        file.AddLine(all.substr(start, stop - start), ending);
        start = next;
    }
    file.Reindex();
    return file;
}

void KeyFile::AddLine(std::string_view text, Ending ending)
{
    Line line;
    line.offset = static_cast<uint32_t>(text.data() - buffer_->data());
    line.length = static_cast<uint32_t>(text.size());
    line.ending = ending;
    const auto index = static_cast<uint32_t>(lines_.size());
    if (last_ != kNone)
        lines_[last_].next = index;
    else
        first_ = index;
    last_ = index;
    lines_.push_back(line);
}

std::string_view KeyFile::TextOf(uint32_t line) const
{
    const Line& l = lines_[line];
    const std::string_view from = l.written ? std::string_view(written_) : std::string_view(*buffer_);
    return from.substr(l.offset, l.length);
}

std::string_view KeyFile::KeyOf(uint32_t line) const
{
    std::string_view key, value;
    SplitKey(TextOf(line), key, value);
    return key;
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

void KeyFile::SetText(uint32_t line, std::string_view text)
{
    if (written_.size() + text.size() >= kNone)
        throw Fault(FaultKind::FileWrite, "A key file of 4 GB or more cannot be written.");
    lines_[line].offset = static_cast<uint32_t>(written_.size());
    lines_[line].length = static_cast<uint32_t>(text.size());
    lines_[line].written = true;
    written_ += text;
}

uint32_t KeyFile::FindKey(const Section& section, std::string_view key) const
{
    if (const long number = EntryNumber(key); number >= 0) {
        const auto n = static_cast<size_t>(number);
        if (n < section.byNumber.size() && section.byNumber[n] != kNone)
            return section.byNumber[n];
        if (!section.numbersHashed)
            return kNone;
    }
    const KeyIndex& index = section.keys;
    if (index.slots.empty())
        return kNone;
    const uint32_t hash = HashIgnoringCase(key);
    const size_t mask = index.slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const KeyIndex::Slot& slot = index.slots[at];
        if (slot.line == kNone)
            return kNone;
        if (slot.hash == hash && SameIgnoringCase(KeyOf(slot.line), key))
            return slot.line;
    }
}

bool KeyFile::IndexKey(Section& section, uint32_t line, std::string_view key)
{
    const long number = EntryNumber(key);
    // A bound that only grows (lines are never taken out of lines_), so a number once hashed is never looked for
    // in the array alone.
    if (number >= 0 && static_cast<size_t>(number) < 2 * lines_.size() + 1024) {
        const auto n = static_cast<size_t>(number);
        if (FindKey(section, key) != kNone)
            return false;  // the first occurrence wins
        if (n >= section.byNumber.size()) {
            if (section.byNumber.empty())
                section.byNumber.reserve(lines_.size());  // the section's entries, at most: no regrowth copies
            section.byNumber.resize(n + 1, kNone);
        }
        section.byNumber[n] = line;
        section.highestNumber = std::max(section.highestNumber, number);
        return true;
    }
    if (number >= 0)
        section.numbersHashed = true;
    KeyIndex& index = section.keys;
    if ((index.count + 1) * 2 > index.slots.size()) {
        std::vector<KeyIndex::Slot> old = std::move(index.slots);
        index.slots.assign(std::max<size_t>(16, old.size() * 2), KeyIndex::Slot{});
        const size_t mask = index.slots.size() - 1;
        for (const KeyIndex::Slot& slot : old) {
            if (slot.line == kNone)
                continue;
            size_t at = slot.hash & mask;
            while (index.slots[at].line != kNone)
                at = (at + 1) & mask;
            index.slots[at] = slot;
        }
    }
    const uint32_t hash = HashIgnoringCase(key);
    const size_t mask = index.slots.size() - 1;
    size_t at = hash & mask;
    for (; index.slots[at].line != kNone; at = (at + 1) & mask)
        if (index.slots[at].hash == hash && SameIgnoringCase(KeyOf(index.slots[at].line), key))
            return false;  // the first occurrence wins
    index.slots[at] = {hash, line};
    ++index.count;
    section.highestNumber = std::max(section.highestNumber, number);
    return true;
}

void KeyFile::Reindex()
{
    sections_.clear();
    Section* current = nullptr;
    bool currentIsFirst = false;
    for (uint32_t i = first_; i != kNone; i = lines_[i].next) {
        const std::string_view text = TextOf(i);
        if (const auto name = SectionName(text)) {
            const auto [it, inserted] = sections_.try_emplace(LowerAscii(*name), Section{i, i, -1, {}, false, {}});
            current = &it->second;
            currentIsFirst = inserted;
            continue;
        }
        std::string_view key, value;
        if (current && currentIsFirst && SplitKey(text, key, value)) {
            IndexKey(*current, i, key);
            current->lastKeyLine = i;
        }
    }
}

const KeyFile::Section* KeyFile::FindSection(std::string_view section) const
{
    const auto it = sections_.find(LowerAscii(section));
    return it == sections_.end() ? nullptr : &it->second;
}

std::optional<std::string_view> KeyFile::ReadView(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return std::nullopt;
    const uint32_t line = FindKey(*s, key);
    if (line == kNone)
        return std::nullopt;
    std::string_view k, value;
    SplitKey(TextOf(line), k, value);
    return ValueText(value);
}

void KeyFile::ForEachKey(std::string_view section,
                         const std::function<void(std::string_view key, std::string_view value)>& visit) const
{
    const Section* s = FindSection(section);
    if (!s)
        return;
    // The section's lines run from its header to the next header: a later section of the same name adds nothing.
    for (uint32_t i = lines_[s->header].next; i != kNone; i = lines_[i].next) {
        const std::string_view text = TextOf(i);
        if (SectionName(text))
            return;
        std::string_view key, value;
        if (SplitKey(text, key, value) && FindKey(*s, key) == i)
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

KeyFile::Ending KeyFile::NewLineEnding() const
{
    for (uint32_t i = first_; i != kNone; i = lines_[i].next)
        if (lines_[i].ending != Ending::None)
            return lines_[i].ending;
    return Ending::CrLf;
}

uint32_t KeyFile::InsertAfter(uint32_t at, Line line)
{
    const auto index = static_cast<uint32_t>(lines_.size());
    line.next = at == kNone ? first_ : lines_[at].next;
    if (line.next == kNone)
        last_ = index;
    if (at != kNone)
        lines_[at].next = index;
    else
        first_ = index;
    lines_.push_back(line);
    return index;
}

uint32_t KeyFile::LineBefore(uint32_t at) const
{
    // Lines keep no link back (four bytes a line of a million-entry file); only a deletion asks, and it reindexes the
    // whole file anyway.
    uint32_t before = kNone;
    for (uint32_t i = first_; i != kNone && i != at; i = lines_[i].next)
        before = i;
    return before;
}

void KeyFile::Unlink(uint32_t at)
{
    Line& line = lines_[at];
    const uint32_t before = LineBefore(at);
    if (before != kNone)
        lines_[before].next = line.next;
    else
        first_ = line.next;
    if (line.next == kNone)
        last_ = before;
    // The slot stays (indices held by the key index must not move); its text goes.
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
    // An empty line ended by LF, put right after a line ended by a lone CR, reads back as that line's CRLF: the empty
    // line would vanish. A line written or joined in front of one ends with CRLF instead.
    const auto joinedByLoneCr = [this](uint32_t line) {
        return line != kNone && lines_[line].length == 0 && lines_[line].ending == Ending::Lf;
    };
    const auto found = sections_.find(LowerAscii(section));
    if (found != sections_.end()) {
        Section& s = found->second;
        const uint32_t existing = FindKey(s, key);
        if (existing != kNone) {
            SetText(existing, text);
            return;
        }
        const uint32_t after = s.lastKeyLine;
        Ending ending = NewLineEnding();
        if (lines_[after].ending == Ending::None)
            lines_[after].ending = ending;
        if (ending == Ending::Cr && joinedByLoneCr(lines_[after].next))
            ending = Ending::CrLf;
        Line line;
        line.ending = ending;
        const uint32_t at = InsertAfter(after, line);
        SetText(at, text);
        if (plainKey) {
            IndexKey(s, at, KeyOf(at));
            s.lastKeyLine = at;
        } else {
            Reindex();
        }
        return;
    }
    const Ending ending = NewLineEnding();
    if (last_ != kNone && lines_[last_].ending == Ending::None)
        lines_[last_].ending = ending;
    std::string headerText(1, '[');
    headerText += section;
    headerText += ']';
    Line line;
    line.ending = ending;
    const uint32_t header = InsertAfter(last_, line);
    SetText(header, headerText);
    const uint32_t at = InsertAfter(header, line);
    SetText(at, text);
    const auto name = SectionName(headerText);
    if (plainKey && name && !sections_.contains(LowerAscii(*name))) {
        Section& s = sections_.try_emplace(LowerAscii(*name), Section{header, at, -1, {}, false, {}}).first->second;
        IndexKey(s, at, KeyOf(at));
    } else {
        Reindex();
    }
}

void KeyFile::DeleteKey(std::string_view section, std::string_view key)
{
    const Section* s = FindSection(section);
    if (!s)
        return;
    const uint32_t at = FindKey(*s, key);
    if (at == kNone)
        return;
    const uint32_t prev = LineBefore(at);
    const uint32_t next = lines_[at].next;
    Unlink(at);
    if (prev != kNone && next != kNone && lines_[prev].ending == Ending::Cr && lines_[next].length == 0 &&
        lines_[next].ending == Ending::Lf)
        lines_[prev].ending = Ending::CrLf;
    Reindex();
}

long KeyFile::HighestNumberedKey(std::string_view section) const
{
    const Section* s = FindSection(section);
    return s ? s->highestNumber : -1;
}

std::string KeyFile::Text() const
{
    std::string out;
    for (uint32_t i = first_; i != kNone; i = lines_[i].next) {
        out += TextOf(i);
        out += EndingText(lines_[i].ending);
    }
    return out;
}

void KeyFile::Save(const std::string& path, const ReplaceOptions& options) const
{
    ReplaceFileContents(path, Text(), options);
}

}  // namespace quillet
