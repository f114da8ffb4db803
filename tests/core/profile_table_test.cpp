/*
 * Checks the table of standard steel sections through its public queries: which shapes and
 * families exist, which sizes each family lists, and what each size weighs per metre.
 * Parameterised fixtures hold the expected families, counts and weights as literal cases, while
 * one test compares every row, in order, with a text fixture read from disk. The list, row and
 * lookup tests lean on one another: family lists joined in order must reproduce the rows, and the
 * lookup by shape and label must agree with the last row that carries that label. Labels are
 * treated throughout as exact text, where case, blanks and repeats count.
 */
#include "profiles/ProfileTable.h"

#include "tests/TestFiles.h"

#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace quillet {
namespace {

using test_support::Identifier;

// Returns every matching row, not just the first, because one family can show the same label
// twice, as "HP" does with "340 x 367 x 10 x 10". The pointers lead into the range that
// ProfileRows() hands out, so they stay usable only while that storage lives; a ProfileRows() that
// returned a fresh container would leave them dangling. An empty result means no match.
std::vector<const ProfileRow*> RowsOf(std::string_view shape, std::string_view family, std::string_view label)
{
    std::vector<const ProfileRow*> found;
    for (const ProfileRow& row : ProfileRows()) {
        // All three keys are needed: a label such as "301 x 300 x 8 x 11" stands under both "HD"
        // and "HEAA".
        if (row.shape == shape && row.family == family && row.label == label)
            found.push_back(&row);
    }
    return found;
}

// --- Families and captions ----------------------------------------------------------------------------------------

struct ShapeCase {
    std::string_view shape;
    // In the order the program lists them, which the comparison checks along with the names.
    std::vector<std::string_view> families;
    std::string_view caption;
};

// Carries no state of its own; it ties the two tests below to the same ShapeCase values, so each
// shape is run through both.
class ProfileShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ProfileShapeTest, HasItsFamilyListAndCaption)
{
    const ShapeCase& c = GetParam();
    EXPECT_TRUE(IsProfileShape(c.shape));
    const auto families = ProfileFamilies(c.shape);
    // Copied into a vector so that length, order and content are compared in one step. The order
    // matters beyond display: the rows of a shape are expected to follow it, family by family.
    EXPECT_EQ(std::vector<std::string_view>(families.begin(), families.end()), c.families);
    EXPECT_EQ(ProfileSizeCaption(c.shape), c.caption);
}

