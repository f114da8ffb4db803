#include "conversion/Conversion.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillet {
namespace {

using TableFn = std::span<const UnitRow> (*)();

int Row(TableFn table, std::string_view name)
{
    const int row = FindUnit(table(), name);
    EXPECT_GE(row, 0) << "no unit \"" << name << "\"";
    return row;
}

// The dialogs show the quantity as read and the result with up to 15 significant digits; each line here is what a
// user sees for the quantity and units, with the factors of the main window's unit tables.
struct LineCase {
    const char* test_name;
    TableFn table;
    std::string_view quantity;
    std::string_view from;
    std::string_view to;
    std::string_view line;
};

std::string LineCaseName(const testing::TestParamInfo<LineCase>& info)
{
    return info.param.test_name;
}

class ConversionLineCase : public testing::TestWithParam<LineCase> {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
};

TEST_P(ConversionLineCase, ShowsTheLine)
{
    const LineCase& c = GetParam();
    const auto line = ConversionLine(c.quantity, c.table(), Row(c.table, c.from), Row(c.table, c.to));
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, c.line);
}

const LineCase kLineCases[] = {
    {"CubicMeterToLiter", VolumeUnitTable, "1", "cubic meter", "liter", "1 cubic meter = 1000 liter"},
    {"UsGallonToLiter", VolumeUnitTable, "1", "gallon [US, liquid]", "liter", "1 gallon [US, liquid] = 3.785412 liter"},
    {"CubicMillimeterToCubicKilometer", VolumeUnitTable, "1", "cubic millimeter", "cubic kilometer",
     "1 cubic millimeter = 1E-18 cubic kilometer"},
    {"KilogramToPound", MassUnitTable, "1", "kilogram", "pound", "1 kilogram = 2.20462262184878 pound"},
    // The stored ounce (0.028349523 kg) is not exactly 1/16 of the stored pound; the line shows that as it is.
    {"PoundToOunce", MassUnitTable, "1", "pound", "ounce", "1 pound = 16.0000000705479 ounce"},
    {"GigatonneToMilligram", MassUnitTable, "1", "gigatonne", "milligram", "1 gigatonne = 1E18 milligram"},
    {"NewtonToKilogram", MassUnitTable, "1", "Newton", "kilogram", "1 Newton = 0.101971621 kilogram"},
    {"GramToGigatonne", MassUnitTable, "1", "gram", "gigatonne", "1 gram = 1E-15 gigatonne"},
    {"EmptyQuantityIsZero", VolumeUnitTable, "", "cubic meter", "liter", "0 cubic meter = 0 liter"},
    {"EmptyQuantitySameUnit", VolumeUnitTable, "", "cubic meter", "cubic meter", "0 cubic meter = 0 cubic meter"},
    {"CommaTypedShownAsRead", VolumeUnitTable, "2,5", "cubic meter", "liter", "2.5 cubic meter = 2500 liter"},
    {"BlanksAroundQuantity", VolumeUnitTable, " 3 ", "cubic meter", "liter", "3 cubic meter = 3000 liter"},
    {"LoneSeparatorIsZero", MassUnitTable, ".", "kilogram", "gram", "0 kilogram = 0 gram"},
    {"NegativeQuantity", MassUnitTable, "-2", "kilogram", "gram", "-2 kilogram = -2000 gram"},
    {"ExponentQuantity", MassUnitTable, "2.5e3", "gram", "kilogram", "2500 gram = 2.5 kilogram"},
    {"QuantityInScientificForm", MassUnitTable, "1e20", "kilogram", "kilogram", "1E20 kilogram = 1E20 kilogram"},
};

INSTANTIATE_TEST_SUITE_P(Examples, ConversionLineCase, testing::ValuesIn(kLineCases), LineCaseName);

// Units that are the same quantity under different names must convert 1 to 1 in every direction; a factor typed
// differently in one row would show up as 0.999999... or 1.0000...1.
struct AliasGroup {
    const char* test_name;
    TableFn table;
    std::vector<std::string_view> names;
};

std::string AliasGroupName(const testing::TestParamInfo<AliasGroup>& info)
{
    return info.param.test_name;
}

class ConversionAliasGroup : public testing::TestWithParam<AliasGroup> {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
};

TEST_P(ConversionAliasGroup, ConvertsOneToOne)
{
    const AliasGroup& group = GetParam();
    for (std::string_view from : group.names) {
        for (std::string_view to : group.names) {
            const auto line = ConversionLine("1", group.table(), Row(group.table, from), Row(group.table, to));
            ASSERT_TRUE(line.has_value());
            EXPECT_EQ(*line, "1 " + std::string(from) + " = 1 " + std::string(to));
        }
    }
}

