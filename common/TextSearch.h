#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The form in which a typed text and a name are compared: blanks (space, tab, no-break space) left out, ASCII letters
// in lower case and the multiplication sign "×" read as "x". Catalogues print "W 310 × 28.3", "W310x28.3" and
// "w 310x28.3" for one section, and all three must find it. UTF-8.
std::string SearchKey(std::string_view text);

// How well a typed text names an entry of a list, from worst to best, comparing SearchKeys: "cubicf" is a prefix of
// "cubic foot" as "cubic f" is, and "HEA 200" is the exact name "hea200". AllWords (only where a search asks for
// words in any order): every blank-separated word of the typed text is in the name ("US gallon" in "gallon [US,
// liquid]").
enum class MatchRank { None, AllWords, Contains, WordStart, Prefix, Exact };

// Whether a search also finds a name that holds the typed words in another order.
enum class WordOrder { AsTyped, Any };

// WordStart: the text begins at a word of the name (after a blank, "[", "(" or ","): "foot" in "cubic foot".
MatchRank RankName(std::string_view typed, std::string_view name);

// The entries that the typed text matches, best rank first and in list order within a rank: "liter" finds "liter"
// before "liter [dry]" before "centiliter". With WordOrder::Any, when no entry holds the typed text, the entries that
// hold its words in another order are offered. An
// entry may have several names (a size's label and designation, a unit's other names); its best one counts. Typed
// text without a character that counts matches nothing.
std::vector<std::size_t> RankedMatches(std::string_view typed, std::span<const std::vector<std::string>> entries,
                                       WordOrder order = WordOrder::AsTyped);

// The first of RankedMatches, or -1 when nothing matches.
int BestMatch(std::string_view typed, std::span<const std::vector<std::string>> entries);

}  // namespace quillet
