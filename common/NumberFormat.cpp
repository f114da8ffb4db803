#include "common/NumberFormat.h"

#include "common/Fault.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace quillet {

namespace {

std::string& SeparatorStorage()
{
    static std::string separator = ".";
    return separator;
}

// A finite non-zero magnitude as decimal digits d1 d2 ... with value 0.d1d2... x 10^exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The digits of to_chars' scientific text ("7.85e+03", "5e-324") into digits, which has room for them all, and the
// exponent of value = 0.d1d2... x 10^exponent. Returns the number of digits. The text is taken apart in one pass: a
// digit, maybe a point and more digits, 'e', a sign, digits.
std::size_t ScientificParts(std::string_view text, char* digits, int& exponent)
{
    const std::size_t e = text.find('e');
    std::size_t count = 1;
    digits[0] = text[0];
    if (e > 2) {
        // "d.ddd": the digits after the point copied in one go.
        std::memcpy(digits + 1, text.data() + 2, e - 2);
        count += e - 2;
    }
    const char* p = text.data() + e + 1;
    const char* const end = text.data() + text.size();
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    int power = 0;
    for (; p < end; ++p)
        power = power * 10 + (*p - '0');
    exponent = (negative ? -power : power) + 1;
    return count;
}

Digits DecimalDigitsOf(double magnitude, int significant)
{
    // The exact binary value correctly rounded to any number of digits, as printf's "%.*e" gives it in the default
    // rounding mode, at a tenth of its cost.
    char buffer[1100];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1);
    char digits[1100];
    Digits d;
    const std::size_t count =
        ScientificParts(std::string_view(buffer, static_cast<std::size_t>(printed.ptr - buffer)), digits, d.exponent);
    d.digits.assign(digits, count);
    return d;
}

// The shortest digits that read back as the magnitude (a few hundred instructions, against a few thousand for 17
// correctly rounded digits) settle the rounding to keep <= 15 digits in most cases: the magnitude lies within half a
// unit in the last place of them, less than 1.2 units of the 16th significant digit. So when they have no more than
// keep digits they are the rounded value, and when the first digit dropped is 0-2 or 7-9 it decides. False leaves
// the rest (a dropped digit of 3-6, where a tie or a carry from below may hide) to the exact digits.
bool RoundShortest(double magnitude, int keep, Digits& d)
{
    // Below the normal range a double has fewer digits than 16 and the bound does not hold.
    if (keep < 1 || keep > 15 || !(magnitude >= std::numeric_limits<double>::min()))
        return false;
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    // At most 17 digits: on the stack, where a string of them would take the heap.
    char digits[24];
    int exponent = 0;
    std::size_t count =
        ScientificParts(std::string_view(buffer, static_cast<std::size_t>(printed.ptr - buffer)), digits, exponent);
    const std::size_t kept = static_cast<std::size_t>(keep);
    bool up = false;
    if (count > kept) {
        const char dropped = digits[kept];
        if (dropped >= '3' && dropped <= '6')
            return false;
        up = dropped >= '7';
        count = kept;
    }
    if (up) {
        std::size_t i = count;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i > 0) {
            ++digits[i - 1];
        } else {
            // 99..9 rounded up: 100..0, one place higher.
            digits[0] = '1';
            for (std::size_t j = 1; j < count; ++j)
                digits[j] = '0';
            ++exponent;
        }
    }
    while (count > 0 && digits[count - 1] == '0')
        --count;
    d.digits.assign(digits, count);
    d.exponent = exponent;
    return true;
}

// Rounds |value| to `keep` significant digits, halves away from zero. keep may be 0 or negative (position before the
// first digit). Returns empty digits when the value rounds to zero.
Digits RoundToSignificant(double magnitude, int keep)
{
    if (Digits fast; RoundShortest(magnitude, keep, fast))
        return fast;
    Digits d = DecimalDigitsOf(magnitude, 17);
    if (keep >= 17)
        return d;
    if (keep < 0)
        return {};
    // 17 correctly rounded digits decide every case except a would-be exact half at the cut, where the exact
    // expansion is needed to tell a true tie from a value just below it.
    if (d.digits[keep] == '5' && d.digits.find_first_not_of('0', keep + 1) == std::string::npos)
        d = DecimalDigitsOf(magnitude, 770);
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits = "1" + d.digits.substr(0, d.digits.empty() ? 0 : d.digits.size() - 1);
            if (keep == 0)
                d.digits = "1";
            ++d.exponent;
        }
    }
    const auto last = d.digits.find_last_not_of('0');
    if (last == std::string::npos)
        return {};
    d.digits.resize(last + 1);
    return d;
}

