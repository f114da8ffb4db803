#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// How well a typed text names an entry of a list, from worst to best. Letters compare without regard to case (ASCII);
// blanks count like any other character, so "cubic f" is a prefix of "cubic foot".
enum class MatchRank { None, Contains, WordStart, Prefix, Exact };

// WordStart: the text begins at a word of the name (after a blank, "[", "(" or ","): "foot" in "cubic foot".
MatchRank RankName(std::string_view typed, std::string_view name);

// The entries that the typed text matches, best rank first and in list order within a rank: "liter" finds "liter"
// before "liter [dry]" before "centiliter". An entry may have several names (a size's label and designation); its
// best one counts. Empty typed text matches nothing.
std::vector<std::size_t> RankedMatches(std::string_view typed, std::span<const std::vector<std::string>> entries);

// The first of RankedMatches, or -1 when nothing matches.
int BestMatch(std::string_view typed, std::span<const std::vector<std::string>> entries);

}  // namespace quillet