// "Free-Size" is the one entry that is offered as a family yet has no rows behind it, so the same
// flag turns both expectations round. A new family added to a case without sizes in the table
// fails here.
TEST_P(ProfileShapeTest, EveryFamilyButFreeSizeIsStandardAndHasSizes)
{
    const ShapeCase& c = GetParam();
    for (std::string_view family : c.families) {
        SCOPED_TRACE(family);
        const bool freeSize = family == "Free-Size";
        EXPECT_EQ(IsStandardFamily(c.shape, family), !freeSize);
        EXPECT_EQ(ProfileSizes(c.shape, family).empty(), freeSize);
    }
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so shapes such as
// "Tee Bar" and "H-Beam" go through Identifier first. The captions name three measures for angles
// and tees and four for the other shapes, matching the number of figures in their labels.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ProfileShapeTest,
    testing::Values(
        ShapeCase{"Angle", {"Equal", "Un-Equal", "Free-Size"}, "H x W x T(mm):"},
        ShapeCase{"Tee Bar", {"Standard", "Free-Size"}, "H x W x T(mm):"},
        ShapeCase{"U-Channel", {"UAP", "UJS", "UPE", "UPN", "Free-Size"}, "H x W x Ht x Wt (mm):"},
        ShapeCase{"H-Beam",
                  {"HD", "HEA", "HEAA", "HEB", "HEM", "HJS", "HP", "UB", "UC", "All types", "Free-Size"},
                  "H x W x Ht x Wt (mm):"},
        ShapeCase{"I-Beam", {"IJS", "IPE", "IPEA", "IPEAA", "IPESA", "IPN", "Free-Size"}, "H x W x Ht x Wt (mm):"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return Identifier(info.param.shape); });

TEST(ProfileTableTest, OtherShapesHaveNoFamiliesCaptionOrSizes)
{
    // Names are compared whole and case-sensitively; "C-Channel" is a free-dimension shape, not a profile.
    for (std::string_view shape : {"C-Channel", "Cube", "", "angle", "Angle ", "H-BEAM"}) {
        SCOPED_TRACE(shape);
        EXPECT_FALSE(IsProfileShape(shape));
        EXPECT_TRUE(ProfileFamilies(shape).empty());
        EXPECT_TRUE(ProfileSizeCaption(shape).empty());
        // "Equal" is a real family of "Angle", so a false answer here can only come from the
        // shape. That is what makes the near misses "angle" and "Angle " worth asking.
        EXPECT_FALSE(IsStandardFamily(shape, "Equal"));
        EXPECT_TRUE(ProfileSizes(shape, "Equal").empty());
    }
}

// A family counts only together with its own shape: "HEA" has sizes under "H-Beam" but none under
// "I-Beam". The family name is compared as strictly as the shape, so "all types" does not stand
// for "All types".
TEST(ProfileTableTest, AFamilyOfAnotherShapeOrAnUnknownFamilyIsNotStandard)
{
    EXPECT_FALSE(IsStandardFamily("I-Beam", "HEA"));
    EXPECT_TRUE(ProfileSizes("I-Beam", "HEA").empty());
    EXPECT_FALSE(IsStandardFamily("Tee Bar", "Equal"));
    EXPECT_FALSE(IsStandardFamily("H-Beam", "all types"));
    EXPECT_FALSE(IsStandardFamily("H-Beam", ""));
    // The shape and the family both exist here; the list is empty because free sizes have no rows.
    EXPECT_TRUE(ProfileSizes("H-Beam", "Free-Size").empty());
}

// --- Size lists ---------------------------------------------------------------------------------------------------

struct ListCase {
    std::string_view shape;
    std::string_view family;
    // Counts entries, not distinct labels: the 42 of "HP" include one label twice.
    std::size_t count;
    std::string_view first;
    std::string_view last;
};

class ProfileSizeListTest : public testing::TestWithParam<ListCase> {};

// The count is asserted before the ends are read, since front() and back() on an empty list are
// undefined. As each expected count is above zero, passing the assertion also proves that the list
// has ends to read.
TEST_P(ProfileSizeListTest, HasItsCountFirstAndLastSize)
{
    const ListCase& c = GetParam();
    const auto sizes = ProfileSizes(c.shape, c.family);
    ASSERT_EQ(sizes.size(), c.count);
    EXPECT_EQ(sizes.front(), c.first);
    EXPECT_EQ(sizes.back(), c.last);
}

// One case for each family that has sizes. The counts add up to the row totals per shape used
// further down, for example 83 + 40 = 123 for "Angle", so a size added to the table has to be
// entered in both places as well as in the text fixture.
INSTANTIATE_TEST_SUITE_P(
    Lists, ProfileSizeListTest,
    testing::Values(ListCase{"Angle", "Equal", 83, "20 x 20 x 2", "200 x 200 x 26"},
                    ListCase{"Angle", "Un-Equal", 40, "30 x 20 x 3", "200 x 100 x 14"},
                    ListCase{"Tee Bar", "Standard", 15, "20 x 20 x 3", "120 x 120 x 13"},
                    ListCase{"U-Channel", "UAP", 9, "80 x 45 x 5 x 8", "300 x 100 x 9.5 x 16"},
                    ListCase{"U-Channel", "UJS", 11, "40 x 20 x 4 x 4", "300 x 90 x 12 x 12"},
                    ListCase{"U-Channel", "UPE", 13, "50 x 32 x 4.4 x 4.4", "400 x 115 x 8 x 8"},
                    ListCase{"U-Channel", "UPN", 18, "30 x 15 x 4 x 4", "400 x 110 x 14 x 14"},
                    ListCase{"H-Beam", "HD", 40, "244 x 260 x 6.5 x 9.5", "569 x 454 x 78 x 125"},
                    ListCase{"H-Beam", "HEA", 24, "96 x 100 x 5 x 8", "990 x 300 x 16.5 x 31"},
                    ListCase{"H-Beam", "HEAA", 24, "91 x 100 x 4.2 x 5.5", "970 x 300 x 16 x 21"},
                    ListCase{"H-Beam", "HEB", 24, "100 x 100 x 6 x 10", "1000 x 300 x 19 x 36"},
                    ListCase{"H-Beam", "HEM", 24, "120 x 106 x 12 x 20", "1008 x 302 x 21 x 40"},
                    ListCase{"H-Beam", "HJS", 21, "100 x 100 x 6 x 8", "498 x 432 x 45 x 70"},
                    ListCase{"H-Beam", "HP", 42, "200 x 205 x 9 x 9", "372 x 402 x 26 x 26"},
                    ListCase{"H-Beam", "UB", 71, "127 x 76 x 4 x 7.6", "921 x 420.5 x 21.4 x 36.6"},
                    ListCase{"H-Beam", "UC", 31, "152.4 x 152.2 x 5.8 x 6.8", "474.6 x 424 x 46.6 x 77"},
                    ListCase{"H-Beam", "All types", 212, "1118 x 405 x 26 x 45", "106 x 103 x 7.11 x 8.8"},
                    ListCase{"I-Beam", "IJS", 36, "100 x 50 x 5 x 7", "900 x 300 x 16 x 28"},
                    ListCase{"I-Beam", "IPE", 18, "80 x 46 x 3.8 x 5.2", "600 x 220 x 12 x 19"},
                    ListCase{"I-Beam", "IPEA", 16, "117.6 x 64 x 3.8 x 5.1", "597 x 220 x 9.8 x 17.5"},
                    ListCase{"I-Beam", "IPEAA", 17, "78 x 46 x 3.2 x 4.2", "547 x 210 x 9 x 15.7"},
                    ListCase{"I-Beam", "IPESA", 7, "76.6 x 55 x 2.5 x 3.5", "199.3 x 105 x 4 x 4.5"},
                    ListCase{"I-Beam", "IPN", 20, "80 x 42 x 3.9 x 5.9", "550 x 200 x 19 x 30"}),
    [](const testing::TestParamInfo<ListCase>& info) {
        // Shape and family together make the name unique and show both in the test report.
        return Identifier(info.param.shape) + "_" + Identifier(info.param.family);
    });

// Every row against the reference list: shape|family|label|designation|kg/m|catalogue or estimate|standard or
// provisional designation.
TEST(ProfileTableTest, RowsMatchTheCatalogueFixture)
{
    const std::string path = test_support::TestDataPath("profile_labels.txt").string();
    // Opened in binary so that line ends arrive the same on each platform; a carriage return is
    // then removed by hand below.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "cannot open " << path;
    std::vector<std::vector<std::string>> expected;
    for (std::string line; std::getline(in, line);) {
        // Without this, a file with Windows line ends would leave the last field as "standard"
        // plus a carriage return, and the comparison of the designation's basis would fail on each
        // row.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> fields;
        // Splits at each bar and keeps empty fields, also at the end of the line, so a line with n
        // bars always gives n + 1 fields. An empty line gives one empty field and is then refused
        // by the count check.
        for (std::size_t start = 0;;) {
            const std::size_t bar = line.find('|', start);
            // For the last field bar is npos, and npos - start is still longer than what remains,
            // so substr stops at the end of the line. With "a|b" the first pass takes 1 character
            // from 0, giving "a", and the second starts at 2 and takes the rest, giving "b".
            fields.push_back(line.substr(start, bar - start));
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
        // The comparisons below index e[0] to e[6] without checking, so a line of any other length
        // ends the test here, with the line shown.
        ASSERT_EQ(fields.size(), 7u) << line;
        expected.push_back(std::move(fields));
    }

    const auto rows = ProfileRows();
    // Equal sizes are a precondition of the loop, which uses one index for both lists. Rows are
    // matched by position, so the fixture must keep the order of the table.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ProfileRow& row = rows[i];
        const std::vector<std::string>& e = expected[i];
        SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + std::string(row.label));
        // Asserted rather than expected: a row missing or inserted in the middle would shift all
        // later ones, and stopping at the first mismatch points to the place instead of reporting
        // hundreds of follow-on failures.
        ASSERT_EQ(std::string(row.shape) + "|" + std::string(row.family) + "|" + std::string(row.label),
                  e[0] + "|" + e[1] + "|" + e[2]);
        EXPECT_EQ(row.designation, e[3]);
        // Compared without tolerance: the decimal text must parse to the very number the row
        // holds, so a fixture value rounded from 30.73 to 30.7 fails.
        EXPECT_EQ(row.kgPerMetre, std::stod(e[4]));
        // Each basis has two spellings in the fixture. Whatever is not Estimate reads as
        // "catalogue", and on the next line whatever is not Provisional reads as "standard".
        EXPECT_EQ(row.weightBasis == WeightBasis::Estimate ? "estimate" : "catalogue", e[5]);
        EXPECT_EQ(row.nameBasis == NameBasis::Provisional ? "provisional" : "standard", e[6]);
    }
}