std::string Scientific(bool negative, const Digits& d, int exponentWidth)
{
    std::string out = negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += DecimalSeparator();
        out.append(d.digits, 1);
    }
    out += 'E';
    int e = d.exponent - 1;
    if (e < 0) {
        out += '-';
        e = -e;
    }
    std::string exponent = std::to_string(e);
    if (exponent.size() < static_cast<size_t>(exponentWidth))
        exponent = std::string(exponentWidth - exponent.size(), '0') + exponent;
    return out + exponent;
}

}  // namespace

const std::string& DecimalSeparator()
{
    return SeparatorStorage();
}

void SetDecimalSeparator(std::string separator)
{
    SeparatorStorage() = separator.empty() ? "." : std::move(separator);
}

namespace {

// A number as TextToFloat reads it, spelt again for from_chars: its digits, '.' for the separator, 'e', the
// exponent's sign and digits, without the number's own sign.
struct Spelt {
    std::string_view text;
    bool negative = false;
    bool anyDigit = false;  // false for a lone separator
    std::size_t integerDigits = 0;
    long exponent = 0;  // the exponent's value, its size capped near 100000
};

// Copies the digits at text[i...end) to plain[length...]; returns how many there were.
std::size_t CopyDigits(std::string_view text, std::size_t& i, std::size_t end, char* plain, std::size_t& length)
{
    std::size_t count = 0;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++count)
        plain[length++] = text[i];
    return count;
}

// The exponent that starts with the 'e' or 'E' at text[i], copied to plain; false when it has no digits.
bool SpellExponent(std::string_view text, std::size_t& i, std::size_t end, char* plain, std::size_t& length,
                   long& value)
{
    plain[length++] = 'e';
    ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        plain[length++] = text[i];
        ++i;
    }
    const std::size_t first = length;
    value = 0;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) {
        plain[length++] = text[i];
        if (value < 100000)
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    return length > first;
}

// text[i...end), trimmed, spelt into plain (room for end - i characters); nothing when it is no number.
std::optional<Spelt> Spell(std::string_view text, std::size_t i, std::size_t end, const std::string& separator,
                           char* plain)
{
    Spelt number;
    std::size_t length = 0;
    if (text[i] == '+' || text[i] == '-') {
        number.negative = text[i] == '-';
        ++i;
    }
    number.integerDigits = CopyDigits(text, i, end, plain, length);
    std::size_t fractionDigits = 0;
    bool separatorSeen = false;
    if (i < end && text.substr(i, separator.size()) == separator) {
        separatorSeen = true;
        i += separator.size();
        plain[length++] = '.';
        fractionDigits = CopyDigits(text, i, end, plain, length);
    }
    number.anyDigit = number.integerDigits + fractionDigits > 0;
    if (!number.anyDigit && !separatorSeen)
        return std::nullopt;  // a sign alone, or a stray character
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        if (!number.anyDigit || !SpellExponent(text, i, end, plain, length, number.exponent))
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    number.text = std::string_view(plain, length);
    return number;
}

// A spelt number too large or too small for a double: the position of its first significant digit tells which.
std::optional<double> OutOfRange(const Spelt& number, bool* overflow)
{
    const double zero = number.negative ? -0.0 : 0.0;
    const std::size_t firstNonZero = number.text.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos)
        return zero;
    const std::size_t point = number.text.find('.');
    const long integerPart = static_cast<long>(point == std::string_view::npos ? number.integerDigits : point);
    const long magnitude = integerPart - static_cast<long>(firstNonZero) + number.exponent;
    if (magnitude > 0) {
        if (overflow)
            *overflow = true;
        return std::nullopt;
    }
    return zero;
}

}  // namespace

