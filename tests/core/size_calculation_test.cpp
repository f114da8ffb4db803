#include "sizecalc/SizeCalculation.h"

#include "common/Fault.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

namespace quillet {
namespace {

constexpr LengthUnit kMillimeter = LengthUnit::Millimeter, kCentimeter = LengthUnit::Centimeter,
                     kMeter = LengthUnit::Meter, kInch = LengthUnit::Inch, kFoot = LengthUnit::Foot,
                     kYard = LengthUnit::Yard;

// The size page's own source units: a typed value v becomes kg or m3 by exactly this one operation. The constants
// are rounded (1.31 for the cubic yard, not 1.30795...) and must not be replaced by the exact unit sizes of the
// result lists: users check the page's results against sizes they have written down before.
struct SourceUnitCase {
    bool volume;  // which list of the page
    int row;
    std::string_view name;
    char op;  // '/' or '*'
    double constant;
};

void PrintTo(const SourceUnitCase& c, std::ostream* os)
{
    *os << c.name;
}

const SourceUnitCase kSourceUnits[] = {
    {false, 0, "gram", '/', 1000},
    {false, 1, "kilogram", '/', 1},
    {false, 2, "metric ton", '/', 0.001},
    {false, 3, "carat", '/', 5000},
    {false, 4, "ounce", '/', 35.27396},
    {false, 5, "troy ounce", '/', 32.151},
    {false, 6, "pound", '/', 2.20462},
    {true, 0, "cubic meter", '/', 1},
    {true, 1, "decaliter", '/', 100},
    {true, 2, "liter", '/', 1000},
    {true, 3, "milliliter", '/', 1000000},
    {true, 4, "gallon [UK]", '/', 219.97},
    {true, 5, "gallon [US, dry]", '/', 227.02},
    {true, 6, "gallon [US, liquid]", '/', 264.17},
    {true, 7, "quart [UK]", '/', 879.88},
    {true, 8, "quart [US, dry]", '/', 908.08},
    {true, 9, "quart [US, liquid]", '/', 1056.69},
    {true, 10, "pint [UK]", '/', 1759.75},
    {true, 11, "pint [US, dry]", '/', 1816.17},
    {true, 12, "pint [US, liquid]", '/', 2113.38},
    {true, 13, "barrel [UK]", '/', 6.11},
    {true, 14, "barrel [US, dry]", '/', 8.65},
    {true, 15, "barrel [US, liquid]", '*', 0.119240472},
    {true, 16, "cubic yard", '/', 1.31},
    {true, 17, "cubic foot", '/', 35.31},
    {true, 18, "cubic inch", '/', 61023.74},
    {true, 19, "bushel [UK]", '/', 27.5},
    {true, 20, "bushel [US, dry]", '*', 0.03523907},
};

TEST(SizeSourceUnits, ListsHaveSevenMassAndTwentyOneVolumeUnits)
{
    EXPECT_EQ(SizeMassUnits().size(), 7u);
    EXPECT_EQ(SizeVolumeUnits().size(), 21u);
}

class SourceUnitRow : public testing::TestWithParam<SourceUnitCase> {};

TEST_P(SourceUnitRow, NameAndConversionAsWritten)
{
    const SourceUnitCase& c = GetParam();
    const auto table = c.volume ? SizeVolumeUnits() : SizeMassUnits();
    ASSERT_LT(static_cast<size_t>(c.row), table.size());
    EXPECT_EQ(table[static_cast<size_t>(c.row)].name, c.name);
    // Compared exactly: a constant rounded otherwise, or a multiplication where the page divides, shows at once.
    for (const double v : {7.0, 0.3}) {
        const double expected = c.op == '/' ? v / c.constant : v * c.constant;
        EXPECT_EQ(ToBaseUnit(table, c.row, v), expected) << "v = " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(AllRows, SourceUnitRow, testing::ValuesIn(kSourceUnits));

TEST(SizeCalculation, CubeSide)
{
    const struct {
        double cubicMetres;
        LengthUnit unit;
        double expected;
        double tolerance;
        // clang-format off
    } cases[] = {
        {1, kMillimeter, 1000, 1e-9},
        {1.0 / 7850, kMillimeter, 50.3164641, 1e-6},
        {1.0 / 1.31, kYard, 0.999478, 1e-6},  // the page's cubic yard is not an exact one
        {0.001, kCentimeter, 10, 1e-12},
        {0, kInch, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_NEAR(CubeSide(c.cubicMetres, c.unit), c.expected, c.tolerance) << c.cubicMetres;
}

TEST(SizeCalculation, BarLength)
{
    // 1 litre with a 10 mm x 10 mm cross-section is 10 m long.
    EXPECT_NEAR(BarLength(0.001, 0.01, 0.01, kMillimeter), 10000, 1e-8);
    EXPECT_NEAR(BarLength(0.001, 0.01, 0.01, kMeter), 10, 1e-12);
    // 7.85 kg of a 7850 kg/m3 steel, 0.1 m x 0.01 m: 1 m.
    EXPECT_NEAR(BarLengthFromMass(7.85, 0.1, 0.01, 7850.0f, kFoot), 1 / 0.3048, 1e-9);
    EXPECT_EQ(BarLength(0, 0.01, 0.01, kMillimeter), 0);
}

TEST(SizeCalculation, ArithmeticFaults)
{
    const struct {
        const char* what;
        double (*compute)();
        FaultKind kind;
        // clang-format off
    } cases[] = {
        {"negative volume of a cube", [] { return CubeSide(-1, kMillimeter); }, FaultKind::InvalidOperation},
        {"side A of 0", [] { return BarLength(0.001, 0, 0.01, kMillimeter); }, FaultKind::DivisionByZero},
        {"no volume and side A of 0", [] { return BarLength(0, 0, 0.01, kMillimeter); },
         FaultKind::InvalidOperation},
        {"density 0", [] { return BarLengthFromMass(1, 0.01, 0.01, 0.0f, kMillimeter); },
         FaultKind::DivisionByZero},
    };
    // clang-format on
    for (const auto& c : cases) {
        try {
            c.compute();
            ADD_FAILURE() << c.what << ": no fault";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind(), c.kind) << c.what;
        }
    }
}

// The page's Calculate button: which texts each shape needs, which formula the source kind picks, and that only a
// mass asks for the material's density (the page rereads it from the material files, so a volume must not).
TEST(SizeCalculation, RequestPicksShapeAndSource)
{
    constexpr int kKilogram = 1;
    constexpr int kLiter = 2;
    const struct {
        const char* what;
        SizeRequest request;
        std::optional<double> expected;
        int densityReads;
        // clang-format off
    } cases[] = {
        {"cube of 7.85 kg of steel", {SizeShape::Cube, SizeSource::Mass, "7.85", kKilogram, "", "", kMeter}, 0.1, 1},
        {"cube of 1 litre", {SizeShape::Cube, SizeSource::Volume, "1", kLiter, "", "", kCentimeter}, 10, 0},
        {"bar of 1 litre, 10 x 10 mm", {SizeShape::Bar, SizeSource::Volume, "1", kLiter, "10", "10", kMillimeter},
         10000, 0},
        {"bar of 7.85 kg, 100 x 10 mm", {SizeShape::Bar, SizeSource::Mass, "7.85", kKilogram, "100", "10",
         kMillimeter}, 1000, 1},
        {"cube without a value", {SizeShape::Cube, SizeSource::Mass, "", kKilogram, "1", "1", kMeter}, std::nullopt,
         0},
        {"bar without side A", {SizeShape::Bar, SizeSource::Mass, "1", kKilogram, "", "1", kMeter}, std::nullopt, 0},
        {"bar without side B", {SizeShape::Bar, SizeSource::Volume, "1", kLiter, "1", "", kMeter}, std::nullopt, 0},
        {"bar without a value", {SizeShape::Bar, SizeSource::Volume, "", kLiter, "1", "1", kMeter}, std::nullopt, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        int reads = 0;
        const std::optional<double> size = SizeFromRequest(c.request, [&] {
            ++reads;
            return 7850.0f;
        });
        ASSERT_EQ(size.has_value(), c.expected.has_value()) << c.what;
        if (size) {
            EXPECT_NEAR(*size, *c.expected, 1e-9 * *c.expected) << c.what;
        }
        EXPECT_EQ(reads, c.densityReads) << c.what;
    }
}

TEST(SizeCalculation, RequestPassesFaultsOn)
{
    // A bar side of 0 divides by zero; the page shows the fault, not "Missing Data".
    const SizeRequest request{SizeShape::Bar, SizeSource::Volume, "1", 0, "0", "1", kMeter};
    EXPECT_THROW(SizeFromRequest(request, [] { return 1.0f; }), Fault);
}

}  // namespace
}  // namespace quillet