// Builds the labels of a shape in two ways, from the size lists joined in family order and from
// the rows filtered by shape, and requires the same sequence. This holds only while the rows of a
// shape are grouped by family in the order ProfileFamilies gives, with repeated labels kept in
// both.
TEST(ProfileTableTest, SizeListsTakenInFamilyOrderGiveTheRowsOfTheShape)
{
    struct ShapeCount {
        std::string_view shape;
        std::size_t rows;
    };
    std::size_t total = 0;
    for (const ShapeCount& c : {ShapeCount{"Angle", 123}, ShapeCount{"Tee Bar", 15}, ShapeCount{"U-Channel", 51},
                                ShapeCount{"H-Beam", 513}, ShapeCount{"I-Beam", 114}}) {
        SCOPED_TRACE(c.shape);
        std::vector<std::string_view> fromLists;
        for (std::string_view family : ProfileFamilies(c.shape)) {
            const auto sizes = ProfileSizes(c.shape, family);
            // "Free-Size" contributes an empty list, so it can be walked with the other families
            // without disturbing the sequence.
            fromLists.insert(fromLists.end(), sizes.begin(), sizes.end());
        }
        std::vector<std::string_view> fromRows;
        for (const ProfileRow& row : ProfileRows()) {
            if (row.shape == c.shape)
                fromRows.push_back(row.label);
        }
        EXPECT_EQ(fromRows.size(), c.rows);
        EXPECT_EQ(fromLists, fromRows);
        total += fromRows.size();
    }
    // Since the five shapes together account for all rows, no row can carry a shape name outside
    // them. The fixed total is 123 + 15 + 51 + 513 + 114 = 816.
    EXPECT_EQ(total, ProfileRows().size());
    EXPECT_EQ(total, 816u);
}

