#include "common/Csv.h"

#include "common/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <utility>

namespace quillet {

namespace {

// The shortest text that reads back as the same value, in plain notation unless that gets long (1e-300), as
// "1e+06" in a cell puzzles more people than "1000000".
template <class T>
void AppendShortestText(std::string& out, T value)
{
    char buffer[64];
    const auto plain = std::to_chars(buffer, buffer + 24, value, std::chars_format::fixed);
    if (plain.ec == std::errc()) {
        out.append(buffer, plain.ptr);
        return;
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

void AppendCsvNumber(std::string& out, double value)
{
    AppendShortestText(out, value);
}

void AppendCsvNumber(std::string& out, float value)
{
    AppendShortestText(out, value);
}

bool StartsLikeFormula(std::string_view text)
{
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos && std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

bool CsvNeedsQuotes(std::string_view text, bool apostrophe, char separator)
{
    // One pass over the cell, a table lookup a character, where find_first_of would search the characters once per
    // character of the cell. A table for each of the separators lists are written with.
    using Table = std::array<bool, 256>;
    static constexpr auto kTable = [](char between) {
        Table quoted{};
        for (const char c : {between, '"', '\r', '\n'})
            quoted[static_cast<unsigned char>(c)] = true;
        return quoted;
    };
    static constexpr Table kComma = kTable(','), kSemicolon = kTable(';'), kTab = kTable('\t');
    const Table& quoted = separator == ',' ? kComma : separator == ';' ? kSemicolon : kTab;
    bool quote = !text.empty() && ((!apostrophe && text.front() == ' ') || text.back() == ' ');
    for (std::size_t i = 0; i < text.size() && !quote; ++i)
        quote = quoted[static_cast<unsigned char>(text[i])];
    return quote;
}

void AppendCsvField(std::string& out, std::string_view text, bool apostrophe, char separator)
{
    if (!CsvNeedsQuotes(text, apostrophe, separator)) {
        if (apostrophe)
            out += '\'';
        out += text;
        return;
    }
    out += '"';
    if (apostrophe)
        out += '\'';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string_view FromSpreadsheetText(std::string_view cell)
{
    if (!cell.empty() && cell.front() == '\'' && StartsLikeFormula(cell))
        cell.remove_prefix(1);
    return cell;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What one read of a source asks for; a row longer than this grows the buffer.
constexpr std::size_t kCsvPiece = std::size_t{1} << 20;

std::string SizeText(std::size_t bytes)
{
    if (bytes >= (std::size_t{1} << 30) && bytes % (std::size_t{1} << 30) == 0)
        return std::to_string(bytes >> 30) + " GB";
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string CsvTooLargeMessage(std::size_t maxBytes)
{
    return "The file is larger than " + SizeText(maxBytes) + ".";
}

CsvReader::CsvReader(std::string_view text, CsvLimits limits)
    : limits_(limits), unescaped_(kCsvMaxColumns), text_(text), atEnd_(true)
{
    SetSeparator(',');
    if (text.size() > limits_.maxBytes)
        throw CsvError(CsvTooLargeMessage(limits_.maxBytes));
    bytesRead_ = text.size();
}

CsvReader::CsvReader(Source source, CsvLimits limits)
    : source_(std::move(source)), limits_(limits), unescaped_(kCsvMaxColumns)
{
    SetSeparator(',');
}

void CsvReader::SetSeparator(char separator)
{
    separator_ = separator;
    // The characters that end an unquoted field or make it wrong, looked up in a table rather than compared one by
    // one.
    stops_.fill(false);
    for (const char c : {separator, '\r', '\n', '"', '\0'})
        stops_[static_cast<unsigned char>(c)] = true;
}

void CsvReader::Fail(std::size_t line, const std::string& reason) const
{
    throw CsvError("Row " + std::to_string(line) + ": " + reason);
}

bool CsvReader::Fill()
{
    if (atEnd_)
        return false;
    // Only the unparsed rest of the buffer is kept: the start of a row that did not fit.
    const std::size_t left = text_.size() - start_;
    if (start_ > 0 && left > 0)
        std::memmove(buffer_.data(), buffer_.data() + start_, left);
    start_ = 0;
    if (buffer_.size() < left + kCsvPiece)
        buffer_.resize(std::max(left + kCsvPiece, buffer_.size() * 2));
    const std::size_t got = source_(buffer_.data() + left, buffer_.size() - left);
    bytesRead_ += got;
    if (bytesRead_ > limits_.maxBytes)
        throw CsvError(CsvTooLargeMessage(limits_.maxBytes));
    atEnd_ = got == 0;
    text_ = std::string_view(buffer_.data(), left + got);
    return got > 0;
}

std::string_view CsvReader::FirstLine()
{
    // The byte-order mark is skipped by Next as well; here it must not count as part of the header's first name.
    while (!atEnd_ && text_.find('\n', start_) == std::string_view::npos && text_.size() - start_ < limits_.maxRowBytes)
        Fill();
    std::string_view line = text_.substr(start_);
    if (!bomChecked_ && line.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        line.remove_prefix(kByteOrderMark.size());
    return line.substr(0, line.find('\n'));
}

bool CsvReader::Next(std::vector<std::string_view>& row)
{
    if (!bomChecked_) {
        while (!atEnd_ && text_.size() - start_ < kByteOrderMark.size())
            Fill();
        if (text_.substr(start_, kByteOrderMark.size()) == kByteOrderMark)
            start_ += kByteOrderMark.size();
        bomChecked_ = true;
    }
    for (;;) {
        std::size_t fields = 0;
        switch (ParseRow(row, fields)) {
        case Step::End:
            return false;
        case Step::Row:
            row.resize(fields);
            return true;
        case Step::NeedMore:
            if (text_.size() - start_ >= limits_.maxRowBytes)
                Fail(line_, "a row longer than " + SizeText(limits_.maxRowBytes));
            Fill();
            break;
        }
    }
}

// An unquoted field: up to the separator, a line end or the end of the text. Inline, as most fields of most lists
// are unquoted.
inline bool CsvReader::UnquotedField(Cursor& at, std::string_view& field) const
{
    const std::string_view text = text_;
    const std::size_t n = text.size();
    std::size_t j = at.i;
    while (j < n && !stops_[static_cast<unsigned char>(text[j])])
        ++j;
    if (j == n && !atEnd_)
        return false;
    if (j < n && text[j] == '\0')
        Fail(rowLine_, "the file holds a NUL byte");
    if (j < n && text[j] == '"')
        Fail(rowLine_, "a quote inside an unquoted field");
    field = text.substr(at.i, j - at.i);
    at.i = j;
    return true;
}

// Steps over the CR, LF or CR LF that ends a row; the end of the text ends it too. False for a CR that is the last
// byte so far, which an LF may follow.
inline bool CsvReader::StepOverLineEnd(Cursor& at) const
{
    const std::string_view text = text_;
    if (at.i == text.size())
        return true;
    if (text[at.i] == '\r') {
        if (at.i + 1 == text.size() && !atEnd_)
            return false;
        if (at.i + 1 < text.size() && text[at.i + 1] == '\n')
            ++at.i;
    }
    ++at.i;
    ++at.line;
    return true;
}

// Parses the row at start_. Returns NeedMore, changing nothing but row, when the text ends before the row does and
// more may come.
CsvReader::Step CsvReader::ParseRow(std::vector<std::string_view>& row, std::size_t& fields)
{
    if (start_ == text_.size())
        return atEnd_ ? Step::End : Step::NeedMore;
    rowLine_ = line_;
    Cursor at{start_, line_, 0};
    // Only a row with more fields than the last one grows row, and only there can it reach the bound.
    if (row.size() > kCsvMaxColumns)
        row.resize(kCsvMaxColumns);
    for (;;) {
        if (fields == row.size()) {
            if (fields >= kCsvMaxColumns)
                Fail(rowLine_, "more than " + std::to_string(kCsvMaxColumns) + " columns");
            row.emplace_back();
        }
        const bool quoted = at.i < text_.size() && text_[at.i] == '"';
        if (!(quoted ? QuotedField(at, row[fields]) : UnquotedField(at, row[fields])))
            return Step::NeedMore;
        ++fields;
        if (at.i < text_.size() && text_[at.i] == separator_) {
            ++at.i;
            continue;
        }
        if (!StepOverLineEnd(at))
            return Step::NeedMore;
        if (rows_ >= limits_.maxRows)
            Fail(rowLine_, "more than " + std::to_string(limits_.maxRows) + " rows");
        ++rows_;
        line_ = at.line;
        start_ = at.i;
        return Step::Row;
    }
}

// A quoted field: up to the closing quote, "" standing for one quote. Without "" the field is the text between the
// quotes as it stands; with it, the field is put together in a string of its own.
bool CsvReader::QuotedField(Cursor& at, std::string_view& field)
{
    const std::string_view text = text_;
    const std::size_t openedOn = at.line;
    const std::size_t open = ++at.i;
    std::string* built = nullptr;
    for (;;) {
        const std::size_t quote = NextQuote(at);
        if (quote == text.size()) {
            if (!atEnd_)
                return false;
            Fail(openedOn, "a quote is never closed");
        }
        if (quote + 1 == text.size() && !atEnd_)
            return false;  // a quote that may be the first of ""
        if (quote + 1 < text.size() && text[quote + 1] == '"') {
            if (!built) {
                built = &unescaped_[at.unescaped++];
                built->assign(text.substr(open, quote - open));
            } else {
                built->append(text.substr(at.i, quote - at.i));
            }
            *built += '"';
            at.i = quote + 2;
            continue;
        }
        if (built) {
            built->append(text.substr(at.i, quote - at.i));
            field = *built;
        } else {
            field = text.substr(open, quote - open);
        }
        at.i = quote + 1;
        break;
    }
    if (at.i == text.size())
        return atEnd_;
    const char next = text[at.i];
    if (next != separator_ && next != '\r' && next != '\n')
        Fail(rowLine_, "text after a closing quote");
    return true;
}

// The first quote at or after at.i inside a quoted field, or the end of the text; the line feeds on the way are
// counted.
std::size_t CsvReader::NextQuote(Cursor& at) const
{
    const std::string_view text = text_;
    std::size_t j = at.i;
    while (j < text.size() && text[j] != '"' && text[j] != '\0') {
        at.line += text[j] == '\n';
        ++j;
    }
    if (j < text.size() && text[j] == '\0')
        Fail(rowLine_, "the file holds a NUL byte");
    return j;
}

char ChooseCsvSeparator(std::string_view firstLine, std::span<const std::string_view> columns)
{
    char best = ',';
    std::size_t bestKnown = 0;
    for (const char separator : {',', ';', '\t'}) {
        try {
            CsvReader line(firstLine);
            line.SetSeparator(separator);
            std::vector<std::string_view> header;
            std::size_t known = 0;
            if (line.Next(header))
                for (const std::string_view cell : header)
                    known += std::any_of(columns.begin(), columns.end(),
                                         [&](std::string_view column) { return SameIgnoringCase(column, Trim(cell)); });
            if (known > bestKnown) {
                best = separator;
                bestKnown = known;
            }
        } catch (const CsvError&) {
        }
    }
    return best;
}

std::vector<std::vector<std::string>> ParseCsv(std::string_view text, char separator, CsvLimits limits)
{
    CsvReader reader(text, limits);
    reader.SetSeparator(separator);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string_view> row;
    while (reader.Next(row))
        rows.emplace_back(row.begin(), row.end());
    return rows;
}

}  // namespace quillet
