/*
 * Checks the volume formulas against results worked by hand, and pins down what stops a
 * calculation: an empty field, a refused tank level or a fault in reading or arithmetic. Most
 * tests are tables: a row names a catalogue shape, lists the texts typed into its fields and gives
 * the outcome that ComputeVolume must return or the Fault it must throw. Other tests walk the
 * whole catalogue, so that a shape added there is covered without a new row. The last group
 * measures how far the approximating formulas stray from exact geometry and fails when the
 * deviation leaves the documented figures in either direction.
 */
#include "shapes/VolumeFormulas.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "shapes/ShapeCatalogue.h"

#include "tests/core/PanelTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <numbers>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The case tables are laid out by hand, one case per row with its parts in columns, and kept from the formatter.

namespace quillet {
namespace {

using F = Field;
using Status = VolumeOutcome::Status;

using test_support::ShapeNamed;
using test_support::Texts;
using test_support::TextsOf;

using VolumeFormulaTest = test_support::DotDecimalTest;

// Joins the common fixture with a parameter of the row type, so each table needs only a struct, an
// alias and a TEST_P. The alias is what TEST_P and INSTANTIATE_TEST_SUITE_P take as the suite
// name.
template <class Case>
class VolumeFormulaTable : public VolumeFormulaTest, public testing::WithParamInterface<Case> {};

// Names each test after its row instead of its index. gtest accepts only letters, digits and
// underscores here and wants each name once per instantiation, so a row needs an id of its own: a
// shape name such as "45° Elbow" or "Tank_Milk tank" would be refused.
template <class Case>
std::string CaseId(const testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.id);
}

// --- Computed volumes, worked by hand -----------------------------------------------------------------------------

struct VolumeCase {
    // The views point at string literals in the tables, which live as long as the program, so rows
    // can be copied freely.
    std::string_view id;
    std::string_view shape;
    // May name fields the shape does not show; the rows with "Hidden" in their id put unreadable
    // text there and still expect a volume.
    Texts texts;
    // Multiplies the volume without any range check: -1 turns a cube of 8 into -8, and 0 gives 0.
    int32_t quantity;
    double expected;
    double tolerance = 0;  // absolute; 0: the last few digits only (relative 1e-12)
};

// gtest finds this overload by argument type and uses it to print the parameter in listings and
// failure messages; without it the struct would appear as raw bytes.
void PrintTo(const VolumeCase& c, std::ostream* os)
{
    *os << c.id;
}

using VolumeComputed = VolumeFormulaTable<VolumeCase>;

// The expected values carry the formulas' own rounded constants. The cone row wants 3.14159, and
// the exact pi in its place would be off by about 2.7e-6, far outside the 3e-12 allowed there.
// Changing a constant in a formula therefore means reworking its rows.
TEST_P(VolumeComputed, GivesTheWorkedVolume)
{
    const VolumeCase& c = GetParam();
    const VolumeOutcome outcome = ComputeVolume(ShapeNamed(c.shape), TextsOf(c.texts), c.quantity);
    // The volume is compared only after a Computed outcome; with another status the test ends here
    // and reports that status.
    ASSERT_EQ(outcome.status, Status::Computed);
    // An expected 3200 allows a difference of 3.2e-9. The absolute value keeps the tolerance
    // positive for rows such as -8. An expected 0 would leave no tolerance at all, so those rows
    // bring 1e-300, which still admits nothing but zero for practical purposes.
    const double tolerance = c.tolerance > 0 ? c.tolerance : 1e-12 * std::fabs(c.expected);
    EXPECT_NEAR(outcome.volume, c.expected, tolerance);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Profiles, VolumeComputed,
    testing::Values(
        // (10*2 + 6*2) * 100
        VolumeCase{"Angle", "Angle", {{F::P1, "10"}, {F::P2, "8"}, {F::P3, "2"}, {F::PL, "100"}}, 1, 3200},
        // (10*1 + 5*1) * 50
        VolumeCase{"TeeBar", "Tee Bar", {{F::P1, "6"}, {F::P2, "10"}, {F::P3, "1"}, {F::PL, "50"}}, 1, 750},
        // (100*5 + 45*2*8) * 1000
        VolumeCase{"UChannel",
                   "U-Channel",
                   {{F::P1, "100"}, {F::P2, "50"}, {F::P3, "5"}, {F::P4, "8"}, {F::PL, "1000"}},
                   1,
                   1220000},
        // (200*6 + 94*2*10) * 2
        VolumeCase{"HBeam",
                   "H-Beam",
                   {{F::P1, "200"}, {F::P2, "100"}, {F::P3, "6"}, {F::P4, "10"}, {F::PL, "2"}},
                   1,
                   6160},
        // (10*1 + 4*2*2) * 3 * 2
        VolumeCase{"IBeam",
                   "I-Beam",
                   {{F::P1, "10"}, {F::P2, "5"}, {F::P3, "1"}, {F::P4, "2"}, {F::PL, "3"}},
                   2,
                   156}),
    CaseId<VolumeCase>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BarsWiresPlatesSheets, VolumeComputed,
    testing::Values(
        VolumeCase{"BarRectangular", "Bar_Rectangular", {{F::P1, "20"}, {F::P2, "5"}, {F::PL, "100"}}, 1, 10000},
        VolumeCase{"BarHexagonal", "Bar_Hexagonal", {{F::P2, "10"}, {F::PL, "100"}}, 1, 8660},
        VolumeCase{"BarRound", "Bar_Round", {{F::P2, "10"}, {F::PL, "100"}}, 1, 7854},
        VolumeCase{"BarSquare", "Bar_Square", {{F::P2, "3"}, {F::PL, "4"}}, 1, 36},
        VolumeCase{"WireRectangular", "Wire_Rectangular", {{F::P1, "2"}, {F::P2, "3"}, {F::PL, "4"}}, 5, 120},
        VolumeCase{"WireHexagonal", "Wire_Hexagonal", {{F::P2, "2"}, {F::PL, "1000"}}, 1, 3464},
        VolumeCase{"WireRound", "Wire_Round", {{F::P2, "2"}, {F::PL, "50"}}, 1, 157.08},
        VolumeCase{"WireSquare", "Wire_Square", {{F::P2, "1.5"}, {F::PL, "2"}}, 1, 4.5},
        VolumeCase{"PlateRectangular", "Plate_Rectangular", {{F::P1, "100"}, {F::P2, "2"}, {F::PL, "300"}}, 1,
                   60000},
        VolumeCase{"PlateHexagonal", "Plate_Hexagonal", {{F::P1, "10"}, {F::P2, "2"}}, 1, 173.2},
        VolumeCase{"PlateRound", "Plate_Round", {{F::P1, "10"}, {F::P2, "2"}}, 1, 157.08},
        VolumeCase{"PlateSquare", "Plate_Square", {{F::P1, "10"}, {F::P2, "3"}}, 1, 300},
        VolumeCase{"SheetRectangular", "Sheet_Rectangular", {{F::P1, "1000"}, {F::P2, "1"}, {F::PL, "2000"}}, 1,
                   2000000},
        VolumeCase{"SheetHexagonal", "Sheet_Hexagonal", {{F::P1, "10"}, {F::P2, "1"}}, 3, 259.8},
        VolumeCase{"SheetRound", "Sheet_Round", {{F::P1, "4"}, {F::P2, "0.5"}}, 1, 6.2832},
        VolumeCase{"SheetSquare", "Sheet_Square", {{F::P1, "20"}, {F::P2, "0.5"}}, 1, 200},
        // Hidden fields are never read, whatever they hold.
        VolumeCase{"PlateRoundIgnoresHiddenLength", "Plate_Round", {{F::P1, "10"}, {F::P2, "2"}, {F::PL, "abc"}}, 1,
                   157.08},
        VolumeCase{"BarRoundIgnoresHiddenFirstRow", "Bar_Round", {{F::P1, "x"}, {F::P2, "10"}, {F::PL, "100"}}, 1,
                   7854}),
    CaseId<VolumeCase>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PipesChannelElbows, VolumeComputed,
    testing::Values(
        // (10*6 - 8*4) * 100
        VolumeCase{"PipeRectangular",
                   "Pipe_Rectangular",
                   {{F::P1, "10"}, {F::P2, "6"}, {F::P3, "1"}, {F::PL, "100"}},
                   1,
                   2800},
        VolumeCase{"PipeHexagonal", "Pipe_Hexagonal", {{F::P1, "10"}, {F::P2, "1"}, {F::PL, "1"}}, 1, 31.1769},
        VolumeCase{"PipeRound", "Pipe_Round", {{F::P1, "10"}, {F::P2, "1"}, {F::PL, "1"}}, 1, 28.2744},
        VolumeCase{"PipeSquare", "Pipe_Square", {{F::P1, "10"}, {F::P2, "1"}, {F::PL, "2"}}, 1, 72},
        // (2*20 + 100 + 2*50 - 4*5) * 5 * 10
        VolumeCase{"CChannel",
                   "C-Channel",
                   {{F::A1, "100"}, {F::B1, "50"}, {F::C1, "5"}, {F::D1, "20"}, {F::L1, "10"}},
                   1,
                   11000},
        // R = 10, d = 4, t = 1: wall 16 - 4 = 12, bore 4
        VolumeCase{"Elbow45", "45° Elbow", {{F::A1, "10"}, {F::B1, "4"}, {F::C1, "1"}}, 1, 74.022},
        VolumeCase{"Elbow45Internal", "45° Elbow (internal space)", {{F::A1, "10"}, {F::B1, "4"}, {F::C1, "1"}}, 1,
                   24.674},
        VolumeCase{"Elbow90", "90° Elbow", {{F::A1, "10"}, {F::B1, "4"}, {F::C1, "1"}}, 1, 148.044},
        VolumeCase{"Elbow90Internal", "90° Elbow (internal space)", {{F::A1, "10"}, {F::B1, "4"}, {F::C1, "1"}}, 1,
                   49.348},
        VolumeCase{"Elbow45InternalWithoutBore",
                   "45° Elbow (internal space)",
                   {{F::A1, "10"}, {F::B1, "4"}, {F::C1, "2"}},
                   1,
                   0,
                   1e-300}),
    CaseId<VolumeCase>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PrismsAndPyramids, VolumeComputed,
    testing::Values(
        VolumeCase{"Cube", "Cube", {{F::A1, "2"}}, 3, 24},
        VolumeCase{"RectangularPrism", "Rectangular Prism", {{F::A1, "2"}, {F::B1, "3"}, {F::C1, "4"}}, 1, 24},
        VolumeCase{"TriangularPrism1", "Triangular Prism 1", {{F::A1, "3"}, {F::B1, "4"}, {F::C1, "10"}}, 1, 60},
        // sqrt(25 - 9) * 3 * 10
        VolumeCase{"TriangularPrism2", "Triangular Prism 2", {{F::A1, "6"}, {F::B1, "5"}, {F::C1, "10"}}, 1, 120},
        VolumeCase{"PentagonalPrism", "Pentagonal Prism", {{F::A1, "2"}, {F::B1, "10"}}, 1, 68.8},
        VolumeCase{"HexagonalPrism", "Hexagonal Prism", {{F::A1, "2"}, {F::B1, "10"}}, 1, 103.92},
        VolumeCase{"OctagonalPrism", "Octagonal Prism", {{F::A1, "2"}, {F::B1, "10"}}, 1, 193.12},
        VolumeCase{"EllipticPrism", "Elliptic Prism", {{F::A1, "4"}, {F::B1, "2"}, {F::C1, "10"}}, 1, 62.8318},
        VolumeCase{"Trapezoid", "Trapezoid", {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "3"}, {F::D1, "10"}}, 1, 90},
        VolumeCase{"Cylinder", "Cylinder", {{F::A1, "2"}, {F::B1, "10"}}, 1, 31.4159},
        VolumeCase{"ArchFullCircle", "Arch", {{F::A1, "2"}, {F::B1, "1"}, {F::C1, "360"}, {F::D1, "1"}}, 1, 9.42477},
        // 8 * 3.14159 * 0.25 * 2
        VolumeCase{"ArchQuarter", "Arch", {{F::A1, "3"}, {F::B1, "1"}, {F::C1, "90"}, {F::D1, "2"}}, 1, 12.56636},
        VolumeCase{"RegularPyramid", "Regular Pyramid", {{F::A1, "3"}, {F::B1, "4"}, {F::C1, "5"}}, 1, 20},
        VolumeCase{"TriangularPyramid", "Triangular Pyramid", {{F::A1, "3"}, {F::B1, "4"}, {F::C1, "5"}}, 1, 10},
        VolumeCase{"PentagonalPyramid", "Pentagonal Pyramid", {{F::A1, "3"}, {F::B1, "1"}}, 1, 5.16},
        VolumeCase{"HexagonalPyramid", "Hexagonal Pyramid", {{F::A1, "3"}, {F::B1, "1"}}, 1, 7.794},
        VolumeCase{"OctagonalPyramid", "Octagonal Pyramid", {{F::A1, "3"}, {F::B1, "1"}}, 1, 14.484},
        // ((2*3 + 1) * 4 + (2*1 + 3) * 2) * (6 / 6)
        VolumeCase{"FrustumOfPyramid",
                   "Frustum of Pyramid",
                   {{F::A1, "1"}, {F::B1, "2"}, {F::C1, "3"}, {F::D1, "4"}, {F::L1, "6"}},
                   1,
                   38}),
    CaseId<VolumeCase>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    RoundSolids, VolumeComputed,
    testing::Values(
        VolumeCase{"Sphere", "Sphere", {{F::A1, "6"}}, 1, 113.09724},
        VolumeCase{"Ellipsoid", "Ellipsoid (Spheroid)", {{F::A1, "1"}, {F::B1, "2"}, {F::C1, "3"}}, 1, 25.13272},
        // 3.14159 * 9 / 6 * (24 - 6)
        VolumeCase{"SphericalSegment", "Spherical Segment", {{F::A1, "3"}, {F::B1, "4"}}, 1, 84.82293},
        VolumeCase{"SphericalSector", "Spherical Sector", {{F::A1, "2"}, {F::B1, "3"}}, 1, 37.6992},
        VolumeCase{"SphericalWedge", "Spherical Wedge", {{F::A1, "90"}, {F::B1, "2"}}, 1, 8.352},
        // (64 - 8) * 3.14159 / 6
        VolumeCase{"HollowSphere", "Hollow Sphere", {{F::A1, "4"}, {F::B1, "2"}}, 1, 175.92904 / 6},
        VolumeCase{"Torus", "Torus", {{F::A1, "2"}, {F::B1, "10"}}, 1, 98.696},
        VolumeCase{"Cone", "Cone", {{F::A1, "2"}, {F::B1, "3"}}, 1, 3.14159},
        // (16 + 4 + 8) * 3.14159 * 3 / 12
        VolumeCase{"FrustumOfCone", "Frustum of Cone", {{F::A1, "4"}, {F::B1, "2"}, {F::C1, "3"}}, 1, 21.99113},
        // 0.26 * 10 * (32 + 4)
        VolumeCase{"Barrel", "Barrel", {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "10"}}, 1, 93.6},
        // 30 + 20 * 3.14159 / 8
        VolumeCase{"Oblong1", "Oblong 1", {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "10"}, {F::D1, "1"}}, 1, 37.853975},
        // (10 + 3.14159) * 2
        VolumeCase{"Oblong2", "Oblong 2", {{F::A1, "2"}, {F::B1, "2"}, {F::C1, "5"}, {F::D1, "2"}}, 1, 26.28318}),
    CaseId<VolumeCase>);
