#pragma once

#include <cstdint>

namespace quillet {

// A colour as the screen shows it: 8-bit sRGB channels.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Relative luminance of an sRGB colour (0 for black, 1 for white), the measure readability guidelines use.
double RelativeLuminance(Rgb colour);

// Contrast ratio of two colours, from 1 (same luminance) to 21 (black on white); the order does not matter.
double ContrastRatio(Rgb a, Rgb b);

// The contrast every text of the program keeps against its background.
inline constexpr double kReadableContrast = 4.5;

// `wanted` when it already stands out from `background` by `minimum`; otherwise `wanted` mixed with black (on a
// light background) or white (on a dark one) just far enough to reach it, so red stays a red and navy a blue. Any
// background allows 4.5: black or white reaches at least 4.58 against every colour.
Rgb ReadableColour(Rgb wanted, Rgb background, double minimum = kReadableContrast);

}  // namespace quillet