std::optional<double> TextToFloat(std::string_view text, bool* overflow)
{
    if (overflow)
        *overflow = false;
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    while (end > i && text[end - 1] == ' ')
        --end;
    if (i == end)
        return std::nullopt;

    // The spelt number is never longer than the text: on the stack for any number a person types, on the heap for a
    // longer one.
    char local[64];
    std::string longer;
    char* plain = local;
    if (end - i > sizeof local) {
        longer.resize(end - i);
        plain = longer.data();
    }
    const std::optional<Spelt> number = Spell(text, i, end, DecimalSeparator(), plain);
    if (!number)
        return std::nullopt;
    if (!number->anyDigit)
        return number->negative ? -0.0 : 0.0;  // a lone separator reads as 0
    double value = 0;
    const char* const last = number->text.data() + number->text.size();
    const auto [ptr, ec] = std::from_chars(number->text.data(), last, value);
    if (ec == std::errc::result_out_of_range)
        return OutOfRange(*number, overflow);
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return number->negative ? -value : value;
}

double ParseDecimal(std::string_view text)
{
    if (text.empty())
        return 0.0;
    const std::string& sep = DecimalSeparator();
    // With '.' as the separator a ',' is read as one; with another separator a '.' is read as it. A number without
    // the other mark (nearly every one) is read where it stands.
    const bool pointSeparator = sep == ".";
    std::string exchanged;
    if (text.find(pointSeparator ? ',' : '.') != std::string_view::npos) {
        exchanged.reserve(text.size());
        for (char c : text) {
            if (pointSeparator)
                exchanged.push_back(c == ',' ? '.' : c);
            else if (c == '.')
                exchanged += sep;
            else
                exchanged.push_back(c);
        }
        text = exchanged;
    }
    bool overflow = false;
    const auto value = TextToFloat(text, &overflow);
    if (overflow)
        ThrowFloatingFault(FaultKind::Overflow);
    if (!value)
        ThrowConversionFault(std::string(text));
    return *value;
}

std::string FormatGeneral(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    const Digits d = RoundToSignificant(std::fabs(value), 15);
    if (d.digits.empty())
        return "0";
    const int e = d.exponent;
    if (e < -3 || e > 15)
        return Scientific(negative, d, 0);
    std::string out = negative ? "-" : "";
    if (e <= 0) {
        out += '0';
        out += DecimalSeparator();
        out.append(static_cast<size_t>(-e), '0');
        out += d.digits;
    } else if (static_cast<int>(d.digits.size()) <= e) {
        out += d.digits;
        out.append(e - d.digits.size(), '0');
    } else {
        out.append(d.digits, 0, e);
        out += DecimalSeparator();
        out.append(d.digits, e);
    }
    return out;
}

namespace {

// Rounded digits in plain notation with exactly `digits` decimals after the separator: "0" when there is no integer
// part, zeros where the digits end.
void AppendFixedDigits(const Digits& d, int digits, std::string& out)
{
    const int e = d.digits.empty() ? 0 : d.exponent;
    if (e <= 0) {
        out += '0';
    } else {
        for (int k = 0; k < e; ++k)
            out += k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0';
    }
    if (digits > 0) {
        out += DecimalSeparator();
        for (int k = 0; k < digits; ++k) {
            const int index = e + k;  // position among the significant digits
            out += (index >= 0 && index < static_cast<int>(d.digits.size())) ? d.digits[index] : '0';
        }
    }
}

}  // namespace

std::string FormatFixed(double value, int precision, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const bool negative = value < 0;
    Digits d;
    if (value != 0) {
        const double magnitude = std::fabs(value);
        const int exponent = DecimalDigitsOf(magnitude, 17).exponent;
        // Keep whichever is fewer: `precision` significant digits or `digits` decimals.
        int keep = std::min(precision, exponent + digits);
        d = RoundToSignificant(magnitude, keep);
    }
    if (!d.digits.empty() && d.exponent > precision)
        return Scientific(negative, d, digits <= 4 ? digits : 0);

    std::string out = (negative && !d.digits.empty()) ? "-" : "";
    AppendFixedDigits(d, digits, out);
    return out;
}

}  // namespace quillet