// clang-format on

// The 100-strip sums come out slightly above the exact areas (pi/4 = 0.785398 for the full round tank).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tanks, VolumeComputed,
    testing::Values(
        VolumeCase{"TankRoundFull", "Tank_Round", {{F::A1, "1"}, {F::B1, "1"}, {F::C1, "1"}}, 1, 0.78564, 5e-6},
        VolumeCase{"TankRoundHalf", "Tank_Round", {{F::A1, "1"}, {F::B1, "1"}, {F::C1, "0.5"}}, 1, 0.39274, 5e-6},
        VolumeCase{"TankRoundEmpty", "Tank_Round", {{F::A1, "1"}, {F::B1, "1"}, {F::C1, "0"}}, 1, 0, 1e-300},
        VolumeCase{"TankRoundLengthAndQuantity", "Tank_Round", {{F::A1, "1"}, {F::B1, "3"}, {F::C1, "1"}}, 2,
                   6 * 0.78564, 3e-5},
        // twice the round tank's section: c = sqrt(y - y*y) * 2
        VolumeCase{"MilkTankFull", "Tank_Milk tank", {{F::A1, "2"}, {F::B1, "1"}, {F::C1, "1"}, {F::D1, "1"}}, 1,
                   1.57128, 5e-6},
        VolumeCase{"MilkTankEmpty", "Tank_Milk tank", {{F::A1, "2"}, {F::B1, "1"}, {F::C1, "1"}, {F::D1, "0"}}, 1,
                   0, 1e-300},
        // w = 2 * 1 / 2 + 2 = 3; (3 + 2) * 0.5 * 1 * 10
        VolumeCase{"TrapezoidalTankPartly",
                   "Tank_Trapezoidal",
                   {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "2"}, {F::D1, "10"}, {F::L1, "1"}},
                   1,
                   25},
        // h = H: (a + b) * 0.5 * H * L
        VolumeCase{"TrapezoidalTankFull",
                   "Tank_Trapezoidal",
                   {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "2"}, {F::D1, "10"}, {F::L1, "2"}},
                   1,
                   60},
        // a = b: a rectangle a * h * L
        VolumeCase{"TrapezoidalTankRectangular",
                   "Tank_Trapezoidal",
                   {{F::A1, "3"}, {F::B1, "3"}, {F::C1, "5"}, {F::D1, "2"}, {F::L1, "4"}},
                   1,
                   24}),
    CaseId<VolumeCase>);