TEST(ProfileTableTest, LabelsThatLookAlikeStayDistinct)
{
    // The 16th IPEAA size carries two blanks after "200"; the 14th IPEA size has one.
    const auto ipeaa = ProfileSizes("I-Beam", "IPEAA");
    const auto ipea = ProfileSizes("I-Beam", "IPEA");
    ASSERT_EQ(ipeaa.size(), 17u);
    ASSERT_EQ(ipea.size(), 16u);
    // The extra blank is what separates the two sizes for the lookup: this label finds 79.36 kg/m
    // and the one with a single blank 79.4, so tidying the blanks would merge them.
    EXPECT_EQ(ipeaa[15], "497 x 200  x 8.4 x 14.5");
    EXPECT_EQ(ipea[13], "497 x 200 x 8.4 x 14.5");

    // "HP" shows the same size twice, as its 26th and 31st entries.
    const auto hp = ProfileSizes("H-Beam", "HP");
    ASSERT_EQ(hp.size(), 42u);
    EXPECT_EQ(hp[25], "340 x 367 x 10 x 10");
    EXPECT_EQ(hp[30], "340 x 367 x 10 x 10");
    // The two positions above show where the repeat stands; the count shows that there is no
    // third.
    EXPECT_EQ(std::count(hp.begin(), hp.end(), "340 x 367 x 10 x 10"), 2);
}

// --- Unit weights of individual rows -----------------------------------------------------------------------------

struct RowWeightCase {
    // Used unchanged as the test's name, so it must consist of letters, digits or underscores and
    // be unique within its suite.
    std::string_view name;
    std::string_view shape;
    std::string_view family;
    std::string_view label;
    double kgPerMetre;
};

// Reaches a row by its family as well, and so can check the weights that the lookup by shape and
// label hides behind a later row.
class ProfileRowWeightTest : public testing::TestWithParam<RowWeightCase> {};

TEST_P(ProfileRowWeightTest, RowCarriesItsWeight)
{
    const RowWeightCase& c = GetParam();
    const auto rows = RowsOf(c.shape, c.family, c.label);
    // Without this a mistyped label would find nothing, the loop would not run and the case would
    // pass unchecked.
    ASSERT_FALSE(rows.empty());
    // Where a family repeats a label, each of its rows must carry the expected weight;
    // "HpBothRows340" thus checks two rows at 84.3.
    for (const ProfileRow* row : rows)
        EXPECT_DOUBLE_EQ(row->kgPerMetre, c.kgPerMetre);
}

