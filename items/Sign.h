#pragma once

namespace quillet {

// Whether an item is added to the totals (ADD) or taken from them (SUBTRACT, a hole or a cut-out).
enum class Sign { Add, Subtract };

// '+' for ADD, '-' for SUBTRACT: the text of the sign line and of the result-list prefix.
constexpr char SignChar(Sign sign)
{
    return sign == Sign::Add ? '+' : '-';
}

}  // namespace quillet
