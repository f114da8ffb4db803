#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The decimal separator of the user's number format. The window layer sets it once from the system locale;
// tests set "." or "," directly. Defaults to ".".
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string separator);

// Reads text with the current decimal separator and nothing else: blanks around the number are skipped, an
// optional sign, digits, at most one separator, an optional exponent. Returns nullopt for anything else. A value
// beyond the range of a double is reported through `overflow` (and nullopt returned).
std::optional<double> TextToFloat(std::string_view text, bool* overflow = nullptr);

// Reads the text of an edit field whatever decimal separator the user typed: "," and "." both serve as the
// separator. Empty text reads as 0. Throws Fault (Conversion or Overflow) for anything else.
double ParseDecimal(std::string_view text);

// Shortest text with up to 15 significant digits (halves away from zero); plain notation for 1E-4 < |x| < 1E15,
// scientific ("1E-5", "1.5E15") otherwise.
std::string FormatGeneral(double value);

// At most `precision` significant digits and exactly `digits` decimals; values with more than `precision` integer
// digits are written in scientific notation.
std::string FormatFixed(double value, int precision, int digits);

}  // namespace quillet