// The labels are the same ends as in the size lists above. "HdLast" expects 1087.8 while the "All
// types" row of that label carries 1088, so the two must not be made equal.
INSTANTIATE_TEST_SUITE_P(
    FirstAndLastSizes, ProfileRowWeightTest,
    testing::Values(RowWeightCase{"AngleEqualFirst", "Angle", "Equal", "20 x 20 x 2", 0.6},
                    RowWeightCase{"AngleEqualLast", "Angle", "Equal", "200 x 200 x 26", 76.6},
                    RowWeightCase{"AngleUnEqualFirst", "Angle", "Un-Equal", "30 x 20 x 3", 1.11},
                    RowWeightCase{"AngleUnEqualLast", "Angle", "Un-Equal", "200 x 100 x 14", 31.6},
                    RowWeightCase{"TeeBarFirst", "Tee Bar", "Standard", "20 x 20 x 3", 0.88},
                    RowWeightCase{"TeeBarLast", "Tee Bar", "Standard", "120 x 120 x 13", 23.2},
                    RowWeightCase{"UapFirst", "U-Channel", "UAP", "80 x 45 x 5 x 8", 8.38},
                    RowWeightCase{"UapLast", "U-Channel", "UAP", "300 x 100 x 9.5 x 16", 46},
                    RowWeightCase{"UjsFirst", "U-Channel", "UJS", "40 x 20 x 4 x 4", 2.53},
                    RowWeightCase{"UjsLast", "U-Channel", "UJS", "300 x 90 x 12 x 12", 48.6},
                    RowWeightCase{"UpeFirst", "U-Channel", "UPE", "50 x 32 x 4.4 x 4.4", 4.84},
                    RowWeightCase{"UpeLast", "U-Channel", "UPE", "400 x 115 x 8 x 8", 48.3},
                    RowWeightCase{"UpnFirst", "U-Channel", "UPN", "30 x 15 x 4 x 4", 1.74},
                    RowWeightCase{"UpnLast", "U-Channel", "UPN", "400 x 110 x 14 x 14", 71.8},
                    RowWeightCase{"HdFirst", "H-Beam", "HD", "244 x 260 x 6.5 x 9.5", 54.1},
                    RowWeightCase{"HdLast", "H-Beam", "HD", "569 x 454 x 78 x 125", 1087.8},
                    RowWeightCase{"HeaFirst", "H-Beam", "HEA", "96 x 100 x 5 x 8", 16.7},
                    RowWeightCase{"HeaLast", "H-Beam", "HEA", "990 x 300 x 16.5 x 31", 272},
                    RowWeightCase{"HeaaFirst", "H-Beam", "HEAA", "91 x 100 x 4.2 x 5.5", 12.2},
                    RowWeightCase{"HeaaLast", "H-Beam", "HEAA", "970 x 300 x 16 x 21", 222},
                    RowWeightCase{"HebFirst", "H-Beam", "HEB", "100 x 100 x 6 x 10", 20.4},
                    RowWeightCase{"HebLast", "H-Beam", "HEB", "1000 x 300 x 19 x 36", 314},
                    RowWeightCase{"HemFirst", "H-Beam", "HEM", "120 x 106 x 12 x 20", 41.8},
                    RowWeightCase{"HemLast", "H-Beam", "HEM", "1008 x 302 x 21 x 40", 349},
                    RowWeightCase{"HjsFirst", "H-Beam", "HJS", "100 x 100 x 6 x 8", 17.2},
                    RowWeightCase{"HjsLast", "H-Beam", "HJS", "498 x 432 x 45 x 70", 605},
                    RowWeightCase{"HpFirst", "H-Beam", "HP", "200 x 205 x 9 x 9", 42.5},
                    RowWeightCase{"HpLast", "H-Beam", "HP", "372 x 402 x 26 x 26", 230.9},
                    RowWeightCase{"UbFirst", "H-Beam", "UB", "127 x 76 x 4 x 7.6", 13},
                    RowWeightCase{"UbLast", "H-Beam", "UB", "921 x 420.5 x 21.4 x 36.6", 388},
                    RowWeightCase{"UcFirst", "H-Beam", "UC", "152.4 x 152.2 x 5.8 x 6.8", 23},
                    RowWeightCase{"UcLast", "H-Beam", "UC", "474.6 x 424 x 46.6 x 77", 633.9},
                    RowWeightCase{"AllTypesFirst", "H-Beam", "All types", "1118 x 405 x 26 x 45", 499},
                    RowWeightCase{"AllTypesLast", "H-Beam", "All types", "106 x 103 x 7.11 x 8.8", 19},
                    RowWeightCase{"IjsFirst", "I-Beam", "IJS", "100 x 50 x 5 x 7", 9.3},
                    RowWeightCase{"IjsLast", "I-Beam", "IJS", "900 x 300 x 16 x 28", 243},
                    RowWeightCase{"IpeFirst", "I-Beam", "IPE", "80 x 46 x 3.8 x 5.2", 6},
                    RowWeightCase{"IpeLast", "I-Beam", "IPE", "600 x 220 x 12 x 19", 122},
                    RowWeightCase{"IpeaFirst", "I-Beam", "IPEA", "117.6 x 64 x 3.8 x 5.1", 8.66},
                    RowWeightCase{"IpeaLast", "I-Beam", "IPEA", "597 x 220 x 9.8 x 17.5", 108},
                    RowWeightCase{"IpeaaFirst", "I-Beam", "IPEAA", "78 x 46 x 3.2 x 4.2", 4.95},
                    RowWeightCase{"IpeaaLast", "I-Beam", "IPEAA", "547 x 210 x 9 x 15.7", 92.07},
                    RowWeightCase{"IpesaFirst", "I-Beam", "IPESA", "76.6 x 55 x 2.5 x 3.5", 4.63},
                    RowWeightCase{"IpesaLast", "I-Beam", "IPESA", "199.3 x 105 x 4 x 4.5", 14.36},
                    RowWeightCase{"IpnFirst", "I-Beam", "IPN", "80 x 42 x 3.9 x 5.9", 5.95},
                    RowWeightCase{"IpnLast", "I-Beam", "IPN", "550 x 200 x 19 x 30", 166}),
    [](const testing::TestParamInfo<RowWeightCase>& info) { return std::string(info.param.name); });

