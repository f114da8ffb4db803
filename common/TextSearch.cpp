#include "common/TextSearch.h"

#include "common/Text.h"

#include <algorithm>
#include <utility>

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

// The keys of the blank-separated words of a typed text, when it has more than one.
std::vector<std::string> Words(std::string_view typed)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < typed.size()) {
        const std::size_t end = std::min(typed.find(' ', start), typed.size());
        if (std::string key = SearchKey(typed.substr(start, end - start)); !key.empty())
            words.push_back(std::move(key));
        start = end + 1;
    }
    if (words.size() < 2)
        words.clear();
    return words;
}

bool HasAllWords(std::span<const std::string> words, std::string_view name)
{
    if (words.empty())
        return false;
    const std::string key = SearchKey(name);
    return std::all_of(words.begin(), words.end(),
                       [&key](const std::string& word) { return key.find(word) != std::string::npos; });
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

std::vector<std::size_t> RankedMatches(std::string_view typed, std::span<const std::vector<std::string>> entries,
                                       WordOrder wordOrder)
{
    const std::string typedKey = SearchKey(typed);
    const std::vector<std::string> words = wordOrder == WordOrder::Any ? Words(typed) : std::vector<std::string>();
    std::vector<std::pair<MatchRank, std::size_t>> found;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        MatchRank best = MatchRank::None;
        for (const std::string& name : entries[i])
            best = std::max(best, Rank(typedKey, name));
        for (std::size_t n = 0; best == MatchRank::None && n < entries[i].size(); ++n)
            if (HasAllWords(words, entries[i][n]))
                best = MatchRank::AllWords;
        if (best != MatchRank::None)
            found.emplace_back(best, i);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The words in another order are a fallback: a text found as it was typed offers only what holds it so.
    if (!found.empty() && found.front().first > MatchRank::AllWords)
        found.erase(
            std::find_if(found.begin(), found.end(), [](const auto& f) { return f.first == MatchRank::AllWords; }),
            found.end());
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
