#pragma once

// A cut plan's lengths: exact integers in one unit the caller chooses, and how they read as text.

#include <cstdint>
#include <string>

namespace quillet {

using CutLength = std::int64_t;

// Bounds on what one group may hold, so that every sum the solver makes (a count times a length, a bar's pieces, the
// stock bought) stays far inside 64 bits.
inline constexpr CutLength kCutMaxLength = 1'000'000'000'000;  // 1,000 km in micrometres
inline constexpr std::int64_t kCutMaxPieces = 1'000'000;       // pieces of a group, counts added up
inline constexpr std::int64_t kCutMaxStockCount = 1'000'000;   // bars or offcuts on hand of one length

// How the caller's integer lengths read as text: `perUnit` integer units make one `symbol` (1000 per "mm" for
// micrometres). perUnit is a power of ten, so every length has an exact decimal text.
struct CutUnit {
    std::int64_t perUnit = 1;
    std::string symbol = "mm";
    std::int64_t perMetre = 0;  // integer units in a metre, for prices per metre; 0: not known
};

}  // namespace quillet