// Both rows of a label that stands twice, with their own values (the lookup sees only the last one).
INSTANTIATE_TEST_SUITE_P(
    RepeatedSizes, ProfileRowWeightTest,
    testing::Values(RowWeightCase{"Heaa244", "H-Beam", "HEAA", "244 x 260 x 6.5 x 9.5", 54.1},
                    RowWeightCase{"Hd301", "H-Beam", "HD", "301 x 300 x 8 x 11", 74.2},
                    RowWeightCase{"Heaa301", "H-Beam", "HEAA", "301 x 300 x 8 x 11", 74.2},
                    RowWeightCase{"Hd359", "H-Beam", "HD", "359 x 309 x 21 x 40", 245},
                    RowWeightCase{"Hem359", "H-Beam", "HEM", "359 x 309 x 21 x 40", 245},
                    RowWeightCase{"AllTypes569", "H-Beam", "All types", "569 x 454 x 78 x 125", 1088},
                    RowWeightCase{"AllTypes990", "H-Beam", "All types", "990 x 300 x 16.5 x 31", 272},
                    RowWeightCase{"AllTypes1000", "H-Beam", "All types", "1000 x 300 x 19 x 36", 314},
                    RowWeightCase{"AllTypes1008", "H-Beam", "All types", "1008 x 302 x 21 x 40", 349},
                    RowWeightCase{"HpBothRows340", "H-Beam", "HP", "340 x 367 x 10 x 10", 84.3},
                    RowWeightCase{"Ijs120", "I-Beam", "IJS", "120 x 64 x 4.4 x 6.3", 10.4},
                    RowWeightCase{"Ipe120", "I-Beam", "IPE", "120 x 64 x 4.4 x 6.3", 10.4},
                    RowWeightCase{"Ijs140", "I-Beam", "IJS", "140 x 73 x 4.7 x 6.9", 12.9},
                    RowWeightCase{"Ipe140", "I-Beam", "IPE", "140 x 73 x 4.7 x 6.9", 12.9},
                    RowWeightCase{"Ipea267", "I-Beam", "IPEA", "267 x 135 x 5.5 x 8.7", 30.7},
                    RowWeightCase{"Ipeaa267", "I-Beam", "IPEAA", "267 x 135 x 5.5 x 8.7", 30.73},
                    RowWeightCase{"Ipea297", "I-Beam", "IPEA", "297 x 150 x 6.1 x 9.2", 36.5},
                    RowWeightCase{"Ipeaa297", "I-Beam", "IPEAA", "297 x 150 x 6.1 x 9.2", 36.52},
                    RowWeightCase{"Ipea327", "I-Beam", "IPEA", "327 x 160 x 6.5 x 10", 43},
                    RowWeightCase{"Ipeaa327", "I-Beam", "IPEAA", "327 x 160 x 6.5 x 10", 42.96},
                    RowWeightCase{"Ipea357", "I-Beam", "IPEA", "357.6 x 170 x 6.6 x 11.5", 50.2},
                    RowWeightCase{"Ipeaa357", "I-Beam", "IPEAA", "357.6 x 170 x 6.6 x 11.5", 50.21},
                    RowWeightCase{"Ipea397", "I-Beam", "IPEA", "397 x 180 x 7 x 12", 57.4},
                    RowWeightCase{"Ipeaa397", "I-Beam", "IPEAA", "397 x 180 x 7 x 12", 57.38},
                    RowWeightCase{"Ipea447", "I-Beam", "IPEA", "447 x 190 x 7.6 x 13.1", 67.2},
                    RowWeightCase{"Ipeaa447", "I-Beam", "IPEAA", "447 x 190 x 7.6 x 13.1", 67.15},
                    RowWeightCase{"Ipea547", "I-Beam", "IPEA", "547 x 210 x 9 x 15.7", 92.1}),
    [](const testing::TestParamInfo<RowWeightCase>& info) { return std::string(info.param.name); });

