/*
 * Pins the shape catalogue, a table that gives a shape its index, name, picture, heading, panel
 * kind, input rows and volume formula. Whole-table tests loop over Shapes() and check rules that
 * hold across rows, sets of indexes pin the flags, and sample tables pin exact texts. ShapeAt
 * finds a row by index and FindShape by exact name; both must return the address of the row inside
 * the table and null when nothing fits. The last tests compare the decimal constants found in the
 * formulas with the table of values they round.
 */
#include "shapes/ShapeCatalogue.h"

#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// The case tables are laid out by hand, one case per row with its parts in columns, and kept from the formatter.

namespace quillet {
namespace {

using test_support::Identifier;

// The places of the shapes the picker has always had, up to its last, the trapezoidal tank, are pinned: users find
// them there and the manual numbers them. A shape added after it is its own row's business.
std::set<int> IndexesWhere(bool (*predicate)(const ShapeInfo&))
{
    // This lookup sets the upper bound of the pinned range, so the helper depends on FindShape and
    // on the tank keeping its name.
    const ShapeInfo* last = FindShape("Tank_Trapezoidal");
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and do not
    // compile in a function that returns one. The test goes on after a failure, hence the null
    // check in the loop, which then leaves the result empty.
    EXPECT_NE(last, nullptr);
    std::set<int> found;
    for (const ShapeInfo& shape : Shapes()) {
        // The bound is inclusive. The tank has index 61, so rows 0 to 61 are tried, while a row at
        // 62 or later stays out of the result whatever its flags and cannot upset the pinned sets.
        if (last && shape.index <= last->index && predicate(shape))
            found.insert(shape.index);
    }
    return found;
}

// Both ends belong to the range: Range(1, 4) is {1, 2, 3, 4}. With first greater than last the
// loop does not run and the set is empty.
std::set<int> Range(int first, int last)
{
    std::set<int> indexes;
    for (int i = first; i <= last; ++i)
        indexes.insert(i);
    return indexes;
}

// The first set is taken by value and becomes the result, so the caller's own set is unchanged. An
// index found in both sets appears once.
std::set<int> Union(std::set<int> a, const std::set<int>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// --- The rows as a whole ------------------------------------------------------------------------------------------

TEST(ShapeCatalogue, RowsAreIndexedByPosition)
{
    const auto shapes = Shapes();
    const int count = static_cast<int>(shapes.size());
    for (int i = 0; i < count; ++i) {
        // The stored index has to be kept equal to the position by hand or by construction: a row
        // inserted in the middle shifts the ones after it, and this check fails for a row that was
        // not renumbered.
        EXPECT_EQ(shapes[i].index, i);
        // Compares addresses, so an equal copy of the row would not do.
        EXPECT_EQ(ShapeAt(i), &shapes[i]);
    }
    // The two nearest indexes outside the table, one below the first row and one past the last,
    // must give null and not a neighbouring row.
    EXPECT_EQ(ShapeAt(-1), nullptr);
    EXPECT_EQ(ShapeAt(count), nullptr);
}

TEST(ShapeCatalogue, NamesAreUniqueAndThumbnailsFollowTheirPictures)
{
    std::set<std::string_view> names;
    for (const ShapeInfo& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        // insert() reports false in second when the name is already there. Uniqueness matters
        // because FindShape can return just one row for a name.
        EXPECT_TRUE(names.insert(shape.name).second);
        // The thumbnail's name is derived from the picture's: "_CUBE" requires "_CUBE_2". Shapes
        // that share a picture therefore share the thumbnail as well.
        EXPECT_EQ(std::string(shape.thumbnail), std::string(shape.picture) + "_2");
        // Asserted because back() on an empty text is undefined. The colon is part of the stored
        // heading, as in "CUBE:".
        ASSERT_FALSE(shape.heading.empty());
        EXPECT_EQ(shape.heading.back(), ':');
    }
}

// Wires are drawn as bars, sheets as plates and the bore of an elbow as the elbow; every other shape has a drawing
// of its own.
TEST(ShapeCatalogue, ShapesShareADrawingOnlyWithTheirTwins)
{
    // Turns the table round, from picture to the names that use it. A group of two or more names
    // is a shared drawing; a group of one is dropped below.
    std::map<std::string_view, std::set<std::string_view>> drawn;
    for (const ShapeInfo& shape : Shapes())
        drawn[shape.picture].insert(shape.name);
    // A set of name groups without the pictures, so the comparison does not depend on the order of
    // rows or on what a drawing is called. A new shape that borrows a drawing changes a group and
    // fails the test until the list of twins is extended.
    std::set<std::set<std::string_view>> shared;
    for (const auto& [picture, names] : drawn) {
        if (names.size() > 1)
            shared.insert(names);
    }
    // clang-format off
    const std::set<std::set<std::string_view>> twins{
        {"Bar_Rectangular", "Wire_Rectangular"}, {"Bar_Hexagonal", "Wire_Hexagonal"},
        {"Bar_Round", "Wire_Round"}, {"Bar_Square", "Wire_Square"},
        {"Plate_Rectangular", "Sheet_Rectangular"}, {"Plate_Hexagonal", "Sheet_Hexagonal"},
        {"Plate_Round", "Sheet_Round"}, {"Plate_Square", "Sheet_Square"},
        {"45° Elbow", "45° Elbow (internal space)"}, {"90° Elbow", "90° Elbow (internal space)"},
    };
    // clang-format on
    EXPECT_EQ(shared, twins);
}

// The two sets do not overlap. Of the indexes 0 to 61 they leave out 6, 14 to 17 and 30 to 61, and
// a row there that became Profile or FreeSize would fail as an extra element.
TEST(ShapeCatalogue, PanelKindsByIndex)
{
    const std::set<int> profiles{0, 5, 7, 8, 9};
    const std::set<int> freeSize = Union(Union(Range(1, 4), Range(10, 13)), Range(18, 29));
    // The lambdas here and below must not capture anything: IndexesWhere takes a plain function
    // pointer, and only a captureless lambda converts to one.
    EXPECT_EQ(IndexesWhere([](const ShapeInfo& s) { return s.kind == PanelKind::Profile; }), profiles);
    EXPECT_EQ(IndexesWhere([](const ShapeInfo& s) { return s.kind == PanelKind::FreeSize; }), freeSize);
}

// The expected set is that of the Profile and FreeSize rows plus index 6, the C-Channel. That row
// is of kind Plain and still has the flag, so categoryReset cannot be derived from the kind.
TEST(ShapeCatalogue, CategoryResetForBarsPipesPlatesSheetsWiresChannelAndProfiles)
{
    const std::set<int> expected = Union(Range(0, 13), Range(18, 29));
    EXPECT_EQ(IndexesWhere([](const ShapeInfo& s) { return s.categoryReset; }), expected);
}

// Indexes 18 and 22 are missing from the set on purpose of the rule: the rectangular plate and the
// rectangular sheet keep their length field.
TEST(ShapeCatalogue, LengthHiddenForHexagonalRoundAndSquarePlatesAndSheetsOnly)
{
    const std::set<int> expected{19, 20, 21, 23, 24, 25};
    EXPECT_EQ(IndexesWhere([](const ShapeInfo& s) { return s.hideLength; }), expected);
}

// Index 51 is the position of the wedge. The arch takes an angle too, but its caption already says
// degrees and its row must not have the flag.
TEST(ShapeCatalogue, DegreesLabelForSphericalWedgeOnly)
{
    EXPECT_EQ(IndexesWhere([](const ShapeInfo& s) { return s.showDegrees; }), std::set<int>{51});
}

// Plain shapes use only the plain page's edits, the others only the free-size page's; EditPL is shown exactly when
// the length is not hidden and then comes last, captioned "Length =".
TEST(ShapeCatalogue, RowsUseTheEditsOfTheirPage)
{
    for (const ShapeInfo& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        ASSERT_FALSE(shape.rows.empty());
        // Fresh for each shape: a field may occur in many shapes but just once in the rows of one.
        std::set<Field> seen;
        bool hasLength = false;
        for (const PanelRow& row : shape.rows) {
            EXPECT_TRUE(seen.insert(row.field).second) << "field shown twice";
            // Relies on the order of the Field enumeration: the plain page's fields must come
            // first and end with L1. A new plain field declared after L1 would be taken for one of
            // the free-size page.
            const bool plainEdit = row.field <= Field::L1;
            // An equality of two conditions, so it fails both ways: a plain shape with a free-size
            // field and a Profile or FreeSize shape with a plain field.
            EXPECT_EQ(plainEdit, shape.kind == PanelKind::Plain);
            if (row.field == Field::PL) {
                hasLength = true;
                // The loop variable is a reference, so its address is that of the row itself and
                // can be compared with the last one. With a copy this check would fail.
                EXPECT_EQ(&row, &shape.rows.back());
                EXPECT_EQ(row.caption, "Length =");
                EXPECT_EQ(row.prefix, "Length = ");
            }
        }
        // Plain shapes are left out because their length, where they have one, sits in an ordinary
        // field such as C1, D1 or L1 and is not governed by hideLength.
        if (shape.kind != PanelKind::Plain) {
            EXPECT_EQ(hasLength, !shape.hideLength);
        }
    }
}

// --- Sample rows pinned -------------------------------------------------------------------------------------------

struct RowCase {
    // Looked up by position and then compared with the name, so a row that has moved is noticed
    // even if its own content is unchanged.
    int index;
    std::string_view name;
    std::string_view picture;
    std::string_view thumbnail;
    PanelKind kind;
    // Listed in full because it does not follow from the name by a fixed rule: "Tee Bar" has "TEE
    // Bar:" and "Oblong 1" has "OBLONG1:".
    std::string_view heading;
};

// Makes GoogleTest show a failing case by its shape's name instead of by the bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShapeCatalogueRow : public testing::TestWithParam<RowCase> {};

// Checks one sample row in full. The tests are named through Identifier, because names such as
// "45° Elbow (internal space)" hold characters that GoogleTest does not accept in a test name.
TEST_P(ShapeCatalogueRow, IsAsListed)
{
    const RowCase& c = GetParam();
    const ShapeInfo* shape = ShapeAt(c.index);
    // Asserted since the lines below dereference the pointer; the remaining texts are merely
    // expected, so one run reports all that differ.
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->name, c.name);
    EXPECT_EQ(shape->picture, c.picture);
    EXPECT_EQ(shape->thumbnail, c.thumbnail);
    EXPECT_EQ(shape->kind, c.kind);
    EXPECT_EQ(shape->heading, c.heading);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sample, ShapeCatalogueRow,
    testing::Values(
        RowCase{0, "Angle", "_ANGLEBAR", "_ANGLEBAR_2", PanelKind::Profile, "ANGLE:"},
        RowCase{1, "Bar_Rectangular", "_BARRECT", "_BARRECT_2", PanelKind::FreeSize, "BAR(Rectangular):"},
        RowCase{5, "Tee Bar", "_TEEBAR", "_TEEBAR_2", PanelKind::Profile, "TEE Bar:"},
        RowCase{6, "C-Channel", "_CCHANNEL", "_CCHANNEL_2", PanelKind::Plain, "C-CHANNEL:"},
        RowCase{7, "U-Channel", "_UCHANNEL", "_UCHANNEL_2", PanelKind::Profile, "U-Channel:"},
        RowCase{10, "Pipe_Rectangular", "_PIPERECT", "_PIPERECT_2", PanelKind::FreeSize, "PIPE (Rectangular):"},
        RowCase{14, "45° Elbow", "_45ELBOW", "_45ELBOW_2", PanelKind::Plain, "45° Elbow:"},
        RowCase{15, "45° Elbow (internal space)", "_45ELBOW", "_45ELBOW_2", PanelKind::Plain,
                "45° Elbow (internal space):"},
        RowCase{16, "90° Elbow", "_90ELBOW", "_90ELBOW_2", PanelKind::Plain, "90° Elbow:"},
        RowCase{17, "90° Elbow (internal space)", "_90ELBOW", "_90ELBOW_2", PanelKind::Plain,
                "90° Elbow (internal space):"},
        RowCase{20, "Plate_Round", "_PLATEROUND", "_PLATEROUND_2", PanelKind::FreeSize, "PLATE(Round):"},
        RowCase{24, "Sheet_Round", "_PLATEROUND", "_PLATEROUND_2", PanelKind::FreeSize, "SHEET(Round):"},
        RowCase{26, "Wire_Rectangular", "_BARRECT", "_BARRECT_2", PanelKind::FreeSize, "WIRE(Rectangular):"},
        RowCase{30, "Cube", "_CUBE", "_CUBE_2", PanelKind::Plain, "CUBE:"},
        RowCase{40, "Arch", "_ARCH", "_ARCH_2", PanelKind::Plain, "Arch:"},
        RowCase{43, "Pentagonal Pyramid", "_PYRAMIDPENTA", "_PYRAMIDPENTA_2", PanelKind::Plain,
                "PENTAGONAL PYRAMID:"},
        RowCase{48, "Ellipsoid (Spheroid)", "_ELLIPSOID", "_ELLIPSOID_2", PanelKind::Plain, "Ellipsoid (Spheroid):"},
        RowCase{53, "Torus", "_TORUS", "_TORUS_2", PanelKind::Plain, "Torus:"},
        RowCase{57, "Oblong 1", "_OBLONG1", "_OBLONG1_2", PanelKind::Plain, "OBLONG1:"},
        RowCase{59, "Tank_Round", "_TANKROUND", "_TANKROUND_2", PanelKind::Plain, "TANK (ROUND):"},
        RowCase{60, "Tank_Milk tank", "_TANKMILK", "_TANKMILK_2", PanelKind::Plain, "TANK (MILK TANK):"},
        RowCase{61, "Tank_Trapezoidal", "_TANKTRAP", "_TANKTRAP_2", PanelKind::Plain, "TANK (trapezoidal):"}),
    [](const testing::TestParamInfo<RowCase>& info) { return Identifier(info.param.name); });
// clang-format on

// --- Fields and captions of representative shapes -----------------------------------------------------------------

struct ExpectedRow {
    Field field;
    // The label beside the edit on the panel. It may be worded differently from the prefix: the
    // arch has the caption "Length L =" and the prefix "Length(L)= ".
    std::string_view caption;
    // The start of the dimension's line in the report, with its trailing blank included, since the
    // entered text follows directly: "A = " and "10" make "A = 10".
    std::string_view prefix;
};

// The rows expected for the shape of this name, in the order in which the panel shows them. The
// same order is used for the lines of the report.
struct FieldsCase {
    std::string_view name;
    std::vector<ExpectedRow> rows;
};

void PrintTo(const FieldsCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShapeCatalogueFields : public testing::TestWithParam<FieldsCase> {};

TEST_P(ShapeCatalogueFields, ShowsTheseFieldsInOrder)
{
    const FieldsCase& c = GetParam();
    const ShapeInfo* shape = FindShape(c.name);
    ASSERT_NE(shape, nullptr);
    // Guards the indexing in the loop, which runs over the expected rows, and also catches a row
    // too many in the catalogue, which the loop alone would not see.
    ASSERT_EQ(shape->rows.size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
        // Adds the row's number to a failure message, as the compared texts alone do not tell
        // which row they belong to.
        SCOPED_TRACE(i);
        EXPECT_EQ(shape->rows[i].field, c.rows[i].field);
        EXPECT_EQ(shape->rows[i].caption, c.rows[i].caption);
        EXPECT_EQ(shape->rows[i].prefix, c.rows[i].prefix);
    }
}

using F = Field;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Representative, ShapeCatalogueFields,
    testing::Values(
        FieldsCase{"Angle",
                   {{F::P1, "Height =", "Height = "},
                    {F::P2, "Width =", "Width = "},
                    {F::P3, "Thickness =", "Thickness = "},
                    {F::PL, "Length =", "Length = "}}},
        FieldsCase{"Tee Bar",
                   {{F::P1, "Height =", "Height = "},
                    {F::P2, "Width =", "Width = "},
                    {F::P3, "Thickness =", "Thickness = "},
                    {F::PL, "Length =", "Length = "}}},
        FieldsCase{"H-Beam",
                   {{F::P1, "Height =", "Height = "},
                    {F::P2, "Width =", "Width = "},
                    {F::P3, "Ht =", "Ht = "},
                    {F::P4, "Wt =", "Wt = "},
                    {F::PL, "Length =", "Length = "}}},
        FieldsCase{"Bar_Rectangular",
                   {{F::P1, "Width =", "Width = "},
                    {F::P2, "Thickness =", "Thickness = "},
                    {F::PL, "Length =", "Length = "}}},
        FieldsCase{"Wire_Hexagonal", {{F::P2, "Width =", "Width = "}, {F::PL, "Length =", "Length = "}}},
        FieldsCase{"Bar_Round", {{F::P2, "Diameter =", "Diameter = "}, {F::PL, "Length =", "Length = "}}},
        FieldsCase{"Pipe_Rectangular",
                   {{F::P1, "Width =", "Width = "},
                    {F::P2, "Height =", "Height = "},
                    {F::P3, "Thickness =", "Thickness = "},
                    {F::PL, "Length =", "Length = "}}},
        FieldsCase{"Pipe_Round",
                   {{F::P1, "Diameter =", "Diameter = "},
                    {F::P2, "Thickness =", "Thickness = "},
                    {F::PL, "Length =", "Length = "}}},
        FieldsCase{"Plate_Round", {{F::P1, "Diameter =", "Diameter = "}, {F::P2, "Thickness =", "Thickness = "}}},
        FieldsCase{"Sheet_Square", {{F::P1, "Width =", "Width = "}, {F::P2, "Thickness =", "Thickness = "}}},
        FieldsCase{"C-Channel",
                   {{F::A1, "Height =", "Height = "},
                    {F::B1, "Width =", "Width = "},
                    {F::C1, "Thickness =", "Thickness = "},
                    {F::D1, "C =", "C = "},
                    {F::L1, "Length =", "Length = "}}},
        FieldsCase{"90° Elbow (internal space)",
                   {{F::A1, "Radius (R) =", "Radius (R)= "},
                    {F::B1, "Diameter (d) =", "Diameter(d)= "},
                    {F::C1, "Thickness (t) =", "Thickness(t)= "}}},
        FieldsCase{"Cube", {{F::A1, "A =", "A = "}}},
        FieldsCase{"Rectangular Prism",
                   {{F::A1, "Height (A) =", "Height(a)= "},
                    {F::B1, "Width (B) =", "Width(b)= "},
                    {F::C1, "Length (L) =", "Length(L)= "}}},
        FieldsCase{"Elliptic Prism",
                   {{F::A1, "a =", "a= "}, {F::B1, "b =", "b= "}, {F::C1, "Length (L) =", "Length(L)= "}}},
        FieldsCase{"Octagonal Pyramid", {{F::A1, "s =", "s= "}, {F::B1, "Height (h) =", "Height(h)= "}}},
        FieldsCase{"Arch",
                   {{F::A1, "Radius R1 =", "Radius R1 = "},
                    {F::B1, "Radius R2 =", "Radius R2 = "},
                    {F::C1, "Angle A,degrees =", "Angle A,degrees = "},
                    {F::D1, "Length L =", "Length(L)= "}}},
        FieldsCase{"Regular Pyramid",
                   {{F::A1, "Length (a) =", "Length(a)= "},
                    {F::B1, "Width (b) =", "Width(b)= "},
                    {F::C1, "Height (h) =", "Height(h)= "}}},
        FieldsCase{"Frustum of Pyramid",
                   {{F::A1, "a =", "a= "},
                    {F::B1, "b =", "b= "},
                    {F::C1, "A =", "A= "},
                    {F::D1, "B =", "B= "},
                    {F::L1, "h =", "h= "}}},
        FieldsCase{"Ellipsoid (Spheroid)",
                   {{F::A1, "RadiusX =", "RadiusX = "},
                    {F::B1, "RadiusY =", "RadiusY = "},
                    {F::C1, "RadiusZ =", "RadiusZ = "}}},
        FieldsCase{"Spherical Wedge",
                   {{F::A1, "Angle (a) =", "Angle(a)= "}, {F::B1, "Radius (r) =", "Radius(r)= "}}},
        FieldsCase{"Hollow Sphere",
                   {{F::A1, "Outer Diameter (D) =", "Outer Diameter(D)= "},
                    {F::B1, "Inner Diameter (d) =", "Inner Diameter(d)= "}}},
        FieldsCase{"Frustum of Cone",
                   {{F::A1, "Diameter (D) =", "Diameter(D)= "},
                    {F::B1, "Diameter (d) =", "Diameter(d)= "},
                    {F::C1, "Height (h) =", "Height(h)= "}}},
        FieldsCase{"Barrel",
                   {{F::A1, "Diameter (d) =", "Diameter(d)= "},
                    {F::B1, "Diameter (D) =", "Diameter(D)= "},
                    {F::C1, "Height (h) =", "Height(h)= "}}},
        FieldsCase{"Oblong 2",
                   {{F::A1, "Diameter (d) =", "Diameter(d)= "},
                    {F::B1, "Diameter (D) =", "Diameter(D)= "},
                    {F::C1, "Width (a) =", "Width(a)= "},
                    {F::D1, "Thickness (h) =", "Thickness(h)= "}}},
        FieldsCase{"Tank_Milk tank",
                   {{F::A1, "a =", "a= "},
                    {F::B1, "b =", "b= "},
                    {F::C1, "Length (L) =", "Length(L)= "},
                    {F::D1, "Level (h) =", "Level(h)= "}}},
        FieldsCase{"Tank_Trapezoidal",
                   {{F::A1, "a =", "a= "},
                    {F::B1, "b =", "b= "},
                    {F::C1, "Height (H) =", "Height(H)= "},
                    {F::D1, "Length (L) =", "Length(L)= "},
                    {F::L1, "Level (h) =", "Level(h)= "}}}),
    [](const testing::TestParamInfo<FieldsCase>& info) { return Identifier(info.param.name); });
// clang-format on

// --- Looking a shape up by its name -------------------------------------------------------------------------------

TEST(ShapeCatalogue, EveryNameFindsItsOwnRow)
{
    // Expects the address of the very row, so a name that also matched an earlier row would fail
    // here.
    for (const ShapeInfo& shape : Shapes())
        EXPECT_EQ(FindShape(shape.name), &shape) << shape.name;
}

// The id names the test, because the text itself may be empty or hold blanks and a colon, which a
// test name cannot.
struct LookupCase {
    std::string_view id;
    std::string_view text;
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.id;
}

class ShapeCatalogueNoMatch : public testing::TestWithParam<LookupCase> {};

// The match is exact: case, blanks and underscores count, and a beginning is not enough, so
// "Oblong" finds neither "Oblong 1" nor "Oblong 2". A heading such as "CUBE:" is no name either.
TEST_P(ShapeCatalogueNoMatch, FindsNothing)
{
    EXPECT_EQ(FindShape(GetParam().text), nullptr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ShapeCatalogueNoMatch,
    testing::Values(LookupCase{"Empty", ""},
                    LookupCase{"LowerCase", "cube"},
                    LookupCase{"UpperCase", "CUBE"},
                    LookupCase{"TrailingBlank", "Cube "},
                    LookupCase{"LeadingBlank", " Cube"},
                    LookupCase{"CapitalInsideName", "Tank_Milk Tank"},
                    LookupCase{"BlankForUnderscore", "Bar Round"},
                    LookupCase{"WithoutDegreeSign", "45 Elbow"},
                    LookupCase{"Prefix", "Oblong"},
                    LookupCase{"Heading", "CUBE:"},
                    LookupCase{"Family", "Free-Size"}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.id); });
// clang-format on

// --- What the manual says about the formulas' constants -----------------------------------------------------------

// A formula that brings a new rounded constant must say what it stands for, or the manual cannot say how far off it is.
TEST(ShapeCatalogue, EveryDecimalConstantOfAFormulaSaysWhatItStandsFor)
{
    // Collects the constants of all formulas, so that the second loop can check the opposite
    // direction.
    std::set<std::string_view> used;
    for (const ShapeInfo& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        for (const FormulaConstant& constant : FormulaConstants(shape.volume)) {
            // The pointer leads to the constant's entry among the rounded constants and is null
            // when there is none. The failure names the digits as written in the formula.
            EXPECT_NE(constant.rounded, nullptr) << constant.text;
            used.insert(constant.text);
        }
    }
    // An entry that no formula uses any more fails here, so the table cannot keep explanations of
    // constants that have gone.
    for (const RoundedConstant& constant : RoundedConstants())
        EXPECT_TRUE(used.contains(constant.text)) << constant.text << " is in no formula";
}

// A constant stands for a value it rounds: off by far less than a percent (the Barrel's 0.26 for pi/12 is off most).
TEST(ShapeCatalogue, RoundedConstantsLieCloseToWhatTheyStandFor)
{
    for (const RoundedConstant& constant : RoundedConstants()) {
        SCOPED_TRACE(constant.text);
        // The text is parsed and not taken from a stored number, so the digits judged are those
        // written in the formula.
        const double written = std::stod(std::string(constant.text));
        // A relative error, which makes one limit fit constants of different size. The Barrel's
        // 0.26 against 0.261799 is off by about 0.00687, just under the limit of 0.007.
        EXPECT_LT(std::fabs(written / constant.exact - 1), 0.007) << constant.standsFor;
    }
}

// The constants are given as text, so "3.1416" and "3.14159" are different entries although both
// round the same value.
struct ConstantsCase {
    std::string_view shape;
    std::vector<std::string_view> constants;
};

void PrintTo(const ConstantsCase& c, std::ostream* os)
{
    *os << c.shape;
}

class ShapeCatalogueConstants : public testing::TestWithParam<ConstantsCase> {};

// Compares vectors, so order and number count: a constant listed twice would fail as surely as a
// missing one. An empty list is a valid result, as for the Cube.
TEST_P(ShapeCatalogueConstants, AreFoundInTheFormulaOnceEach)
{
    const ConstantsCase& c = GetParam();
    const ShapeInfo* shape = FindShape(c.shape);
    // Stops here for a name that is not in the catalogue, before the formula is read through the
    // pointer.
    ASSERT_NE(shape, nullptr);
    std::vector<std::string_view> found;
    for (const FormulaConstant& constant : FormulaConstants(shape->volume))
        found.push_back(constant.text);
    EXPECT_EQ(found, c.constants);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Formulas, ShapeCatalogueConstants,
    testing::Values(
        ConstantsCase{"Cube", {}},
        // Integers are exact; the digits of a name such as R1 are no constant.
        ConstantsCase{"Arch", {"3.14159"}},
        ConstantsCase{"Oblong 1", {"0.5", "3.14159"}},
        ConstantsCase{"45° Elbow", {"0.61685"}},
        ConstantsCase{"Pipe_Round", {"3.1416"}},
        ConstantsCase{"Tank_Trapezoidal", {"0.5"}},
        ConstantsCase{"Tank_Round", {}}),
    [](const testing::TestParamInfo<ConstantsCase>& info) { return Identifier(info.param.shape); });
// clang-format on

}  // namespace
}  // namespace quillet
