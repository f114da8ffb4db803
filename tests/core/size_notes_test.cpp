/*
 * Checks how a row of the profile table is written as a one-line note, and how text leads back to
 * a row. Notes are compared with fixed strings for chosen rows, then for the rows of ProfileRows()
 * with figures rebuilt from the weight lookup and the surface calculation. The way back is tested
 * twice: BestMatch searches the names of a family's rows and accepts text that is only begun,
 * while MatchSize takes whole names and reports one size, none or several. The cases pick their
 * rows through ProfileFamilyRows and identify a size by its label.
 */
#include "common/TextSearch.h"
#include "profiles/ProfileTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillet {
namespace {

// Takes the first row of the family with exactly this label, blanks included. The reference is to
// the row the list points at, not to the temporary list, so it stays usable after the loop.
const ProfileRow& Row(std::string_view shape, std::string_view family, std::string_view label)
{
    for (const ProfileRow* row : ProfileFamilyRows(shape, family))
        if (row->label == label)
            return *row;
    // Not FAIL(), which returns without a value and so does not compile in a function that returns
    // one. The failure is recorded and the caller goes on with the empty row.
    ADD_FAILURE() << "no row " << label;
    // Static because a reference to it is returned; a local row would be gone by the time SizeNote
    // reads it.
    static const ProfileRow none{};
    return none;
}

struct NoteCase {
    // Becomes the end of the test's name through the generator passed to the instantiation, so it
    // must be unique among the cases and hold only letters, digits and underscores.
    const char* name;
    std::string_view shape, family, label;
    std::string note;
};

class SizeNoteTest : public testing::TestWithParam<NoteCase> {};

TEST_P(SizeNoteTest, ShowsDesignationAndTheWeightAndSurfaceTheCalculationUses)
{
    const NoteCase& c = GetParam();
    EXPECT_EQ(SizeNote(Row(c.shape, c.family, c.label)), c.note);
}

// The marks are set separately: "?" follows the designation, "≈" stands before the one figure it
// belongs to. IPESA 80 has a plain weight beside an estimated surface, while the equal angle has
// both figures estimated. The designation stays that of the row asked for even when the weight
// comes from another, hence HD 400 x 1086 with 1088 kg/m.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeNoteTest,
    testing::Values(NoteCase{"Catalogue", "H-Beam", "HEA", "190 x 200 x 6.5 x 10",
                             "HEA 200 \u00b7 42.3 kg/m \u00b7 1.14 m\u00b2/m"},
                    NoteCase{"WholeNumber", "H-Beam", "All types", "1118 x 405 x 26 x 45",
                             "W 1100x499 \u00b7 499 kg/m \u00b7 3.75 m\u00b2/m"},
                    NoteCase{"Estimate", "Angle", "Equal", "20 x 20 x 2.5",
                             "L 20x20x2.5 \u00b7 \u22480.75 kg/m \u00b7 \u22480.080 m\u00b2/m"},
                    NoteCase{"ProvisionalName", "I-Beam", "IPESA", "76.6 x 55 x 2.5 x 3.5",
                             "IPESA 80? \u00b7 4.63 kg/m \u00b7 \u22480.368 m\u00b2/m"},
                    NoteCase{"ProvisionalNameAndEstimate", "Tee Bar", "Standard", "30 x 35 x 4",
                             "T 30x35x4? \u00b7 \u22481.93 kg/m \u00b7 \u22480.130 m\u00b2/m"},
                    // A label that stands in two families weighs what its last row says, and so does its note; its
                    // surface too comes from that row, whose radii may be another table's (20 mm here, 15 mm as HD).
                    NoteCase{"LabelOfALaterRow", "I-Beam", "IPEA", "267 x 135 x 5.5 x 8.7",
                             "IPE A 270 \u00b7 30.73 kg/m \u00b7 1.04 m\u00b2/m"},
                    NoteCase{"LabelOfALaterFamily", "H-Beam", "HD", "569 x 454 x 78 x 125",
                             "HD 400 x 1086 \u00b7 1088 kg/m \u00b7 2.76 m\u00b2/m"}),
    [](const testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

TEST(SizeNoteTest, EveryNoteAgreesWithTheLookup)
{
    for (const ProfileRow& row : ProfileRows()) {
        const std::string note = SizeNote(row);
        SCOPED_TRACE(note);
        EXPECT_FALSE(row.designation.empty());
        // rfind with start position 0 can match at the very beginning only, so a result of 0 means
        // "starts with".
        EXPECT_EQ(note.rfind(row.designation, 0), 0u);
        // What a search shows of the size is the note without its surface.
        EXPECT_EQ(note.rfind(SizeWeightNote(row) + " \u00b7 ", 0), 0u);
        // Looked up by shape and label without the family, so this may be a different row from the
        // one in the loop. The surface and its "≈" must follow this row, not the loop's.
        const ProfileRow* weighing = WeighingRow(row.shape, row.label);
        ASSERT_NE(weighing, nullptr);
        const std::string figures = FormatUnitWeight(ProfileUnitWeight(row.shape, row.label)) + " kg/m \u00b7 " +
                                    (weighing->outlineBasis == OutlineBasis::Sharp ? "\u2248" : "") +
                                    FormatSurfacePerMetre(SurfacePerMetre(*weighing)) + " m\u00b2/m";
        // Without this check a note shorter than the figures would make the subtraction below wrap
        // around, and substr would throw instead of reporting the note.
        ASSERT_GE(note.size(), figures.size());
        EXPECT_EQ(note.substr(note.size() - figures.size()), figures);
    }
}

TEST(FormatSurfacePerMetreTest, WritesThreeFigures)
{
    EXPECT_EQ(FormatSurfacePerMetre(0.0768), "0.077");
    EXPECT_EQ(FormatSurfacePerMetre(0.30264), "0.303");
    EXPECT_EQ(FormatSurfacePerMetre(1.1357), "1.14");
    EXPECT_EQ(FormatSurfacePerMetre(2), "2.00");
}

// Unlike the surface, a weight is neither padded nor cut to a fixed number of figures: 92.07 keeps
// both decimals and 1189.0 loses its point.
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
    // One entry per row in the same order, because BestMatch answers with an index into entries
    // that is then used on rows.
    for (const ProfileRow* row : rows)
        entries.push_back(SizeSearchNames(*row));
    const int found = BestMatch(c.typed, entries);
    // Must stop the test here: a negative index cast to size_t would read far outside rows.
    ASSERT_GE(found, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(found)]->label, c.label);
}

