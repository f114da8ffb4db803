#include "common/TextSearch.h"
#include "profiles/ProfileTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

const ProfileRow& Row(std::string_view shape, std::string_view family, std::string_view label)
{
    for (const ProfileRow* row : ProfileFamilyRows(shape, family))
        if (row->label == label)
            return *row;
    ADD_FAILURE() << "no row " << label;
    static const ProfileRow none{};
    return none;
}

struct NoteCase {
    const char* name;
    std::string_view shape, family, label;
    std::string note;
};

class SizeNoteTest : public testing::TestWithParam<NoteCase> {};

TEST_P(SizeNoteTest, ShowsDesignationAndTheWeightTheCalculationUses)
{
    const NoteCase& c = GetParam();
    EXPECT_EQ(SizeNote(Row(c.shape, c.family, c.label)), c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizeNoteTest,
    testing::Values(
        NoteCase{"Catalogue", "H-Beam", "HEA", "190 x 200 x 6.5 x 10", "HEA 200 \u00b7 42.3 kg/m"},
        NoteCase{"WholeNumber", "H-Beam", "All types", "1118 x 405 x 26 x 45", "W 1100x499 \u00b7 499 kg/m"},
        NoteCase{"Estimate", "Angle", "Equal", "20 x 20 x 2.5", "L 20x20x2.5 \u00b7 \u22480.75 kg/m"},
        NoteCase{"ProvisionalName", "I-Beam", "IPESA", "76.6 x 55 x 2.5 x 3.5", "IPESA 80? \u00b7 4.63 kg/m"},
        NoteCase{"ProvisionalNameAndEstimate", "Tee Bar", "Standard", "30 x 35 x 4",
                 "T 30x35x4? \u00b7 \u22481.93 kg/m"},
        // A label that stands in two families weighs what its last row says, and so does its note.
        NoteCase{"LabelOfALaterRow", "I-Beam", "IPEA", "267 x 135 x 5.5 x 8.7", "IPE A 270 \u00b7 30.73 kg/m"},
        NoteCase{"LabelOfALaterFamily", "H-Beam", "HD", "569 x 454 x 78 x 125", "HD 400 x 1086 \u00b7 1088 kg/m"}),
    [](const testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

TEST(SizeNoteTest, EveryNoteAgreesWithTheLookup)
{
    for (const ProfileRow& row : ProfileRows()) {
        const std::string note = SizeNote(row);
        SCOPED_TRACE(note);
        EXPECT_FALSE(row.designation.empty());
        EXPECT_EQ(note.rfind(row.designation, 0), 0u);
        const std::string weight = FormatUnitWeight(ProfileUnitWeight(row.shape, row.label)) + " kg/m";
        EXPECT_EQ(note.substr(note.size() - weight.size()), weight);
    }
}

TEST(FormatUnitWeightTest, WritesTheShortestDecimal)
{
    EXPECT_EQ(FormatUnitWeight(0.6), "0.6");
    EXPECT_EQ(FormatUnitWeight(42.3), "42.3");
    EXPECT_EQ(FormatUnitWeight(92.07), "92.07");
    EXPECT_EQ(FormatUnitWeight(1189.0), "1189");
}

// Typing in a size list compares the designation, the designation without its series and the label.
struct FindCase {
    const char* name;
    std::string_view shape, family, typed, label;
};

class FindSizeTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindSizeTest, FindsTheSize)
{
    const FindCase& c = GetParam();
    const std::vector<const ProfileRow*> rows = ProfileFamilyRows(c.shape, c.family);
    std::vector<std::vector<std::string>> entries;
    for (const ProfileRow* row : rows)
        entries.push_back(SizeSearchNames(*row));
    const int found = BestMatch(c.typed, entries);
    ASSERT_GE(found, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(found)]->label, c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindSizeTest,
    testing::Values(FindCase{"NominalSize", "H-Beam", "HEA", "200", "190 x 200 x 6.5 x 10"},
                    FindCase{"Designation", "H-Beam", "HEA", "HEA 200", "190 x 200 x 6.5 x 10"},
                    FindCase{"DesignationInLowerCase", "H-Beam", "HEA", "hea 22", "210 x 220 x 7 x 11"},
                    FindCase{"NominalSizeBeforeALabelStartingWithIt", "H-Beam", "HEM", "200", "220 x 206 x 15 x 25"},
                    FindCase{"LabelPrefix", "H-Beam", "HEM", "200 x", "200 x 186 x 14.5 x 24"},
                    FindCase{"LabelWithoutDesignationMatch", "H-Beam", "HEA", "96", "96 x 100 x 5 x 8"},
                    FindCase{"SeriesWithTwoWords", "I-Beam", "IPEA", "IPE A 300", "297 x 150 x 6.1 x 9.2"},
                    FindCase{"AngleByItsLegs", "Angle", "Equal", "L 50x50x5", "50 x 50 x 5"},
                    FindCase{"SectionByDepthAndMass", "H-Beam", "UB", "UB 203x133x25", "203.2 x 133.2 x 5.7 x 7.8"}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