const AliasGroup kAliasGroups[] = {
    {"CubicYard", VolumeUnitTable, {"yard", "cubic yard"}},
    {"CubicMeter", VolumeUnitTable, {"stere", "kiloliter", "cubic meter"}},
    {"Tonne", MassUnitTable, {"tonne", "ton [metric]", "metric ton", "megagram", "millier"}},
    {"Pound", MassUnitTable, {"pound", "lb, lbs"}},
    {"TroyOunce", MassUnitTable, {"troy ounce", "ounce [troy]"}},
    {"TroyPound", MassUnitTable, {"troy pound", "pound [troy]"}},
};

INSTANTIATE_TEST_SUITE_P(Aliases, ConversionAliasGroup, testing::ValuesIn(kAliasGroups), AliasGroupName);

// Quantities the dialog cannot convert: the fault ends the conversion and the general error display names it.
struct FaultCase {
    const char* test_name;
    std::string_view quantity;
    std::string_view from;
    std::string_view to;
    FaultKind kind;
    std::string_view message;
};

std::string FaultCaseName(const testing::TestParamInfo<FaultCase>& info)
{
    return info.param.test_name;
}

class ConversionFault : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
};

TEST_P(ConversionFault, Throws)
{
    const FaultCase& c = GetParam();
    try {
        ConversionLine(c.quantity, MassUnitTable(), Row(MassUnitTable, c.from), Row(MassUnitTable, c.to));
        FAIL() << "no fault for \"" << c.quantity << "\"";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), c.kind);
        EXPECT_EQ(std::string_view(fault.what()), c.message);
    }
}

const FaultCase kFaultCases[] = {
    // What the user has typed so far when starting a negative quantity or an exponent.
    {"LoneMinus", "-", "kilogram", "gram", FaultKind::Conversion, "'-' is not a valid number."},
    {"ExponentWithoutDigits", "1e", "kilogram", "gram", FaultKind::Conversion, "'1e' is not a valid number."},
    {"Letters", "abc", "kilogram", "gram", FaultKind::Conversion, "'abc' is not a valid number."},
    // The message shows the text as read, the comma already taken as the separator.
    {"MessageShowsExchangedSeparator", "1,5x", "kilogram", "gram", FaultKind::Conversion,
     "'1.5x' is not a valid number."},
    {"QuantityBeyondDouble", "1e400", "kilogram", "gram", FaultKind::Overflow, "Floating point overflow."},
    {"ResultBeyondDouble", "1e300", "gigatonne", "milligram", FaultKind::Overflow, "Floating point overflow."},
};

INSTANTIATE_TEST_SUITE_P(Faults, ConversionFault, testing::ValuesIn(kFaultCases), FaultCaseName);

// A list whose field holds typed text that names no unit has no row: nothing is converted, not even an unreadable
// quantity, so the dialog keeps its last line and shows no error for a half-typed unit name.
TEST(ConversionLine, NoSelectedRowConvertsNothing)
{
    SetDecimalSeparator(".");
    const auto table = VolumeUnitTable();
    const int meter = FindUnit(table, "cubic meter");
    const int size = static_cast<int>(table.size());
    EXPECT_FALSE(ConversionLine("1", table, -1, meter).has_value());
    EXPECT_FALSE(ConversionLine("1", table, meter, -1).has_value());
    EXPECT_FALSE(ConversionLine("1", table, -1, -1).has_value());
    EXPECT_FALSE(ConversionLine("1", table, meter, size).has_value());
    EXPECT_FALSE(ConversionLine("-", table, -1, meter).has_value());
}

class ConversionLineWithComma : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(","); }
    void TearDown() override { SetDecimalSeparator("."); }
};

// Where the user's separator is a comma, the line is written with it and a typed point is read as one.
TEST_F(ConversionLineWithComma, WritesAndReadsTheComma)
{
    const auto table = VolumeUnitTable();
    EXPECT_EQ(ConversionLine("2.5", table, FindUnit(table, "cubic meter"), FindUnit(table, "liter")),
              "2,5 cubic meter = 2500 liter");
    EXPECT_EQ(ConversionLine("1", table, FindUnit(table, "gallon [US, liquid]"), FindUnit(table, "liter")),
              "1 gallon [US, liquid] = 3,785412 liter");
    EXPECT_EQ(ConversionLine("1", table, FindUnit(table, "cubic millimeter"), FindUnit(table, "cubic kilometer")),
              "1 cubic millimeter = 1E-18 cubic kilometer");
    try {
        ConversionLine("1.5x", table, 0, 0);
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(std::string_view(fault.what()), "'1,5x' is not a valid number.");
    }
}

}  // namespace
}  // namespace quillet
