/*
 * Follows a standard size from its label to the figures and text that come out. Shape and label
 * give a unit weight in kg/m; StandardSizeVolume turns that weight, a length and a quantity into a
 * volume in the cube of the length unit; CubicUnitToCubicMetres brings it back to cubic metres,
 * where Accumulator applies a density. Tables of cases cover the volume, the six units, the mass
 * and the two printed lines, and two single tests fix the density and the overflow behaviour. The
 * expected volumes are worked out from 7860 kg/m3, so they must change together if that density
 * does.
 */
#include "common/Fault.h"
#include "items/Report.h"
#include "profiles/ProfileTable.h"
#include "totals/Accumulator.h"
#include "units/LengthUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quillet {
namespace {

using enum LengthUnit;

// Relative comparison for values far from 1 (cubic millimetres, cubic yards).
::testing::AssertionResult NearlyEqual(double actual, double expected, double relative = 1e-12)
{
    // The tolerance scales with the expected value: for 76335.878 mm3 it is about 7.6e-8. Where 0
    // is expected it is 0 too, so zero length, zero quantity and a label without a row need an
    // exact 0. A NaN makes the comparison false and ends in the failure branch.
    if (std::fabs(actual - expected) <= relative * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << ", expected " << expected;
}

// --- A standard size from its label to the volume handed to the pipeline -----------------------------------------

struct SizeCase {
    // Becomes the last part of the test's name, so it must be unique within its table and consist
    // of letters, digits or underscores.
    const char* name;
    std::string_view shape;
    std::string_view label;
    // Counted in `unit`, not in the millimetres of the label.
    double length;
    LengthUnit unit;
    int32_t quantity;
    // In kg per metre whatever `unit` is, and 0 for a label that has no row.
    double unitWeight;   // what the lookup must find for the label
    double cubicUnit;    // volume in the cube of the selected length unit
    double cubicMetres;  // the same after the pipeline's conversion back
};

class StandardSizeVolumeTest : public ::testing::TestWithParam<SizeCase> {};

// The weight that was looked up, not the expected one, goes on into the volume, so a wrong row can
// fail the later checks as well. For the channel of 120 inches the chain is 1.74 kg/m, then
// 41.1757 in3, then 1.74 * 3.048 / 7860 = 0.000674748 m3.
TEST_P(StandardSizeVolumeTest, LooksUpTheSizeAndGivesTheVolumeInTheCubeOfTheLengthUnit)
{
    const SizeCase& c = GetParam();
    const double unitWeight = ProfileUnitWeight(c.shape, c.label);
    EXPECT_DOUBLE_EQ(unitWeight, c.unitWeight);
    const double volume = StandardSizeVolume(unitWeight, c.length, c.unit, c.quantity);
    EXPECT_TRUE(NearlyEqual(volume, c.cubicUnit));
    EXPECT_TRUE(NearlyEqual(CubicUnitToCubicMetres(volume, c.unit), c.cubicMetres));
}

// Labels are matched as exact text: with two blanks after 200 the size weighs 79.36, with one
// blank 79.4, so neither label may be tidied. The H-beam figure 0.0467175572519084 is 20.4 * 6 * 3
// / 7860. The centimetre row multiplies cubic metres by 1e6, and the foot row divides them by
// 0.028316846592, the cubic metres in a cubic foot.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, StandardSizeVolumeTest,
    ::testing::Values(
        // 0.6 / 7860 m3 = 76335.878... mm3
        SizeCase{"SmallestAngleOneMetreInMillimetres", "Angle", "20 x 20 x 2", 1000, Millimeter, 1, 0.6,
                 76335.87786259541, 0.6 / 7860},
        SizeCase{"HebSixMetresThreeTimes", "H-Beam", "100 x 100 x 6 x 10", 6, Meter, 3, 20.4, 0.0467175572519084,
                 0.0467175572519084},
        // 120 inch = 3.048 m; 1.74 * 3.048 / 7860 m3 = 41.1757 in3
        SizeCase{"UpnInInches", "U-Channel", "30 x 15 x 4 x 4", 120, Inch, 1, 1.74, 41.175654870393714,
                 1.74 * 3.048 / 7860},
        // A size that stands in two families weighs what its later row says, whichever family shows it.
        SizeCase{"IpeaSizeTakesTheIpeaaWeight", "I-Beam", "267 x 135 x 5.5 x 8.7", 1, Meter, 1, 30.73, 30.73 / 7860,
                 30.73 / 7860},
        SizeCase{"HdSizeTakesTheAllTypesWeight", "H-Beam", "569 x 454 x 78 x 125", 100, Centimeter, 1, 1088,
                 1088.0 / 7860 * 1e6, 1088.0 / 7860},
        SizeCase{"IpeaaDoubleBlankLabel", "I-Beam", "497 x 200  x 8.4 x 14.5", 1, Meter, 2, 79.36, 2 * 79.36 / 7860,
                 2 * 79.36 / 7860},
        SizeCase{"IpeaSingleBlankLabel", "I-Beam", "497 x 200 x 8.4 x 14.5", 1, Meter, 2, 79.4, 2 * 79.4 / 7860,
                 2 * 79.4 / 7860},
        SizeCase{"TeeBarInFeet", "Tee Bar", "20 x 20 x 3", 10, Foot, 1, 0.88, 0.88 * 3.048 / 7860 / 0.028316846592,
                 0.88 * 3.048 / 7860},
        // Computed as typed: no range check on the length or the quantity.
        SizeCase{"ZeroLength", "Angle", "20 x 20 x 2", 0, Millimeter, 1, 0.6, 0, 0},
        SizeCase{"NegativeLength", "Angle", "20 x 20 x 2", -1000, Millimeter, 1, 0.6, -76335.87786259541, -0.6 / 7860},
        SizeCase{"NegativeQuantity", "H-Beam", "100 x 100 x 6 x 10", 6, Meter, -3, 20.4, -0.0467175572519084,
                 -0.0467175572519084},
        SizeCase{"ZeroQuantity", "H-Beam", "100 x 100 x 6 x 10", 6, Meter, 0, 20.4, 0, 0},
        // A label without a row still gives an item, of no volume.
        SizeCase{"LabelWithoutRow", "H-Beam", "20 x 20 x 2", 6, Meter, 1, 0, 0, 0}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// --- The six length units ------------------------------------------------------------------------------------------

struct UnitCase {
    const char* name;
    LengthUnit unit;
    double length;
    // The section in the square of `unit` times `length`: 10 cm2 * 100 cm = 1000 cm3.
    double cubicUnit;
};

class StandardSizeUnitTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(StandardSizeUnitTest, VolumeIsTheSectionInTheSquareUnitTimesTheLength)
{
    // 7.86 kg/m at 7860 kg/m3 is a section of exactly 0.001 m2 (1000 mm2, 10 cm2, 1.5500031 in2,
    // 0.0107639104 ft2, 0.00119599005 yd2).
    const UnitCase& c = GetParam();
    // The weight is passed in directly, without a label, so a failure here points at the unit
    // conversion and not at the table lookup.
    EXPECT_TRUE(NearlyEqual(StandardSizeVolume(7.86, c.length, c.unit, 1), c.cubicUnit));
}

INSTANTIATE_TEST_SUITE_P(Units, StandardSizeUnitTest,
                         ::testing::Values(UnitCase{"Millimeter", Millimeter, 1000, 1000000},
                                           UnitCase{"Centimeter", Centimeter, 100, 1000},
                                           UnitCase{"Meter", Meter, 1, 0.001},
                                           UnitCase{"Inch", Inch, 10, 15.500031000062},
                                           UnitCase{"Foot", Foot, 1, 0.010763910416709722},
                                           UnitCase{"Yard", Yard, 1, 0.0011959900463010802}),
                         [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

// --- Mass: the pipeline multiplies the volume by the material's density ------------------------------------------

struct MassCase {
    const char* name;
    std::string_view shape;
    std::string_view label;
    double length;
    LengthUnit unit;
    int32_t quantity;
    // 7850.3f lies about 2.5e-8 (relative) below 7850.3, far more than the tolerance of 1e-12, so
    // the expected mass of that row has to be built from the rounded value.
    float density;
    double kilograms;
};

class StandardSizeMassTest : public ::testing::TestWithParam<MassCase> {};

TEST_P(StandardSizeMassTest, MassIsUnitWeightTimesLengthTimesQuantityScaledByTheDensity)
{
    const MassCase& c = GetParam();
    const double volume = StandardSizeVolume(ProfileUnitWeight(c.shape, c.label), c.length, c.unit, c.quantity);
    // A fresh accumulator for each case, so ItemMass speaks of the one item committed below.
    Accumulator totals;
    // The volume has to be back in cubic metres here, because the density is per cubic metre. The
    // density is handed over as a callable that returns the row's value.
    totals.CommitItem(CubicUnitToCubicMetres(volume, c.unit), Sign::Add, [&] { return c.density; });
    EXPECT_TRUE(NearlyEqual(totals.ItemMass(), c.kilograms));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, StandardSizeMassTest,
    ::testing::Values(
        // At 7860 kg/m3, the density the unit weights are given for, the mass is unit weight x length x quantity.
        MassCase{"AngleAtSteelDensity", "Angle", "20 x 20 x 2", 1000, Millimeter, 1, 7860.0f, 0.6},
        MassCase{"HebAtSteelDensity", "H-Beam", "100 x 100 x 6 x 10", 6, Meter, 3, 7860.0f, 367.2},
        // 20.4 * 6 * 3 * 2700 / 7860
        MassCase{"HebAtAluminiumDensity", "H-Beam", "100 x 100 x 6 x 10", 6, Meter, 3, 2700.0f, 126.13740458015268},
        // The working density is a 32-bit float: 7850.3 is held as 7850.2998046875.
        MassCase{"DensityAsThirtyTwoBitFloat", "H-Beam", "100 x 100 x 6 x 10", 6, Meter, 3, 7850.3f,
                 0.0467175572519084 * 7850.2998046875}),
    [](const ::testing::TestParamInfo<MassCase>& info) { return std::string(info.param.name); });

// The manual's note on the standard sizes is written from the table's density; the calculation must divide by it.
TEST(StandardSizeDensityTest, TakesTheWeightsAtTheDensityTheTableStates)
{
    // The weight equals the divisor, so the quotient is exactly 1 whatever the constant holds, and
    // an exact comparison is possible. The number 7860 itself is pinned by the rows above, which
    // divide by it literally.
    EXPECT_EQ(StandardSizeVolume(kUnitWeightDensity, 1, Meter, 1), 1.0);
}

TEST(StandardSizeFaultTest, AnOverflowingLengthIsAFloatingPointFault)
{
    try {
        // 1088 / 7860 * 1e307 * 1000 is about 1.4e309, beyond the largest double of about 1.8e308,
        // although each factor is finite by itself. The result is dropped because the call is
        // expected to throw.
        StandardSizeVolume(1088, 1e307, Meter, 1000);
        // Reached when nothing was thrown. It records the failure and returns, so the handler is
        // skipped; an exception of another type passes the handler and is reported by the test
        // framework.
        FAIL() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}

// --- The two item lines --------------------------------------------------------------------------------------------

struct LinesCase {
    const char* name;
    std::string_view shape;
    std::string_view label;
    // Text and not a number: the leading blank of " 2,50" survives and gives two blanks after the
    // equals sign.
    std::string_view lengthText;
    // Names the unit of the length alone; the label's sizes are followed by mm in each row, even
    // where the length is in yards.
    std::string_view unitName;
    std::vector<std::string> lines;
};

class StandardSizeLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(StandardSizeLinesTest, HeadingWithLabelAndLengthAsTyped)
{
    const LinesCase& c = GetParam();
    // Whole vectors are compared, so a missing line, an extra line or a swapped order fails just
    // as a wrong character does.
    EXPECT_EQ(StandardSizeLines(c.shape, c.label, c.lengthText, c.unitName), c.lines);
}

// The spelling of the heading depends on the shape: Angle turns into ANGLE and Tee Bar into TEE
// Bar, while the three others keep their name. The I-beam row keeps the double blank of its label,
// the same text the weight lookup needs.
INSTANTIATE_TEST_SUITE_P(Shapes, StandardSizeLinesTest,
                         ::testing::Values(LinesCase{"Angle",
                                                     "Angle",
                                                     "20 x 20 x 2",
                                                     "1000",
                                                     "millimeter",
                                                     {"ANGLE: 20 x 20 x 2 mm", "Length = 1000 (millimeter)"}},
                                           LinesCase{"TeeBar",
                                                     "Tee Bar",
                                                     "120 x 120 x 13",
                                                     "3",
                                                     "meter",
                                                     {"TEE Bar: 120 x 120 x 13 mm", "Length = 3 (meter)"}},
                                           LinesCase{"UChannel",
                                                     "U-Channel",
                                                     "30 x 15 x 4 x 4",
                                                     "120",
                                                     "inch",
                                                     {"U-Channel: 30 x 15 x 4 x 4 mm", "Length = 120 (inch)"}},
                                           LinesCase{"HBeam",
                                                     "H-Beam",
                                                     "100 x 100 x 6 x 10",
                                                     "6",
                                                     "meter",
                                                     {"H-Beam: 100 x 100 x 6 x 10 mm", "Length = 6 (meter)"}},
                                           LinesCase{"IBeam",
                                                     "I-Beam",
                                                     "497 x 200  x 8.4 x 14.5",
                                                     "2",
                                                     "yard",
                                                     {"I-Beam: 497 x 200  x 8.4 x 14.5 mm", "Length = 2 (yard)"}},
                                           // The length stands as typed, decimal comma and blanks included.
                                           LinesCase{"LengthAsTyped",
                                                     "H-Beam",
                                                     "100 x 100 x 6 x 10",
                                                     " 2,50",
                                                     "foot",
                                                     {"H-Beam: 100 x 100 x 6 x 10 mm", "Length =  2,50 (foot)"}}),
                         [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
