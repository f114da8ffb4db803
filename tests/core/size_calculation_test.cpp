#include "sizecalc/SizeCalculation.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/VolumeFormulas.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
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
        const SizeAnswer answer = SizeFromRequest(c.request, [&] {
            ++reads;
            return 7850.0f;
        });
        ASSERT_EQ(answer.status == SizeAnswer::Status::Computed, c.expected.has_value()) << c.what;
        if (c.expected) {
            EXPECT_NEAR(answer.size, *c.expected, 1e-9 * *c.expected) << c.what;
        } else {
            EXPECT_EQ(answer.status, SizeAnswer::Status::Missing) << c.what;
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

// Round stock: the length from the section of the first page's round bar (0.7854 D^2) and round pipe
// (3.1416 T (D - T)), worked by hand.
TEST(SizeCalculation, RoundStockLength)
{
    constexpr int kKilogram = 1;
    constexpr int kLiter = 2;
    const struct {
        const char* what;
        SizeRequest request;
        double expected;
        int densityReads;
    } cases[] = {
        // 1,000,000 mm3 / (0.7854 x 100 x 100 mm2) = 127.32366 mm
        {"round bar of 1 litre, D 100 mm",
         {SizeShape::RoundBar, SizeSource::Volume, "1", kLiter, "100", "", kMillimeter},
         1e6 / 7854,
         0},
        // 10 kg / 7850 kg/m3 / (0.7854 x 0.05 x 0.05 m2) = 0.648783 m
        {"round bar of 10 kg of steel, D 5 cm",
         {SizeShape::RoundBar, SizeSource::Mass, "10", kKilogram, "5", "", kCentimeter},
         10.0 / 7850 / (0.7854 * 0.05 * 0.05) * 100,
         1},
        // 1,000,000 mm3 / (3.1416 x 5 x 55 mm2) = 1157.48778 mm
        {"round tube of 1 litre, D 60 mm, wall 5 mm",
         {SizeShape::RoundTube, SizeSource::Volume, "1", kLiter, "60", "5", kMillimeter},
         1e6 / (3.1416 * 5 * 55),
         0},
        // the page's pound is 1 / 2.20462 kg; a 2 in tube with a 0.25 in wall
        {"round tube of a pound of steel, inches",
         {SizeShape::RoundTube, SizeSource::Mass, "1", 6, "2", "0.25", LengthUnit::Inch},
         1 / 2.20462 / 7850 / (3.1416 * 0.25 * 1.75 * 0.0254 * 0.0254) / 0.0254,
         1},
    };
    for (const auto& c : cases) {
        int reads = 0;
        const SizeAnswer answer = SizeFromRequest(c.request, [&] {
            ++reads;
            return 7850.0f;
        });
        ASSERT_EQ(answer.status, SizeAnswer::Status::Computed) << c.what << ": " << answer.refusal;
        EXPECT_NEAR(answer.size, c.expected, 1e-12 * c.expected) << c.what;
        EXPECT_EQ(reads, c.densityReads) << c.what;
    }
}

// A length found on the size page, booked on the first page as the round bar or round pipe of that section, gives
// back the volume it was found for: both pages use one formula.
TEST(SizeCalculation, RoundStockLengthBooksBackItsVolume)
{
    const struct {
        SizeShape shape;
        const char* shapeName;
        const char* diameter;
        const char* wall;
    } cases[] = {
        {SizeShape::RoundBar, "Bar_Round", "37.5", ""},
        {SizeShape::RoundTube, "Pipe_Round", "88.9", "3.2"},
    };
    for (const auto& c : cases) {
        const SizeRequest request{c.shape, SizeSource::Volume, "2.5", 2, c.diameter, c.wall, kMillimeter};
        const SizeAnswer answer = SizeFromRequest(request, [] { return 1.0f; });
        ASSERT_EQ(answer.status, SizeAnswer::Status::Computed) << c.shapeName;
        // The round bar's diameter stands in its second field, the pipe's in its first, before the wall.
        const std::map<Field, std::string> texts =
            c.shape == SizeShape::RoundBar
                ? std::map<Field, std::string>{{Field::P2, c.diameter}, {Field::PL, FormatGeneral(answer.size)}}
                : std::map<Field, std::string>{
                      {Field::P1, c.diameter}, {Field::P2, c.wall}, {Field::PL, FormatGeneral(answer.size)}};
        const VolumeOutcome booked = ComputeVolume(
            *FindShape(c.shapeName), [&](Field f) { return texts.at(f); }, 1);
        EXPECT_NEAR(booked.volume, 2.5e6, 1e-6) << c.shapeName;  // 2.5 litres in cubic millimetres
    }
}

// What the round stock needs: every text its shape uses, and a section that exists.
TEST(SizeCalculation, RoundStockRefusesSectionsThatCannotBeMade)
{
    const auto ask = [](SizeShape shape, const char* value, const char* diameter, const char* wall) {
        const SizeRequest request{shape, SizeSource::Volume, value, 0, diameter, wall, kMillimeter};
        return SizeFromRequest(request, [] { return 7850.0f; });
    };
    using Status = SizeAnswer::Status;
    const auto bar = SizeShape::RoundBar, tube = SizeShape::RoundTube;
    EXPECT_EQ(ask(bar, "", "10", "").status, Status::Missing);
    EXPECT_EQ(ask(bar, "1", "", "").status, Status::Missing);
    EXPECT_EQ(ask(bar, "1", "10", "").status, Status::Computed) << "a round bar has no wall";
    EXPECT_EQ(ask(tube, "1", "10", "").status, Status::Missing);
    EXPECT_EQ(ask(tube, "1", "", "1").status, Status::Missing);

    const struct {
        SizeShape shape;
        const char* diameter;
        const char* wall;
        const char* refusal;
    } refused[] = {
        {bar, "0", "", "D = 0 millimeter is not a diameter.\r\nThe diameter must be greater than 0."},
        {bar, "-20", "", "D = -20 millimeter is not a diameter.\r\nThe diameter must be greater than 0."},
        {tube, "-20", "2", "D = -20 millimeter is not a diameter.\r\nThe diameter must be greater than 0."},
        {tube, "50", "0",
         "A wall of T = 0 millimeter leaves no material.\r\nThe wall must be greater than 0 and less than half of D."},
        {tube, "50", "-1",
         "A wall of T = -1 millimeter leaves no material.\r\nThe wall must be greater than 0 and less than half of "
         "D."},
        {tube, "50", "25",
         "A wall of T = 25 millimeter leaves no bore in D = 50 millimeter.\r\nThe wall must be less than half of D "
         "(25 millimeter)."},
        {tube, "50", "30",
         "A wall of T = 30 millimeter leaves no bore in D = 50 millimeter.\r\nThe wall must be less than half of D "
         "(25 millimeter)."},
    };
    for (const auto& c : refused) {
        const SizeAnswer answer = ask(c.shape, "1", c.diameter, c.wall);
        EXPECT_EQ(answer.status, Status::Refused) << c.diameter << " / " << c.wall;
        EXPECT_EQ(answer.refusal, c.refusal);
    }
    // Just under half of D leaves a bore.
    EXPECT_EQ(ask(tube, "1", "50", "24.99").status, Status::Computed);
    // Unreadable texts are faults, as everywhere on the page.
    EXPECT_THROW(ask(tube, "1", "5O", "1"), Fault);
    EXPECT_THROW(ask(tube, "1", "50", "l"), Fault);
}

}  // namespace
}  // namespace quillet
