/*
 * Checks how typed text is matched against lists of names. SearchKey folds text to a comparable
 * key, RankName grades one typed text against one name, and RankedMatches and BestMatch apply such
 * grades to entries that may each hold several names. The cases run from the single name up to
 * whole lists, so a failing RankNameTest or SearchKeyTest is the first place to look when a list
 * test fails too.
 */
#include "common/TextSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

struct RankCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique among the cases.
    const char* name;
    std::string_view typed;
    std::string_view entry;
    MatchRank rank;
};

class RankNameTest : public testing::TestWithParam<RankCase> {};

TEST_P(RankNameTest, Ranks)
{
    EXPECT_EQ(RankName(GetParam().typed, GetParam().entry), GetParam().rank);
}

// In LaterWordBeatsEarlierInside, "ton" first occurs at offset 4, inside "kiloton", and again at
// offset 8, where a word starts; the search must go on past the first hit. "310x" ranks as
// WordStart although the key "w310x28.3" has no blank left before it, so word starts have to come
// from the name as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankNameTest,
    testing::Values(RankCase{"WholeName", "liter", "liter", MatchRank::Exact},
                    RankCase{"CaseDoesNotCount", "LITER", "liter", MatchRank::Exact},
                    RankCase{"Prefix", "cubic f", "cubic foot", MatchRank::Prefix},
                    RankCase{"BlankAndBracketAreTyped", "ton [m", "ton [metric]", MatchRank::Prefix},
                    RankCase{"WordAfterBlank", "foot", "cubic foot", MatchRank::WordStart},
                    RankCase{"WordAfterBracket", "troy", "ounce [troy]", MatchRank::WordStart},
                    RankCase{"WordAfterComma", "lbs", "lb, lbs", MatchRank::WordStart},
                    RankCase{"InsideAWord", "liter", "centiliter", MatchRank::Contains},
                    RankCase{"LaterWordBeatsEarlierInside", "ton", "kiloton ton", MatchRank::WordStart},
                    RankCase{"Absent", "gallon", "liter", MatchRank::None},
                    // Blanks, case and "×" do not count; a word still starts where the name's word starts.
                    RankCase{"BlanksLeftOut", "W310x28.3", "W 310x28.3", MatchRank::Exact},
                    RankCase{"BlanksAdded", "w 310 x 28.3", "W 310x28.3", MatchRank::Exact},
                    RankCase{"TimesSign", "W 310 \u00d7 28", "W 310x28.3", MatchRank::Prefix},
                    RankCase{"TimesSignInTheName", "50x50", "L 50 \u00d7 50 \u00d7 5", MatchRank::WordStart},
                    RankCase{"WordAfterBlankWithBlanksLeftOut", "cubicfoot", "cubic foot", MatchRank::Exact},
                    RankCase{"WordStartFoundInTheKey", "310x", "W 310x28.3", MatchRank::WordStart},
                    RankCase{"BlanksOnly", "  ", "cubic foot", MatchRank::None},
                    RankCase{"LongerThanTheName", "liters", "liter", MatchRank::None},
                    RankCase{"NothingTyped", "", "liter", MatchRank::None}),
    [](const testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

TEST(SearchKeyTest, LeavesOutBlanksAndReadsCaseAndTimesSignAlike)
{
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"W 310 x 28.3", "w310x28.3"},
        {"W310X28.3", "w310x28.3"},
        {"w\t310\u00a0\u00d7 28.3", "w310x28.3"},  // tab, no-break space, multiplication sign
        {"497 x 200  x 8.4 x 14.5", "497x200x8.4x14.5"},
        {"Steel, carbon", "steel,carbon"},  // punctuation counts
        {"\u00c9", "\u00c9"},               // letters beyond ASCII stay as written
        {"  ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchKey(c.text), c.key) << c.text;
}

// Makes each name an entry of its own, so an index in a result is the position in the argument
// list.
std::vector<std::vector<std::string>> Single(std::initializer_list<const char*> names)
{
    std::vector<std::vector<std::string>> entries;
    for (const char* name : names)
        entries.push_back({name});
    return entries;
}

// Words in another order are found only where a search asks for them, and only when nothing holds the text as typed.
TEST(RankedMatchesTest, WordsInAnyOrderAreAFallback)
{
    const auto entries = Single({"gallon [UK]", "gallon [US, dry]", "gallon [US, liquid]", "US gallon jug"});
    // The comma blocks a direct match: "usliquid" is not part of "gallon[us,liquid]".
    EXPECT_TRUE(RankedMatches("US liquid", entries).empty());
    EXPECT_EQ(RankedMatches("US liquid", entries, WordOrder::Any), (std::vector<std::size_t>{2}));
    // Entries 1 and 2 hold both words too, but entry 3 holds the text as typed, so the fallback
    // adds nothing.
    EXPECT_EQ(RankedMatches("US gallon", entries, WordOrder::Any), (std::vector<std::size_t>{3}));
    EXPECT_EQ(RankedMatches("dry US", entries, WordOrder::Any), (std::vector<std::size_t>{1}));
    // Both words occur in the list, but no single entry has the two together.
    EXPECT_TRUE(RankedMatches("UK dry", entries, WordOrder::Any).empty());
}

TEST(RankedMatchesTest, BestRankFirstAndListOrderWithinARank)
{
    const auto entries = Single({"centiliter", "deciliter", "liter [dry]", "cubic meter", "liter", "milliliter"});
    // Entry 4 is exact, 2 a prefix, and 0, 1 and 5 only contain the text; entry 3 does not match
    // and is left out.
    EXPECT_EQ(RankedMatches("liter", entries), (std::vector<std::size_t>{4, 2, 0, 1, 5}));
    EXPECT_EQ(BestMatch("liter", entries), 4);
    EXPECT_EQ(BestMatch("LITER [", entries), 2);
    EXPECT_EQ(BestMatch("llil", entries), 5);  // contains only
    EXPECT_EQ(BestMatch("gallon", entries), -1);
    EXPECT_EQ(BestMatch("", entries), -1);
    EXPECT_TRUE(RankedMatches("x", {}).empty());
}

TEST(RankedMatchesTest, AnEntryRanksByItsBestName)
{
    const std::vector<std::vector<std::string>> entries = {
        {"200 x 186 x 14.5 x 24", "HEM 180", "180"},
        {"220 x 206 x 15 x 25", "HEM 200", "200"},
    };
    EXPECT_EQ(BestMatch("200", entries), 1);  // the second entry's name "200" is exact, the first only a prefix
    // The key "200x" starts "200x186x14.5x24" and occurs in no name of the second entry.
    EXPECT_EQ(BestMatch("200 x", entries), 0);
    EXPECT_EQ(BestMatch("hem 1", entries), 0);
}

}  // namespace
}  // namespace quillet