// clang-format on

// Texts as users type them, quantities and values the program takes without complaint.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Inputs, VolumeComputed,
    testing::Values(VolumeCase{"CommaAsSeparator", "Cube", {{F::A1, "1,5"}}, 1, 3.375},
                    VolumeCase{"BlanksAroundNumber", "Cube", {{F::A1, "  2 "}}, 1, 8},
                    VolumeCase{"Exponent", "Cube", {{F::A1, "1e1"}}, 1, 1000},
                    VolumeCase{"LoneSeparatorReadsAsZero", "Cube", {{F::A1, "."}}, 1, 0, 1e-300},
                    VolumeCase{"NegativeQuantity", "Cube", {{F::A1, "2"}}, -1, -8},
                    VolumeCase{"ZeroQuantity", "Sphere", {{F::A1, "6"}}, 0, 0, 1e-300},
                    VolumeCase{"LargestQuantity", "Cube", {{F::A1, "1"}}, 2147483647, 2147483647},
                    VolumeCase{"NegativeDimension", "Rectangular Prism", {{F::A1, "-2"}, {F::B1, "3"}, {F::C1, "4"}},
                               1, -24},
                    // A wall thicker than half the pipe is not rejected: 3.1416 * 6 * (10 - 6)
                    VolumeCase{"PipeWallTooThick", "Pipe_Round", {{F::P1, "10"}, {F::P2, "6"}, {F::PL, "1"}}, 1,
                               75.3984},
                    // Underflow to zero is no fault.
                    VolumeCase{"Underflow", "Cube", {{F::A1, "1e-200"}}, 1, 0, 1e-300}),
    CaseId<VolumeCase>);