// The two HEM cases belong together. "200" must find the size whose designation without its series
// is 200, label 220 x 206 x 15 x 25, although another label begins with 200; typing on to "200 x"
// rules that designation out and leaves the label 200 x 186 x 14.5 x 24.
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
                    FindCase{"SectionByDepthAndMass", "H-Beam", "UB", "UB 203x133x25", "203.2 x 133.2 x 5.7 x 7.8"},
                    // As catalogues print them: blanks, case and "×" do not count.
                    FindCase{"DesignationWithBlanks", "H-Beam", "All types", "W 310 x 28.3", "309 x 102 x 5.97 x 8.9"},
                    FindCase{"DesignationWithoutBlanks", "H-Beam", "All types", "W310x28.3", "309 x 102 x 5.97 x 8.9"},
                    FindCase{"DesignationWithTimesSign", "H-Beam", "All types", "w 310 \u00d7 28.3",
                             "309 x 102 x 5.97 x 8.9"},
                    FindCase{"AngleWithBlanks", "Angle", "Equal", "L 50 x 50 x 5", "50 x 50 x 5"},
                    FindCase{"AngleWithoutBlanks", "Angle", "Equal", "L50x50x5", "50 x 50 x 5"},
                    FindCase{"LabelWithoutBlanks", "I-Beam", "IPEAA", "497x200x8.4x14.5", "497 x 200  x 8.4 x 14.5"}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

// The rule the item-list reader finds a written size by: a whole label or designation, blanks, case and "×" aside.
struct MatchCase {
    const char* name;
    std::string_view shape, family, text;
    SizeMatchKind kind;
    // Compared in order as well as content. One label for a single size, the competing labels for
    // an ambiguous text, empty when nothing matches.
    std::vector<std::string_view> labels;
};

class MatchSizeTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchSizeTest, NamesTheSizesOfTheText)
{
    const MatchCase& c = GetParam();
    const std::vector<const ProfileRow*> rows = ProfileFamilyRows(c.shape, c.family);
    const SizeMatch match = MatchSize(rows, c.text);
    EXPECT_EQ(match.kind, c.kind);
    EXPECT_EQ(match.labels, c.labels);
    // Needs at least one label in each kOne case, since front() of an empty list is undefined.
    if (c.kind == SizeMatchKind::One) {
        // The first row of the size.
        const auto first =
            std::find_if(rows.begin(), rows.end(), [&](const ProfileRow* r) { return r->label == c.labels.front(); });
        ASSERT_NE(first, rows.end());
        // Compares addresses, so a later row with the same label fails even if its contents are
        // equal.
        EXPECT_EQ(match.row, *first);
    } else {
        // Several sizes give no row at all, not the first of them; the caller has only the labels
        // to tell them apart.
        EXPECT_EQ(match.row, nullptr);
    }
}

constexpr auto kOne = SizeMatchKind::One;
constexpr auto kNone = SizeMatchKind::None;
constexpr auto kAmbiguous = SizeMatchKind::Ambiguous;

// Ambiguity is counted in distinct labels, not rows: HP 360x84.3 stands in two rows with one label
// and is One, while HP 360 x 152 has the depths 356.4 and 356 and is Ambiguous. The None cases
// mark the difference from the search above: "200" finds HEA 200 there but names nothing here, and
// "W 310x28" is merely the start of W 310x28.3. A lone blank is empty once blanks are dropped and
// must not match either.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchSizeTest,
    testing::Values(
        MatchCase{"Designation", "H-Beam", "HEA", "HEA 200", kOne, {"190 x 200 x 6.5 x 10"}},
        MatchCase{"DesignationWithoutBlanks", "H-Beam", "HEA", "HEA200", kOne, {"190 x 200 x 6.5 x 10"}},
        MatchCase{"DesignationInOtherCase", "H-Beam", "HEA", "hea 200", kOne, {"190 x 200 x 6.5 x 10"}},
        MatchCase{
            "DesignationWithBlanksAroundX", "H-Beam", "All types", "W 310 x 28.3", kOne, {"309 x 102 x 5.97 x 8.9"}},
        MatchCase{
            "DesignationWithTimesSign", "H-Beam", "All types", "W 310\u00d728.3", kOne, {"309 x 102 x 5.97 x 8.9"}},
        MatchCase{"AngleDesignation", "Angle", "Equal", "L50X50X5", kOne, {"50 x 50 x 5"}},
        MatchCase{"Label", "Angle", "Equal", "50 x 50 x 5", kOne, {"50 x 50 x 5"}},
        MatchCase{"LabelWithoutBlanks", "Angle", "Equal", "50x50x5", kOne, {"50 x 50 x 5"}},
        MatchCase{
            "LabelWithDoubledBlank", "I-Beam", "IPEAA", "497 x 200 x 8.4 x 14.5", kOne, {"497 x 200  x 8.4 x 14.5"}},
        // One label in two rows is one size.
        MatchCase{"LabelListedTwice", "H-Beam", "HP", "HP 360x84.3", kOne, {"340 x 367 x 10 x 10"}},
        MatchCase{"TwoSectionsOfOneDesignation",
                  "H-Beam",
                  "HP",
                  "HP 360 x 152",
                  kAmbiguous,
                  {"356.4 x 376 x 17.8 x 17.9", "356 x 376 x 17.8 x 17.9"}},
        // Only whole names: no prefix, no nominal size alone, nothing of another family.
        MatchCase{"DesignationBegun", "H-Beam", "All types", "W 310x28", kNone, {}},
        MatchCase{"NominalSizeAlone", "H-Beam", "HEA", "200", kNone, {}},
        MatchCase{"OtherFamily", "H-Beam", "HEB", "HEA 200", kNone, {}},
        MatchCase{"Unknown", "Angle", "Equal", "L 50x50x9", kNone, {}},
        MatchCase{"Empty", "Angle", "Equal", " ", kNone, {}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