// --- Unit-weight lookup --------------------------------------------------------------------------------------------

struct LookupCase {
    std::string_view name;
    std::string_view shape;
    // There is no family beside it: the lookup takes only shape and label, which is why a label
    // found in two families needs a rule for which row wins.
    std::string_view label;
    // Zero stands for no match.
    double kgPerMetre;
};

class ProfileUnitWeightTest : public testing::TestWithParam<LookupCase> {};

// When several rows of a shape share a label, the later one in table order decides. "267 x 135 x
// 5.5 x 8.7" stands under "IPEA" with 30.7 and under "IPEAA" with 30.73; "IPEAA" comes later, so
// the answer is 30.73. Reordering families or rows can therefore change the weights returned.
TEST_P(ProfileUnitWeightTest, ReturnsTheWeightOfTheLastMatchingRow)
{
    const LookupCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ProfileUnitWeight(c.shape, c.label), c.kgPerMetre);
}

// Only the cases whose rows differ, those with "Takes" in their name, tell the last row from the
// first. In the others, such as "Hd301" with 74.2 in both families, either row would give the same
// answer.
INSTANTIATE_TEST_SUITE_P(RepeatedSizes, ProfileUnitWeightTest,
                         testing::Values(LookupCase{"Hd244", "H-Beam", "244 x 260 x 6.5 x 9.5", 54.1},
                                         LookupCase{"Hd301", "H-Beam", "301 x 300 x 8 x 11", 74.2},
                                         LookupCase{"Hd359", "H-Beam", "359 x 309 x 21 x 40", 245},
                                         LookupCase{"Hd569TakesAllTypesRow", "H-Beam", "569 x 454 x 78 x 125", 1088},
                                         LookupCase{"Hea990", "H-Beam", "990 x 300 x 16.5 x 31", 272},
                                         LookupCase{"Heb1000", "H-Beam", "1000 x 300 x 19 x 36", 314},
                                         LookupCase{"Hem1008", "H-Beam", "1008 x 302 x 21 x 40", 349},
                                         LookupCase{"Hp340", "H-Beam", "340 x 367 x 10 x 10", 84.3},
                                         LookupCase{"Ijs120", "I-Beam", "120 x 64 x 4.4 x 6.3", 10.4},
                                         LookupCase{"Ijs140", "I-Beam", "140 x 73 x 4.7 x 6.9", 12.9},
                                         LookupCase{"Ipea267TakesIpeaaRow", "I-Beam", "267 x 135 x 5.5 x 8.7", 30.73},
                                         LookupCase{"Ipea297TakesIpeaaRow", "I-Beam", "297 x 150 x 6.1 x 9.2", 36.52},
                                         LookupCase{"Ipea327TakesIpeaaRow", "I-Beam", "327 x 160 x 6.5 x 10", 42.96},
                                         LookupCase{"Ipea357TakesIpeaaRow", "I-Beam", "357.6 x 170 x 6.6 x 11.5",
                                                    50.21},
                                         LookupCase{"Ipea397TakesIpeaaRow", "I-Beam", "397 x 180 x 7 x 12", 57.38},
                                         LookupCase{"Ipea447TakesIpeaaRow", "I-Beam", "447 x 190 x 7.6 x 13.1", 67.15},
                                         LookupCase{"Ipea547TakesIpeaaRow", "I-Beam", "547 x 210 x 9 x 15.7", 92.07}),
                         [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// Covers both ends of the weight range and the pair of labels that differ by a single blank.
INSTANTIATE_TEST_SUITE_P(SingleSizes, ProfileUnitWeightTest,
                         testing::Values(LookupCase{"Lightest", "Angle", "20 x 20 x 2", 0.6},
                                         LookupCase{"Heaviest", "H-Beam", "1066 x 457 x 60.5 x 109", 1189},
                                         LookupCase{"AllTypes661", "H-Beam", "661 x 333 x 24.4 x 439", 340},
                                         LookupCase{"AllTypes269", "H-Beam", "269 x 259 x 13.46 x 32.1", 115},
                                         LookupCase{"AllTypes309IsAW310x28", "H-Beam", "309 x 102 x 5.97 x 8.9", 28.3},
                                         LookupCase{"Ipn220", "I-Beam", "220 x 98 x 8.1 x 5.2", 31.1},
                                         LookupCase{"Ipea497SingleBlank", "I-Beam", "497 x 200 x 8.4 x 14.5", 79.4},
                                         LookupCase{"Ipeaa497DoubleBlank", "I-Beam", "497 x 200  x 8.4 x 14.5", 79.36},
                                         LookupCase{"TeeBarFirst", "Tee Bar", "20 x 20 x 3", 0.88},
                                         LookupCase{"UpnFirst", "U-Channel", "30 x 15 x 4 x 4", 1.74}),
                         [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// Each label or shape here is close to a valid one, and none may match: the lookup neither trims
// blanks nor folds case, and does not fall back to another shape. Zero cannot be mistaken for a
// real weight, because the next test requires each row to weigh more than that.
INSTANTIATE_TEST_SUITE_P(NoMatch, ProfileUnitWeightTest,
                         testing::Values(LookupCase{"LabelOfAnotherShape", "H-Beam", "497 x 200 x 8.4 x 14.5", 0},
                                         LookupCase{"AngleLabelUnderTeeBar", "Tee Bar", "20 x 20 x 2", 0},
                                         LookupCase{"NotAProfileShape", "C-Channel", "20 x 20 x 2", 0},
                                         LookupCase{"ShapeInOtherCase", "angle", "20 x 20 x 2", 0},
                                         LookupCase{"TrailingBlank", "Angle", "20 x 20 x 2 ", 0},
                                         LookupCase{"UpperCaseX", "Angle", "20 X 20 X 2", 0},
                                         LookupCase{"EmptyLabel", "Angle", "", 0},
                                         LookupCase{"FreeSizeIsNoLabel", "Angle", "Free-Size", 0}),
                         [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(ProfileTableTest, UnitWeightsArePositiveWithAtMostTwoDecimals)
{
    for (const ProfileRow& row : ProfileRows()) {
        SCOPED_TRACE(std::string(row.shape) + " " + std::string(row.family) + " " + std::string(row.label));
        EXPECT_GT(row.kgPerMetre, 0.0);
        // A value with two decimals becomes a whole number apart from binary rounding, hence the
        // small tolerance. 30.73 gives 3073 to within it, while 30.735 would give 3073.5 and miss
        // by half a unit.
        const double hundredths = row.kgPerMetre * 100.0;
        EXPECT_NEAR(hundredths, std::round(hundredths), 1e-6);
    }
}

TEST(ProfileTableTest, UnitWeightsRangeFromTheSmallestAngleToTheHeaviestBeam)
{
    const auto rows = ProfileRows();
    // On ties minmax_element gives the first smallest and the last largest element, so a second
    // row at either extreme could change the label found. Both iterators point into rows, which
    // has to outlive them and must not be empty when they are read.
    const auto [lightest, heaviest] = std::minmax_element(
        rows.begin(), rows.end(), [](const ProfileRow& a, const ProfileRow& b) { return a.kgPerMetre < b.kgPerMetre; });
    EXPECT_EQ(lightest->label, "20 x 20 x 2");
    EXPECT_DOUBLE_EQ(lightest->kgPerMetre, 0.6);
    EXPECT_EQ(heaviest->label, "1066 x 457 x 60.5 x 109");
    EXPECT_DOUBLE_EQ(heaviest->kgPerMetre, 1189);
}

}  // namespace
}  // namespace quillet
