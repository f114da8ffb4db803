#include "units/LengthUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace quillet {
namespace {

constexpr LengthUnit kMillimeter = LengthUnit::Millimeter, kCentimeter = LengthUnit::Centimeter,
                     kMeter = LengthUnit::Meter, kInch = LengthUnit::Inch, kFoot = LengthUnit::Foot,
                     kYard = LengthUnit::Yard;

// The lists show these rows in this order and select by position; the item lists name the unit, the tool tips its
// symbol.
TEST(LengthUnits, EachListRow)
{
    const struct {
        std::string_view name;
        std::string_view symbol;
        double metres;
    } expected[] = {
        {"millimeter", "mm", 0.001}, {"centimeter", "cm", 0.01}, {"meter", "m", 1},
        {"inch", "in", 0.0254},      {"foot", "ft", 0.3048},     {"yard", "yd", 0.9144},
    };
    const auto rows = LengthUnitRows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const auto& e = expected[row];
        SCOPED_TRACE(e.name);
        const LengthUnit unit = LengthUnitAtRow(row);
        EXPECT_EQ(LengthUnitInfo(unit).name, e.name);
        EXPECT_EQ(LengthUnitInfo(unit).symbol, e.symbol);
        EXPECT_EQ(MetresPerUnit(unit), e.metres);
        EXPECT_EQ(FindLengthUnit(e.name), unit);
    }
    EXPECT_EQ(FindLengthUnit("Meter"), std::nullopt);
    EXPECT_EQ(FindLengthUnit("meter "), std::nullopt);
    EXPECT_EQ(FindLengthUnit(""), std::nullopt);
}

// A list with no selected row (-1), or a row the list does not have, must convert nothing rather than pick some
// unit: the item is then taken as metres.
TEST(LengthUnits, ARowOutsideTheListConvertsNothing)
{
    const int listed = static_cast<int>(LengthUnitRows().size());
    for (const int row : {-1, listed, 1000}) {
        EXPECT_EQ(LengthUnitAtRow(row), LengthUnit::None) << row;
        EXPECT_EQ(LengthUnitInfo(LengthUnitAtRow(row)).name, "") << row;
        EXPECT_EQ(MetresPerUnit(LengthUnitAtRow(row)), 1) << row;
        EXPECT_EQ(CubicUnitToCubicMetres(12.5, LengthUnitAtRow(row)), 12.5) << row;
        EXPECT_EQ(CubicMetresToCubicUnit(12.5, LengthUnitAtRow(row)), 12.5) << row;
        EXPECT_EQ(LengthToMetres(12.5, LengthUnitAtRow(row)), 12.5) << row;
    }
}

// Each conversion must keep its order of operations, or totals differ in the last digit from earlier reports of the
// same items. The inputs are chosen so that the obvious shortcut (one factor instead of three, × 0.001 instead of
// ÷ 1000, ...) lands on a neighbouring double.
struct ConversionCase {
    std::string_view id;
    double (*convert)(double, LengthUnit);
    LengthUnit unit;
    double input;
    double expected;  // the conversion as written
    double shortcut;  // a rewriting that would give another result; NaN where there is none
};

void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << c.id;
}

class LengthUnitConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(LengthUnitConversion, IsCarriedOutAsWritten)
{
    const ConversionCase& c = GetParam();
    if (!std::isnan(c.shortcut)) {
        ASSERT_NE(c.expected, c.shortcut) << "the input does not tell the two ways apart";
    }
    EXPECT_EQ(c.convert(c.input, c.unit), c.expected);
}

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    CubicUnitToCubicMetres, LengthUnitConversion,
    testing::Values(
        ConversionCase{"Millimeter", CubicUnitToCubicMetres, kMillimeter, 12.5, 12.5 / 1000000000, 12.5 * 1e-9},
        ConversionCase{"Centimeter", CubicUnitToCubicMetres, kCentimeter, 12.5, 12.5 / 1000000, 12.5 * 1e-6},
        ConversionCase{"Meter", CubicUnitToCubicMetres, kMeter, 12.5, 12.5, kNone},
        ConversionCase{"Inch", CubicUnitToCubicMetres, kInch, 12.5, 12.5 * 0.0254 * 0.0254 * 0.0254,
                       12.5 * 1.6387064e-5},
        // One cubic inch: 1 × 0.0254 × 0.0254 × 0.0254 is 1.6387064e-5 m³ to the last bit.
        ConversionCase{"InchCubeOne", CubicUnitToCubicMetres, kInch, 1, 1.6387064e-5, kNone},
        ConversionCase{"Foot", CubicUnitToCubicMetres, kFoot, 12.5, 12.5 * 0.3048 * 0.3048 * 0.3048,
                       12.5 * 0.028316846592},
        ConversionCase{"Yard", CubicUnitToCubicMetres, kYard, 12.5, 12.5 * 0.9144 * 0.9144 * 0.9144,
                       12.5 * 0.764554857984}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.id); });

INSTANTIATE_TEST_SUITE_P(CubicMetresToCubicUnit, LengthUnitConversion,
                         testing::Values(ConversionCase{"Millimeter", CubicMetresToCubicUnit, kMillimeter, 0.7,
                                                        0.7 * 1000000000, 0.7 / 1e-9},
                                         ConversionCase{"Centimeter", CubicMetresToCubicUnit, kCentimeter, 0.1,
                                                        0.1 * 1000000, 0.1 / 1e-6},
                                         ConversionCase{"Meter", CubicMetresToCubicUnit, kMeter, 0.7, 0.7, kNone},
                                         ConversionCase{"Inch", CubicMetresToCubicUnit, kInch, 12.5,
                                                        12.5 / 1.6387064e-5, 12.5 / 0.0254 / 0.0254 / 0.0254},
                                         ConversionCase{"Foot", CubicMetresToCubicUnit, kFoot, 12.5,
                                                        12.5 / 0.028316846592, 12.5 / 0.3048 / 0.3048 / 0.3048},
                                         ConversionCase{"Yard", CubicMetresToCubicUnit, kYard, 3, 3 / 0.764554857984,
                                                        3 / 0.9144 / 0.9144 / 0.9144}),
                         [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.id); });

INSTANTIATE_TEST_SUITE_P(
    LengthToMetres, LengthUnitConversion,
    testing::Values(ConversionCase{"Millimeter", LengthToMetres, kMillimeter, 123.456, 123.456 / 1000, 123.456 * 0.001},
                    ConversionCase{"Centimeter", LengthToMetres, kCentimeter, 3.1, 3.1 / 100, 3.1 * 0.01},
                    ConversionCase{"Meter", LengthToMetres, kMeter, 3.1, 3.1, kNone},
                    ConversionCase{"Inch", LengthToMetres, kInch, 3, 3 * 0.0254, 3 / 39.37007874015748},
                    ConversionCase{"Foot", LengthToMetres, kFoot, 12.5, 12.5 * 0.3048, 12.5 / 3.280839895013123},
                    ConversionCase{"Yard", LengthToMetres, kYard, 7, 7 * 0.9144, 7 / 1.0936132983377078}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace quillet
