#include "common/TextSearch.h"

#include "common/Text.h"

#include <algorithm>

namespace quillet {

namespace {

// A SearchKey with, for each of its characters, where that character starts in the original text, so that a match
// found in the key can still be told to begin a word of the original.
struct KeyedText {
    std::string key;
    std::vector<std::size_t> from;
};

KeyedText Keyed(std::string_view text)
{
    KeyedText keyed;
    keyed.key.reserve(text.size());
    keyed.from.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto next = [&](std::size_t k) { return i + k < text.size() ? text[i + k] : '\0'; };
        if (c == ' ' || c == '\t')
            continue;
        if (c == '\xc2' && next(1) == '\xa0') {  // no-break space
            ++i;
            continue;
        }
        keyed.from.push_back(i);
        if (c == '\xc3' && next(1) == '\x97') {  // ×
            keyed.key += 'x';
            ++i;
        } else {
            keyed.key += LowerAscii(c);
        }
    }
    return keyed;
}

bool StartsWord(std::string_view name, std::size_t at)
{
    if (at == 0)
        return true;
    const char before = name[at - 1];
    return before == ' ' || before == '[' || before == '(' || before == ',';
}

MatchRank Rank(std::string_view typedKey, std::string_view name)
{
    if (typedKey.empty())
        return MatchRank::None;
    const KeyedText keyed = Keyed(name);
    const std::string_view key = keyed.key;
    if (typedKey.size() > key.size())
        return MatchRank::None;
    if (key.starts_with(typedKey))
        return typedKey.size() == key.size() ? MatchRank::Exact : MatchRank::Prefix;
    MatchRank rank = MatchRank::None;
    for (std::size_t at = key.find(typedKey, 1); at != std::string_view::npos; at = key.find(typedKey, at + 1)) {
        if (StartsWord(name, keyed.from[at]))
            return MatchRank::WordStart;
        rank = MatchRank::Contains;
    }
    return rank;
}

}  // namespace

std::string SearchKey(std::string_view text)
{
    return Keyed(text).key;
}

MatchRank RankName(std::string_view typed, std::string_view name)
{
    return Rank(SearchKey(typed), name);
}

std::vector<std::size_t> RankedMatches(std::string_view typed, std::span<const std::vector<std::string>> entries)
{
    const std::string typedKey = SearchKey(typed);
    std::vector<std::pair<MatchRank, std::size_t>> found;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        MatchRank best = MatchRank::None;
        for (const std::string& name : entries[i])
            best = std::max(best, Rank(typedKey, name));
        if (best != MatchRank::None)
            found.emplace_back(best, i);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::size_t> order;
    order.reserve(found.size());
    for (const auto& [rank, index] : found)
        order.push_back(index);
    return order;
}

int BestMatch(std::string_view typed, std::span<const std::vector<std::string>> entries)
{
    const std::vector<std::size_t> order = RankedMatches(typed, entries);
    return order.empty() ? -1 : static_cast<int>(order.front());
}

}  // namespace quillet
