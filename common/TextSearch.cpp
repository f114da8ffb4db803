#include "common/TextSearch.h"

#include <algorithm>

namespace quillet {

namespace {

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameAt(std::string_view name, std::size_t at, std::string_view typed)
{
    if (at + typed.size() > name.size())
        return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (Lower(name[at + i]) != Lower(typed[i]))
            return false;
    }
    return true;
}

bool StartsWord(std::string_view name, std::size_t at)
{
    if (at == 0)
        return true;
    const char before = name[at - 1];
    return before == ' ' || before == '[' || before == '(' || before == ',';
}

}  // namespace

MatchRank RankName(std::string_view typed, std::string_view name)
{
    if (typed.empty() || typed.size() > name.size())
        return MatchRank::None;
    if (SameAt(name, 0, typed))
        return typed.size() == name.size() ? MatchRank::Exact : MatchRank::Prefix;
    MatchRank rank = MatchRank::None;
    for (std::size_t at = 1; at + typed.size() <= name.size(); ++at) {
        if (!SameAt(name, at, typed))
            continue;
        if (StartsWord(name, at))
            return MatchRank::WordStart;
        rank = MatchRank::Contains;
    }
    return rank;
}

std::vector<std::size_t> RankedMatches(std::string_view typed, std::span<const std::vector<std::string>> entries)
{
    std::vector<std::pair<MatchRank, std::size_t>> found;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        MatchRank best = MatchRank::None;
        for (const std::string& name : entries[i])
            best = std::max(best, RankName(typed, name));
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