// clang-format on

// --- Nothing computed ---------------------------------------------------------------------------------------------

struct MissingCase {
    std::string_view id;
    std::string_view shape;
    // A field is left empty in two ways, and both must count as missing: listed with "", as L1 in
    // LastOfFiveEmpty, or not listed, as P4 in FreeSizeWtEmpty.
    Texts texts;
};

void PrintTo(const MissingCase& c, std::ostream* os)
{
    *os << c.id;
}

using VolumeMissing = VolumeFormulaTable<MissingCase>;

// Missing stands for a text without any characters. Three blanks in a cube's field are a
// Conversion fault instead, as the BlanksOnly row of VolumeFault shows. The rows that mix empty
// and unreadable fields fix which of the two is found first.
TEST_P(VolumeMissing, ReportsMissingDimensions)
{
    const MissingCase& c = GetParam();
    EXPECT_EQ(ComputeVolume(ShapeNamed(c.shape), TextsOf(c.texts), 1).status, Status::Missing);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, VolumeMissing,
    testing::Values(
        MissingCase{"NothingTyped", "Cube", {}},
        MissingCase{"LastOfFiveEmpty",
                    "Tank_Trapezoidal",
                    {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "2"}, {F::D1, "10"}, {F::L1, ""}}},
        MissingCase{"FreeSizeWtEmpty", "I-Beam", {{F::P1, "10"}, {F::P2, "5"}, {F::P3, "1"}, {F::PL, "3"}}},
        // Every field is checked before any is read: the empty length wins over the unreadable width.
        MissingCase{"EmptyAfterUnreadable", "Plate_Rectangular", {{F::P1, "abc"}, {F::P2, "1"}, {F::PL, ""}}},
        // ... and over the tank's level check.
        MissingCase{"TankLevelEmptyDiameterUnreadable", "Tank_Round", {{F::A1, "x"}, {F::B1, "1"}}},
        // Bars and wires look at their length first.
        MissingCase{"BarLengthEmptyWidthUnreadable", "Bar_Rectangular", {{F::P1, "abc"}, {F::P2, "5"}}},
        MissingCase{"BarWidthEmptyLengthGiven", "Bar_Rectangular", {{F::P2, "5"}, {F::PL, "100"}}},
        MissingCase{"WireDiameterEmpty", "Wire_Round", {{F::PL, "1"}}}),
    CaseId<MissingCase>);
// clang-format on

