#pragma once

#include "cutting/CutLength.h"

#include <string>

namespace quillet {

// Throws std::invalid_argument unless unit.perUnit is a power of ten from 1 to 10^18: a caller's scale, not a user's
// value.
void CheckCutUnit(const CutUnit& unit);

// A length in the caller's unit as a plain decimal, exactly: 1200500 at 1000 per unit reads "1200.5", 3000 reads
// "3". A point, never a comma, and no grouping, as spreadsheets read numbers in any language.
std::string CutDecimal(CutLength length, const CutUnit& unit);

// The same with the unit's symbol: "1200.5 mm".
std::string CutLengthText(CutLength length, const CutUnit& unit);

}  // namespace quillet
