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
// "cubic foot" as "cubic f" is, and "HEA 200" is the exact name "hea200".
enum class MatchRank { None, Contains, WordStart, Prefix, Exact };

// WordStart: the text begins at a word of the name (after a blank, "[", "(" or ","): "foot" in "cubic foot".
MatchRank RankName(std::string_view typed, std::string_view name);

// The entries that the typed text matches, best rank first and in list order within a rank: "liter" finds "liter"
// before "liter [dry]" before "centiliter". An entry may have several names (a size's label and designation); its
// best one counts. Typed text without a character that counts matches nothing.
std::vector<std::size_t> RankedMatches(std::string_view typed, std::span<const std::vector<std::string>> entries);

// The first of RankedMatches, or -1 when nothing matches.
int BestMatch(std::string_view typed, std::span<const std::vector<std::string>> entries);

}  // namespace quillet
