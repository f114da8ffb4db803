#include "common/KeyFile.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <unistd.h>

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

std::string_view Trim(std::string_view s)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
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

KeyFile KeyFile::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return FromText(buffer.str());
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
    for (size_t i = 0; i < lines_.size(); ++i) {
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
    for (const Line& line : lines_)
        if (!line.ending.empty())
            return line.ending;
    return "\r\n";
}

void KeyFile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string text = std::string(key) + "=" + std::string(value);
    if (const Section* s = FindSection(section)) {
        const auto it = s->keys.find(Lower(key));
        if (it != s->keys.end()) {
            lines_[it->second].text = text;
            return;
        }
        const size_t at = s->lastKeyLine + 1;
        std::string ending = NewLineEnding();
        if (lines_[at - 1].ending.empty())
            lines_[at - 1].ending = ending;
        if (ending == "\r" && at < lines_.size() && JoinedByLoneCr(lines_[at].text, lines_[at].ending))
            ending = "\r\n";
        lines_.insert(lines_.begin() + static_cast<long>(at), Line{text, ending});
        Reindex();
        return;
    }
    const std::string ending = NewLineEnding();
    if (!lines_.empty() && lines_.back().ending.empty())
        lines_.back().ending = ending;
    lines_.push_back(Line{"[" + std::string(section) + "]", ending});
    lines_.push_back(Line{text, ending});
    Reindex();
}

void KeyFile::DeleteKey(std::string_view section, std::string_view key)
{
    const Section* s = FindSection(section);
    if (!s)
        return;
    const auto it = s->keys.find(Lower(key));
    if (it == s->keys.end())
        return;
    const size_t at = it->second;
    lines_.erase(lines_.begin() + static_cast<long>(at));
    if (at > 0 && at < lines_.size() && lines_[at - 1].ending == "\r" &&
        JoinedByLoneCr(lines_[at].text, lines_[at].ending))
        lines_[at - 1].ending = "\r\n";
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
    for (const Line& line : lines_) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

void KeyFile::Save(const std::string& path) const
{
    const std::string aside = path + ".tmp";
    const std::string text = Text();
    bool created = false;
    const auto fail = [&](int error) {
        // Only what this call wrote is removed; a folder or file in the way is left as it was.
        if (created)
            std::remove(aside.c_str());
        throw Fault(FaultKind::FileWrite, "Cannot write file " + path + ". " + std::strerror(error));
    };
    // Renaming over a read-only file would succeed; honour its protection as writing in place would.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        fail(EACCES);
    std::FILE* out = std::fopen(aside.c_str(), "wb");
    if (!out)
        fail(errno);
    created = true;
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    int error = ok ? 0 : errno;
    if (ok && (std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0)) {
        ok = false;
        error = errno;
    }
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        fail(error ? error : EIO);
    if (std::rename(aside.c_str(), path.c_str()) != 0)
        fail(errno);
}

}  // namespace quillet