TEST_F(VolumeFormulaTest, EachRequiredFieldLeftEmptyAloneGivesMissing)
{
    // Goes through the catalogue rather than a table, so every field of every shape takes its turn
    // as the only empty one.
    for (const ShapeInfo& shape : Shapes()) {
        for (const PanelRow& empty : shape.rows) {
            SCOPED_TRACE(std::string(shape.name) + " / " + std::string(empty.caption));
            // The other fields hold "1", with which each shape computes
            // (ReadsNoFieldTheShapeDoesNotShow asserts that), so a Missing here can come only from
            // the emptied field.
            const FieldText text = [&](Field f) { return f == empty.field ? std::string() : std::string("1"); };
            EXPECT_EQ(ComputeVolume(shape, text, 1).status, Status::Missing);
        }
    }
}

// The formula is chosen by the exact name, letter case included, and not by the rows the shape
// carries.
TEST_F(VolumeFormulaTest, NameOutsideTheCatalogueGivesMissing)
{
    // A copy, so the catalogue entry keeps its name; the rows remain those of the cube and only
    // the name differs.
    ShapeInfo renamed = ShapeNamed("Cube");
    renamed.name = "cube";
    EXPECT_TRUE(InputsInCheckOrder(renamed).empty());
    // A1 is filled in, so the status comes from the unknown name and not from an empty field.
    EXPECT_EQ(ComputeVolume(renamed, TextsOf({{F::A1, "2"}}), 1).status, Status::Missing);
}

// --- Tank level checks --------------------------------------------------------------------------------------------

struct WarningCase {
    std::string_view id;
    std::string_view shape;
    Texts texts;
    // Compared character by character, including the CR LF pairs that break the lines in the box.
    std::string_view warning;
};

void PrintTo(const WarningCase& c, std::ostream* os)
{
    *os << c.id;
}

using VolumeWarning = VolumeFormulaTable<WarningCase>;

// The texts of the "Warning" box, spelt out here so that a slip in either shows.
constexpr std::string_view kDimensionsText =
    "Unable to calculate.\r\nPlease recheck all your\r\ndimensions and try again.";
// Expected for the milk and trapezoidal tanks, while the round tank answers with kDimensionsText.
// The two differ in wording and also in line breaks, one here against two there.
constexpr std::string_view kDataText = "Unable to calculate.\r\nPlease recheck all your data and try again.";

// A level may run from 0 up to the tank's height, both ends included; the ends themselves are rows
// of the Tanks table. The height is A1 for the round tank, B1 for the milk tank and C1 for the
// trapezoidal one. With a height of 1, a milk tank level of 1.01 is refused and 1 is accepted.
TEST_P(VolumeWarning, RefusesTheLevel)
{
    const WarningCase& c = GetParam();
    const VolumeOutcome outcome = ComputeVolume(ShapeNamed(c.shape), TextsOf(c.texts), 1);
    EXPECT_EQ(outcome.status, Status::Warning);
    // The status alone would not show a tank that answers with the other tank's text.
    EXPECT_EQ(outcome.warning, c.warning);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Levels, VolumeWarning,
    testing::Values(
        WarningCase{"RoundAboveDiameter", "Tank_Round", {{F::A1, "1"}, {F::B1, "1"}, {F::C1, "1.5"}},
                    kDimensionsText},
        WarningCase{"RoundNegative", "Tank_Round", {{F::A1, "1"}, {F::B1, "1"}, {F::C1, "-0.1"}}, kDimensionsText},
        WarningCase{"MilkAboveB", "Tank_Milk tank", {{F::A1, "2"}, {F::B1, "1"}, {F::C1, "1"}, {F::D1, "1.01"}},
                    kDataText},
        WarningCase{"MilkNegative", "Tank_Milk tank", {{F::A1, "2"}, {F::B1, "1"}, {F::C1, "1"}, {F::D1, "-1"}},
                    kDataText},
        WarningCase{"TrapezoidalAboveHeight",
                    "Tank_Trapezoidal",
                    {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "2"}, {F::D1, "10"}, {F::L1, "2.5"}},
                    kDataText},
        WarningCase{"TrapezoidalNegative",
                    "Tank_Trapezoidal",
                    {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "2"}, {F::D1, "10"}, {F::L1, "-0.5"}},
                    kDataText},
        // A tank whose height is negative admits no level at all.
        WarningCase{"TrapezoidalNegativeHeightZeroLevel",
                    "Tank_Trapezoidal",
                    {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "-1"}, {F::D1, "10"}, {F::L1, "0"}},
                    kDataText}),
    CaseId<WarningCase>);
// clang-format on

// --- Faults -------------------------------------------------------------------------------------------------------

struct FaultCase {
    std::string_view id;
    std::string_view shape;
    Texts texts;
    // Tells apart failures that look alike: a flat milk tank divides 1 by 0 and gives
    // DivisionByZero, whereas a trapezoidal tank without height divides 0 by 0 and gives
    // InvalidOperation.
    FaultKind kind;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.id;
}

using VolumeFault = VolumeFormulaTable<FaultCase>;

// Intermediate results count, not just the final one. For the sphere of 4.5e102, the cube is about
// 9.1e307 and still fits, times 3.14159 it is about 2.9e308 and passes the largest double (about
// 1.8e308), although dividing by 6 would give a finite 4.8e307. Reordering a formula's factors can
// thus change which row faults.
TEST_P(VolumeFault, StopsWithTheFault)
{
    const FaultCase& c = GetParam();
    // Written out instead of EXPECT_THROW because the kind of the caught fault has to be compared
    // as well.
    try {
        const VolumeOutcome outcome = ComputeVolume(ShapeNamed(c.shape), TextsOf(c.texts), 1);
        // Reached only when nothing was thrown; the outcome is printed to show what the formula
        // made of the input.
        ADD_FAILURE() << "no fault; status " << static_cast<int>(outcome.status) << ", volume " << outcome.volume;
    } catch (const Fault& fault) {
        // Other exception types are not caught here; gtest reports them as a failure of the test.
        EXPECT_EQ(fault.kind(), c.kind) << fault.what();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Unreadable, VolumeFault,
    testing::Values(
        FaultCase{"Letters", "Cube", {{F::A1, "abc"}}, FaultKind::Conversion},
        FaultCase{"TwoSeparators", "Cube", {{F::A1, "1,2.5"}}, FaultKind::Conversion},
        FaultCase{"BlanksOnly", "Cube", {{F::A1, "   "}}, FaultKind::Conversion},
        FaultCase{"BlankInside", "Cube", {{F::A1, "1 2"}}, FaultKind::Conversion},
        FaultCase{"SignAlone", "Sphere", {{F::A1, "-"}}, FaultKind::Conversion},
        FaultCase{"DigitGrouping", "Cylinder", {{F::A1, "1,000.5"}, {F::B1, "1"}}, FaultKind::Conversion},
        FaultCase{"ValueBeyondDouble", "Cube", {{F::A1, "1e400"}}, FaultKind::Overflow},
        // The bar's length is read before the other fields are looked at.
        FaultCase{"BarLengthUnreadableWidthEmpty", "Bar_Rectangular", {{F::PL, "abc"}}, FaultKind::Conversion},
        // Reading comes before the level check.
        FaultCase{"TankDiameterUnreadableLevelTooHigh",
                  "Tank_Round",
                  {{F::A1, "abc"}, {F::B1, "1"}, {F::C1, "5"}},
                  FaultKind::Conversion}),
    CaseId<FaultCase>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, VolumeFault,
    testing::Values(
        // sqrt(4 - 9)
        FaultCase{"TriangularPrism2ShortSides",
                  "Triangular Prism 2",
                  {{F::A1, "6"}, {F::B1, "2"}, {F::C1, "1"}},
                  FaultKind::InvalidOperation},
        // a / b with b = 0 (the only level b = 0 admits is 0)
        FaultCase{"MilkTankFlat",
                  "Tank_Milk tank",
                  {{F::A1, "1"}, {F::B1, "0"}, {F::C1, "1"}, {F::D1, "0"}},
                  FaultKind::DivisionByZero},
        // (b - a) * 0 / 0
        FaultCase{"TrapezoidalTankNoHeight",
                  "Tank_Trapezoidal",
                  {{F::A1, "1"}, {F::B1, "2"}, {F::C1, "0"}, {F::D1, "1"}, {F::L1, "0"}},
                  FaultKind::InvalidOperation},
        FaultCase{"CubeOverflow", "Cube", {{F::A1, "1e200"}}, FaultKind::Overflow},
        // 3.14159 * D * D * D exceeds the range before the division by 6 could bring it back.
        FaultCase{"SphereOverflowsBeforeDividing", "Sphere", {{F::A1, "4.5e102"}}, FaultKind::Overflow}),
    CaseId<FaultCase>);
// clang-format on

// Flags left raised by earlier arithmetic must not fail the next item.
TEST_F(VolumeFormulaTest, FlagsRaisedBeforehandDoNotCount)
{
    // Floating-point exception flags are sticky: once raised they stay up until cleared. These
    // three match the kinds of arithmetic fault in the table above, so a calculation that looked
    // at them without a fresh start would blame the cube for them.
    std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    const VolumeOutcome outcome = ComputeVolume(ShapeNamed("Cube"), TextsOf({{F::A1, "2"}}), 1);
    EXPECT_EQ(outcome.status, Status::Computed);
    // Exact comparison is fine, since 2 * 2 * 2 has no rounding in binary.
    EXPECT_EQ(outcome.volume, 8);
}

// --- Inputs and their order ---------------------------------------------------------------------------------------

// The formula reads exactly the fields the panel shows; bars and wires take their length first.
TEST_F(VolumeFormulaTest, FormulaInputsAreTheShownFields)
{
    for (const ShapeInfo& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        std::vector<Field> expected;
        // The underscore matters: "Barrel" also begins with "Bar" but keeps the order of its panel
        // rows.
        const bool lengthFirst = shape.name.starts_with("Bar_") || shape.name.starts_with("Wire_");
        if (lengthFirst)
            expected.push_back(Field::PL);
        // The length was already put in front for bars and wires, so it is skipped here and
        // appears once. Rows P1, P2, PL give PL, P1, P2 for a bar and stay P1, P2, PL for a plate.
        for (const PanelRow& row : shape.rows) {
            if (!(lengthFirst && row.field == Field::PL))
                expected.push_back(row.field);
        }
        // Copied into a vector so that the comparison covers both the fields and their order.
        const auto inputs = InputsInCheckOrder(shape);
        EXPECT_EQ(std::vector<Field>(inputs.begin(), inputs.end()), expected);
    }
}

// Watches the calculation itself, where the previous test looks at the declared list of inputs. A
// formula that asked for a field outside its panel would pass there and fail here.
TEST_F(VolumeFormulaTest, ReadsNoFieldTheShapeDoesNotShow)
{
    for (const ShapeInfo& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        // A set, because neither the order of the requests nor a repeated request for the same
        // field matters in this test.
        std::set<Field> read;
        const FieldText text = [&](Field f) {
            // Notes the field before answering, so a request counts even if the value is not used
            // afterwards. The answer "1" must suit every shape: it is a full level for a tank of
            // height 1, and it keeps the root in Triangular Prism 2 positive (1 - 0.25). A new
            // shape that cannot be computed from ones alone would fail this test.
            read.insert(f);
            return std::string("1");
        };
        // Must come before the sets are compared: a calculation that stopped early would have
        // asked for only some of its fields.
        EXPECT_EQ(ComputeVolume(shape, text, 1).status, Status::Computed);
        std::set<Field> shown;
        for (const PanelRow& row : shape.rows)
            shown.insert(row.field);
        // Equality works both ways, so a field that is shown but not asked for fails as well.
        EXPECT_EQ(read, shown);
    }
}

// The edit texts are read whatever separator the user's number format has.
class VolumeSeparator : public VolumeFormulaTest, public testing::WithParamInterface<const char*> {};

// Runs once per system separator and tries both typed forms each time, which makes four
// combinations in all.
TEST_P(VolumeSeparator, AcceptsCommaAndPoint)
{
    SetDecimalSeparator(GetParam());
    for (const char* typed : {"1,5", "1.5"}) {
        SCOPED_TRACE(typed);
        const VolumeOutcome outcome = ComputeVolume(ShapeNamed("Cube"), TextsOf({{F::A1, typed}}), 1);
        ASSERT_EQ(outcome.status, Status::Computed);
        // 1.5 cubed is 3.375 exactly in binary, so no tolerance is needed.
        EXPECT_EQ(outcome.volume, 3.375);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SystemSeparator, VolumeSeparator, testing::Values(".", ","),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Spelt as words because "." and "," are not allowed in test names.
                             // The parameter is a const char*, and wrapping it in std::string
                             // compares the characters rather than the pointers.
                             return std::string(info.param) == "." ? "Point" : "Comma";
                         });
// clang-format on

// Wall and bore of an elbow together fill the swept circle: factor * R * d * d * q.
struct ElbowCase {
    std::string_view id;
    std::string_view wall;
    std::string_view bore;
    // Circle section times the path of its centre: pi/4 * d * d * R * angle. For 45° the angle is
    // pi/4, which gives pi * pi / 16 = 0.61685, and 90° gives twice that.
    double factor;
};

void PrintTo(const ElbowCase& c, std::ostream* os)
{
    *os << c.id;
}

using ElbowParts = VolumeFormulaTable<ElbowCase>;

// Checks the two elbow formulas against each other rather than against a worked figure, so a wrong
// bore diameter in just one of them breaks the sum.
TEST_P(ElbowParts, AddUpToTheSweptVolume)
{
    const ElbowCase& c = GetParam();
    // A diameter of 2.2 with a wall of 0.3 leaves a bore of 1.6. The squares are 2.2 * 2.2 = 4.84
    // for the whole and 2.56 for the bore, so the wall takes 2.28 and both parts are well above
    // zero.
    const FieldText text = TextsOf({{F::A1, "3.5"}, {F::B1, "2.2"}, {F::C1, "0.3"}});
    const VolumeOutcome wall = ComputeVolume(ShapeNamed(c.wall), text, 2);
    const VolumeOutcome bore = ComputeVolume(ShapeNamed(c.bore), text, 2);
    ASSERT_EQ(wall.status, Status::Computed);
    ASSERT_EQ(bore.status, Status::Computed);
    // For 45°: 0.61685 * 3.5 * 4.84 * 2, about 20.899.
    const double swept = c.factor * 3.5 * 2.2 * 2.2 * 2;
    EXPECT_NEAR(wall.volume + bore.volume, swept, 1e-12 * swept);
    // The sum alone would also hold if one formula returned the whole volume and the other zero.
    EXPECT_GT(wall.volume, 0);
    EXPECT_GT(bore.volume, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Angles, ElbowParts,
                         testing::Values(ElbowCase{"Elbow45", "45° Elbow", "45° Elbow (internal space)", 0.61685},
                                         ElbowCase{"Elbow90", "90° Elbow", "90° Elbow (internal space)", 1.2337}),
                         CaseId<ElbowCase>);
// clang-format on

// --- How far the approximations go: the figures the manual's notes give -----------------------------------------

std::string TextOf(double value)
{
    // std::to_chars gives the shortest text that reads back as the same double, and it ignores the
    // locale, so the formula works with exactly the number the test uses for its own geometry. The
    // longest such text for a double has 24 characters, so the buffer cannot run out. Small values
    // may come out with an exponent, as 1e-06, which the edit fields accept.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating NUL, so the end of the text has to come from the returned
    // pointer.
    return std::string(buffer, result.ptr);
}

// Volume of a single piece, for tests that go on to calculate with it. A status other than
// Computed is recorded as a failure, yet the function still returns, because gtest's ASSERT macros
// work only in functions returning void.
double VolumeOf(std::string_view shape, const Texts& texts)
{
    const VolumeOutcome outcome = ComputeVolume(ShapeNamed(shape), TextsOf(texts), 1);
    EXPECT_EQ(outcome.status, Status::Computed) << shape;
    return outcome.volume;
}

// The exact area below the level h of a circle of diameter D.
double SegmentArea(double D, double h)
{
    // Sector minus triangle. Above the middle, r - h turns negative, the angle passes pi/2 and the
    // triangle is added instead, so one expression covers every level from 0 to D. For D = 1 and h
    // = 1 it gives 0.25 * acos(-1) = 0.785398, the full circle. D must be above 0, since r is a
    // divisor.
    const double r = D / 2;
    return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h);
}

// 100 strips: above the exact area by 0.009 % for a low level up to 0.031 % for a full tank, round or elliptic.
TEST_F(VolumeFormulaTest, TankStripSumsComeOutSlightlyHigh)
{
    // Starting values beyond any deviation expected here, so the first ratio replaces both.
    double least = 1, most = -1;
    // Starts at 1 because the exact area at level 0 is 0 and could not serve as a divisor.
    for (int i = 1; i <= 1000; ++i) {
        const std::string h = TextOf(i / 1000.0);
        const double exact = SegmentArea(1, i / 1000.0);
        // The milk tank is an ellipse 3 wide and 1 high, the unit circle stretched threefold
        // sideways, so its exact area at the same level is three times the circle's. Both lengths
        // are 1, which makes the volume equal to the wetted area.
        for (const double ratio :
             {VolumeOf("Tank_Round", {{F::A1, "1"}, {F::B1, "1"}, {F::C1, h}}) / exact,
              VolumeOf("Tank_Milk tank", {{F::A1, "3"}, {F::B1, "1"}, {F::C1, "1"}, {F::D1, h}}) / (3 * exact)}) {
            least = std::min(least, ratio - 1);
            most = std::max(most, ratio - 1);
        }
    }
    // Bounds on both sides of each extreme hold the documented figures in place: the full round
    // tank gives 0.78564 / 0.785398 - 1, about 0.00031. A more accurate sum would fail here too
    // and would call for new figures in the notes.
    EXPECT_GT(least, 0.00008);
    EXPECT_LT(least, 0.00009);
    EXPECT_GT(most, 0.00030);
    EXPECT_LT(most, 0.00031);
}

// The shortfalls are positive fractions, 0.067 meaning 6.7 % too low, while the test computes
// deviations with a minus sign and negates these for the comparison.
struct OblongCase {
    std::string_view shape;
    bool centresLevel;     // Oblong 1; Oblong 2 has one straight side, so its centres lie (D - d) / 2 apart in height
    double farShortfall;   // the largest, to a tenth of a percent, while a >= D
    double nearShortfall;  // the largest, for a down to (d + D) / 2
};

// The row has no id, so the shape name stands in for it in messages.
void PrintTo(const OblongCase& c, std::ostream* os)
{
    *os << c.shape;
}

using OblongShortfall = VolumeFormulaTable<OblongCase>;

// Against the true outline (the two ends joined by tangents): exact for equal ends, otherwise low by up to the
// figures the manual gives, which the smallest ends come close to.
TEST_P(OblongShortfall, IsNoneForEqualEndsAndBoundedOtherwise)
{
    const OblongCase& c = GetParam();
    // Full precision for the true outline; the formulas under test use 3.14159.
    const double pi = std::numbers::pi;
    // Relative error of the formula for end diameters d and 1 and length a; negative means too
    // low. For d near 0 and a = 1, Oblong 1 gives 0.5 + 3.14159 / 8 = 0.8927 against a true area
    // of 0.9566, a deviation of about -0.067.
    const auto deviation = [&](double d, double a) {
        const double D = 1;
        const double r1 = d / 2, r2 = D / 2;
        // The length a is measured along the straight direction. When the centres differ in height
        // by r2 - r1, their real distance is the hypotenuse.
        const double centres = c.centresLevel ? a : std::hypot(a, r2 - r1);
        // The lean of the tangents against the line of centres. The argument stays within 1
        // because a is at least (d + D) / 2, which is r1 + r2 and so no less than r2 - r1.
        const double theta = std::asin((r2 - r1) / centres);
        // Two trapezia between the tangent points plus a sector at each end. The tangents touch
        // the larger circle beyond its half, so its sector spans pi + 2 * theta and the smaller
        // one pi - 2 * theta. Half the radius squared times the angle gives the terms below.
        const double area =
            (r1 + r2) * centres * std::cos(theta) + r2 * r2 * (pi / 2 + theta) + r1 * r1 * (pi / 2 - theta);
        return VolumeOf(c.shape, {{F::A1, TextOf(d)}, {F::B1, "1"}, {F::C1, TextOf(a)}, {F::D1, "1"}}) / area - 1;
    };
    // Not exactly zero: the rounded pi in the formula leaves about -2.4e-7 for d = 1 and a = 2.
    EXPECT_NEAR(deviation(1, 2), 0, 1e-6) << "equal ends, 3.14159 for pi";
    // Both collect the most negative deviation of the sweep, so they begin at 0.
    double far = 0, near = 0;
    for (int i = 1; i <= 100; ++i) {
        // The first step uses almost no small end at all in place of 0.01, since the largest
        // shortfalls lie at that limit; a diameter of exactly 0 is left out. The remaining steps
        // run from 0.02 to 1.
        const double d = i == 1 ? 1e-6 : i / 100.0;
        for (int j = 0; j <= 40; ++j) {
            // For d = 0.5 this runs from 0.75 to 1 in 40 steps of 0.00625. At the lower end a
            // equals the sum of the radii, so ends with level centres just touch.
            const double a = (d + 1) / 2 + j * (1 - d) / 2 / 40;  // (d + D) / 2 .. D
            near = std::min(near, deviation(d, a));
            far = std::min(far, deviation(d, 1 + j / 4.0));  // D .. 11 D
        }
    }
    // Half of a tenth of a percent, in keeping with figures rounded to one decimal of a percent; a
    // shortfall that is smaller than documented fails just like a larger one.
    EXPECT_NEAR(far, -c.farShortfall, 0.0005);
    EXPECT_NEAR(near, -c.nearShortfall, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Notes, OblongShortfall,
                         testing::Values(OblongCase{"Oblong 1", true, 0.067, 0.182},
                                         OblongCase{"Oblong 2", false, 0.115, 0.234}),
                         [](const testing::TestParamInfo<OblongCase>& info) {
                             // The shape names contain a space, which gtest does not allow in a
                             // test name, so the name is picked from the flag that tells the two
                             // rows apart.
                             return std::string(info.param.centresLevel ? "Oblong1" : "Oblong2");
                         });

}  // namespace
}  // namespace quillet
