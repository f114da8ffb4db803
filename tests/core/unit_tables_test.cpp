#include "units/UnitTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {
namespace {

using TableFn = std::span<const UnitRow> (*)();

// A row whose index, name and factor are fixed: the lists select rows by index, so a row that moves or a factor
// that changes in its last digit is a fault.
struct PinnedRow {
    const char* test_name;
    int index;
    std::string_view name;
    double factor;
};

std::string PinnedName(const testing::TestParamInfo<PinnedRow>& info)
{
    return info.param.test_name;
}

void ExpectRow(std::span<const UnitRow> table, const PinnedRow& pinned)
{
    ASSERT_GE(pinned.index, 0);
    ASSERT_LT(static_cast<size_t>(pinned.index), table.size());
    const UnitRow& row = table[static_cast<size_t>(pinned.index)];
    EXPECT_EQ(row.name, pinned.name);
    EXPECT_EQ(row.factor, pinned.factor);  // exact: the same decimal constant
}

TEST(UnitTables, RowCounts)
{
    EXPECT_EQ(MassUnitTable().size(), 168u);
    EXPECT_EQ(CommonMassUnitTable().size(), 15u);
    EXPECT_EQ(VolumeUnitTable().size(), 79u);
}

class MassUnitRow : public testing::TestWithParam<PinnedRow> {};

TEST_P(MassUnitRow, IndexNameAndFactor)
{
    ExpectRow(MassUnitTable(), GetParam());
}

const PinnedRow kPinnedMassRows[] = {
    {"Row000_arratel_artel_Arab", 0, "arratel, artel [Arab]", 0.5},
    {"Row010_carat_international", 10, "carat [international]", 0.0002},
    {"Row011_carat_metric", 11, "carat [metric]", 0.0002},
    {"Row012_carat_UK", 12, "carat [UK]", 0.000259196},
    {"Row018_cental", 18, "cental", 45.359237},
    {"Row019_centigram", 19, "centigram", 0.00001},
    {"Row029_decigram", 29, "decigram", 0.0001},
    {"Row031_dekagram", 31, "dekagram", 0.01},
    {"Row036_dram", 36, "dram", 0.001771845},
    {"Row037_dram_apothecaries", 37, "dram [apothecaries]", 0.003887935},
    {"Row038_dyne", 38, "dyne", 0.00000102},
    {"Row045_gigagram", 45, "gigagram", 1000000},
    {"Row046_gigatonne", 46, "gigatonne", 1000000000000},
    {"Row049_grain", 49, "grain", 0.000064799},
    {"Row050_gram", 50, "gram", 0.001},
    {"Row054_hectogram", 54, "hectogram", 0.1},
    {"Row055_hundredweight_long_UK", 55, "hundredweight [long, UK]", 50.80234544},
    {"Row056_hundredweight_short_US", 56, "hundredweight [short, US]", 45.359237},
    {"Row057_hyl", 57, "hyl", 9.80665},
    {"Row063_kilogram", 63, "kilogram", 1},
    {"Row064_kiloton_long_UK", 64, "kiloton [long, UK]", 1016046.9088},
    {"Row065_kiloton_short_US", 65, "kiloton [short, US]", 907184.74},
    {"Row066_kilotonne", 66, "kilotonne", 1000000},
    {"Row068_kip", 68, "kip", 453.59237},
    {"Row074_lb_lbs", 74, "lb, lbs", 0.45359237},
    {"Row079_libra_metric", 79, "libra [metric]", 1},
    {"Row081_long_ton", 81, "long ton", 1016.0469088},
    {"Row091_megagram", 91, "megagram", 1000},
    {"Row092_megatonne", 92, "megatonne", 1000000000},
    {"Row094_metric_ton", 94, "metric ton", 1000},
    {"Row095_millier", 95, "millier", 1000},
    {"Row096_milligram", 96, "milligram", 0.000001},
    {"Row099_myriagram", 99, "myriagram", 10},
    {"Row100_Newton", 100, "Newton", 0.101971621},
    {"Row110_ounce", 110, "ounce", 0.028349523},
    {"Row111_ounce_troy", 111, "ounce [troy]", 0.031103477},
    {"Row113_pennyweight_troy", 113, "pennyweight [troy]", 0.001555174},
    {"Row117_pound", 117, "pound", 0.45359237},
    {"Row118_pound_metric", 118, "pound [metric]", 0.5},
    {"Row119_pound_troy", 119, "pound [troy]", 0.373241722},
    {"Row135_scruple_troy", 135, "scruple [troy]", 0.001295978},
    {"Row137_seer_Pakistan", 137, "seer [Pakistan]", 1},
    {"Row139_short_ton", 139, "short ton", 907.18474},
    {"Row141_slug", 141, "slug", 14.593903},
    {"Row142_stone", 142, "stone", 6.35029318},
    {"Row147_technische_mass_einheit_TME", 147, "technische mass einheit (TME)", 9.80665},
    {"Row153_ton_long_UK", 153, "ton [long, UK]", 1016.0469088},
    {"Row154_ton_metric", 154, "ton [metric]", 1000},
    {"Row155_ton_short_US", 155, "ton [short, US]", 907.18474},
    {"Row158_tonne", 158, "tonne", 1000},
    {"Row161_troy_ounce", 161, "troy ounce", 0.031103477},
    {"Row162_troy_pound", 162, "troy pound", 0.373241722},
    {"Row167_zentner_Germany", 167, "zentner [Germany]", 50},
};

INSTANTIATE_TEST_SUITE_P(GivenRows, MassUnitRow, testing::ValuesIn(kPinnedMassRows), PinnedName);

class VolumeUnitRow : public testing::TestWithParam<PinnedRow> {};

TEST_P(VolumeUnitRow, IndexNameAndFactor)
{
    ExpectRow(VolumeUnitTable(), GetParam());
}

const PinnedRow kPinnedVolumeRows[] = {
    {"Row000_acre_foot", 0, "acre foot", 1233.48185532},
    {"Row001_acre_foot_US_survey", 1, "acre foot [US survey]", 1233.489},
    {"Row007_barrel_US_liquid", 7, "barrel [US, liquid]", 0.119240472},
    {"Row008_barrel_US_petroleum", 8, "barrel [US, petroleum]", 0.158987296},
    {"Row009_board_foot", 9, "board foot", 0.002359737},
    {"Row014_centiliter", 14, "centiliter", 0.00001},
    {"Row015_cord_firewood", 15, "cord [firewood]", 3.624556416},
    {"Row017_cubic_centimeter", 17, "cubic centimeter", 0.000001},
    {"Row019_cubic_decimeter", 19, "cubic decimeter", 0.001},
    {"Row020_cubic_dekameter", 20, "cubic dekameter", 1000},
    {"Row021_cubic_foot", 21, "cubic foot", 0.028316847},
    {"Row022_cubic_inch", 22, "cubic inch", 0.000016387},
    {"Row023_cubic_kilometer", 23, "cubic kilometer", 1000000000},
    {"Row024_cubic_meter", 24, "cubic meter", 1},
    {"Row025_cubic_mile", 25, "cubic mile", 4168181843.058454},
    {"Row026_cubic_millimeter", 26, "cubic millimeter", 0.000000001},
    {"Row027_cubic_yard", 27, "cubic yard", 0.764554861},
    {"Row029_cup_metric", 29, "cup [metric]", 0.00025},
    {"Row030_cup_US", 30, "cup [US]", 0.000236588},
    {"Row031_deciliter", 31, "deciliter", 0.0001},
    {"Row032_dekaliter", 32, "dekaliter", 0.01},
    {"Row033_dram", 33, "dram", 0.000003697},
    {"Row037_gallon_UK", 37, "gallon [UK]", 0.00454609},
    {"Row038_gallon_US_dry", 38, "gallon [US, dry]", 0.004404884},
    {"Row039_gallon_US_liquid", 39, "gallon [US, liquid]", 0.003785412},
    {"Row042_hectare_meter", 42, "hectare meter", 10000},
    {"Row043_hectoliter", 43, "hectoliter", 0.1},
    {"Row047_kiloliter", 47, "kiloliter", 1},
    {"Row048_liter", 48, "liter", 0.001},
    {"Row050_megaliter", 50, "megaliter", 1000},
    {"Row051_milliliter", 51, "milliliter", 0.000001},
    {"Row052_minim_UK", 52, "minim [UK]", 0.00000005919388021},
    {"Row054_ounce_UK_liquid", 54, "ounce [UK, liquid]", 0.000028413},
    {"Row055_ounce_US_liquid", 55, "ounce [US, liquid]", 0.000029574},
    {"Row058_pint_UK", 58, "pint [UK]", 0.000568261},
    {"Row060_pint_US_liquid", 60, "pint [US, liquid]", 0.000473176},
    {"Row063_pony", 63, "pony", 0.000029574},
    {"Row066_quart_UK", 66, "quart [UK]", 0.001136523},
    {"Row068_quart_US_liquid", 68, "quart [US, liquid]", 0.000946353},
    {"Row070_shot", 70, "shot", 0.000029574},
    {"Row071_stere", 71, "stere", 1},
    {"Row072_Tablespoon_metric", 72, "Tablespoon [metric]", 0.000015},
    {"Row074_Tablespoon_US", 74, "Tablespoon [US]", 0.000014787},
    {"Row075_Teaspoon_metric", 75, "Teaspoon [metric]", 0.000005},
    {"Row077_Teaspoon_US", 77, "Teaspoon [US]", 0.000004929},
    {"Row078_yard", 78, "yard", 0.764554861},
};

INSTANTIATE_TEST_SUITE_P(GivenRows, VolumeUnitRow, testing::ValuesIn(kPinnedVolumeRows), PinnedName);

class CommonMassUnitRow : public testing::TestWithParam<PinnedRow> {};

TEST_P(CommonMassUnitRow, IndexNameAndFactor)
{
    ExpectRow(CommonMassUnitTable(), GetParam());
}

// Switching between the short and the full mass list must not change what a unit means.
TEST_P(CommonMassUnitRow, SameRowInFullTable)
{
    const PinnedRow& pinned = GetParam();
    const int full = FindUnit(MassUnitTable(), pinned.name);
    ASSERT_GE(full, 0) << pinned.name;
    EXPECT_EQ(MassUnitTable()[static_cast<size_t>(full)].factor,
              CommonMassUnitTable()[static_cast<size_t>(pinned.index)].factor);
}

const PinnedRow kCommonMassRows[] = {
    {"Row000_dram", 0, "dram", 0.001771845},
    {"Row001_grain", 1, "grain", 0.000064799},
    {"Row002_gram", 2, "gram", 0.001},
    {"Row003_hectogram", 3, "hectogram", 0.1},
    {"Row004_hundredweight_long_UK", 4, "hundredweight [long, UK]", 50.80234544},
    {"Row005_hundredweight_short_US", 5, "hundredweight [short, US]", 45.359237},
    {"Row006_kilogram", 6, "kilogram", 1},
    {"Row007_lb_lbs", 7, "lb, lbs", 0.45359237},
    {"Row008_milligram", 8, "milligram", 0.000001},
    {"Row009_ounce", 9, "ounce", 0.028349523},
    {"Row010_pound", 10, "pound", 0.45359237},
    {"Row011_ton_long_UK", 11, "ton [long, UK]", 1016.0469088},
    {"Row012_ton_metric", 12, "ton [metric]", 1000},
    {"Row013_ton_short_US", 13, "ton [short, US]", 907.18474},
    {"Row014_tonne", 14, "tonne", 1000},
};

INSTANTIATE_TEST_SUITE_P(AllRows, CommonMassUnitRow, testing::ValuesIn(kCommonMassRows), PinnedName);

// Names for one quantity; every name must exist and all must carry the very same factor.
struct AliasGroup {
    const char* test_name;
    TableFn table;
    std::vector<std::string_view> names;
};

class UnitAliases : public testing::TestWithParam<AliasGroup> {};

TEST_P(UnitAliases, ShareOneFactor)
{
    const AliasGroup& group = GetParam();
    const auto table = group.table();
    const int first = FindUnit(table, group.names.front());
    ASSERT_GE(first, 0) << group.names.front();
    for (std::string_view name : group.names) {
        const int index = FindUnit(table, name);
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(table[static_cast<size_t>(index)].factor, table[static_cast<size_t>(first)].factor) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, UnitAliases,
    testing::Values(
        AliasGroup{"MetricTon", MassUnitTable, {"tonne", "ton [metric]", "metric ton", "megagram", "millier"}},
        AliasGroup{"AvoirdupoisPound", MassUnitTable, {"pound", "lb, lbs"}},
        AliasGroup{"TroyOunce", MassUnitTable, {"troy ounce", "ounce [troy]"}},
        AliasGroup{"TroyPound", MassUnitTable, {"troy pound", "pound [troy]"}},
        AliasGroup{"LongTon", MassUnitTable, {"long ton", "ton [long, UK]"}},
        AliasGroup{"ShortTon", MassUnitTable, {"short ton", "ton [short, US]"}},
        AliasGroup{"CommonMetricTon", CommonMassUnitTable, {"tonne", "ton [metric]"}},
        AliasGroup{"CommonPound", CommonMassUnitTable, {"pound", "lb, lbs"}},
        AliasGroup{"UsFluidOunce", VolumeUnitTable, {"pony", "shot", "ounce [US, liquid]"}},
        AliasGroup{"CubicMetre", VolumeUnitTable, {"kiloliter", "stere", "cubic meter"}},
        AliasGroup{"CubicYard", VolumeUnitTable, {"yard", "cubic yard"}}),
    [](const testing::TestParamInfo<AliasGroup>& info) { return std::string(info.param.test_name); });

// Values that follow from the legal definitions, independent of how the table writes them.
struct PhysicalFact {
    const char* test_name;
    TableFn table;
    std::string_view name;
    double expected;
};

class UnitPhysics : public testing::TestWithParam<PhysicalFact> {};

TEST_P(UnitPhysics, FactorWithinOnePartInTenToTheNinth)
{
    const PhysicalFact& fact = GetParam();
    const auto table = fact.table();
    const int index = FindUnit(table, fact.name);
    ASSERT_GE(index, 0) << fact.name;
    const double factor = table[static_cast<size_t>(index)].factor;
    EXPECT_NEAR(factor, fact.expected, 1e-9 * fact.expected) << fact.name;
}

constexpr double kPound = 0.45359237;  // international pound, kg
constexpr double kInch = 0.0254;       // m
constexpr double kUkGallon = 4.54609e-3;

INSTANTIATE_TEST_SUITE_P(
    Definitions, UnitPhysics,
    testing::Values(PhysicalFact{"PoundIsInternationalPound", MassUnitTable, "pound", kPound},
                    PhysicalFact{"StoneIs14Pounds", MassUnitTable, "stone", 14 * kPound},
                    PhysicalFact{"LongTonIs2240Pounds", MassUnitTable, "long ton", 2240 * kPound},
                    PhysicalFact{"ShortTonIs2000Pounds", MassUnitTable, "short ton", 2000 * kPound},
                    PhysicalFact{"KipIs1000PoundsForce", MassUnitTable, "kip", 1000 * kPound},
                    PhysicalFact{"CentalIs100Pounds", MassUnitTable, "cental", 100 * kPound},
                    PhysicalFact{"UkGallonIs4point54609Litres", VolumeUnitTable, "gallon [UK]", kUkGallon},
                    PhysicalFact{"UkBushelIs8UkGallons", VolumeUnitTable, "bushel [UK]", 8 * kUkGallon},
                    PhysicalFact{"UsBushelIs2150point42CubicInches", VolumeUnitTable, "bushel [US, dry]",
                                 2150.42 * kInch* kInch* kInch},
                    PhysicalFact{"UsDryBarrelIs7056CubicInches", VolumeUnitTable, "barrel [US, dry]",
                                 7056 * kInch* kInch* kInch},
                    PhysicalFact{"LiterIsCubicDecimetre", VolumeUnitTable, "liter", 1e-3}),
    [](const testing::TestParamInfo<PhysicalFact>& info) { return std::string(info.param.test_name); });

struct NamedTable {
    const char* test_name;
    TableFn table;
};

class UnitTableShape : public testing::TestWithParam<NamedTable> {};

// FindUnit returns the first match, so a repeated name would make its later row unreachable by name.
TEST_P(UnitTableShape, NamesAreUniqueAndTrimmed)
{
    std::set<std::string_view> seen;
    for (const UnitRow& row : GetParam().table()) {
        EXPECT_TRUE(seen.insert(row.name).second) << "repeated: " << row.name;
        ASSERT_FALSE(row.name.empty());
        EXPECT_NE(row.name.front(), ' ') << row.name;
        EXPECT_NE(row.name.back(), ' ') << row.name;
    }
}

// Shown values are divided by the factor: zero, a negative or a non-finite factor would give nonsense silently.
TEST_P(UnitTableShape, FactorsArePositiveAndFinite)
{
    for (const UnitRow& row : GetParam().table()) {
        EXPECT_TRUE(std::isfinite(row.factor)) << row.name;
        EXPECT_GT(row.factor, 0.0) << row.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, UnitTableShape,
                         testing::Values(NamedTable{"Mass", MassUnitTable},
                                         NamedTable{"CommonMass", CommonMassUnitTable},
                                         NamedTable{"Volume", VolumeUnitTable}),
                         [](const testing::TestParamInfo<NamedTable>& info) {
                             return std::string(info.param.test_name);
                         });

struct FindCase {
    const char* test_name;
    TableFn table;
    std::string_view query;
    int expected;
};

class FindUnitCase : public testing::TestWithParam<FindCase> {};

TEST_P(FindUnitCase, ReturnsRowIndexOrMinusOne)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(FindUnit(c.table(), c.query), c.expected);
}

std::span<const UnitRow> EmptyTable()
{
    return {};
}

INSTANTIATE_TEST_SUITE_P(Cases, FindUnitCase,
                         testing::Values(FindCase{"FirstMassRow", MassUnitTable, "arratel, artel [Arab]", 0},
                                         FindCase{"LastMassRow", MassUnitTable, "zentner [Germany]", 167},
                                         FindCase{"GramInFullList", MassUnitTable, "gram", 50},
                                         FindCase{"GramInCommonList", CommonMassUnitTable, "gram", 2},
                                         FindCase{"CubicMillimeter", VolumeUnitTable, "cubic millimeter", 26},
                                         FindCase{"LastVolumeRow", VolumeUnitTable, "yard", 78},
                                         FindCase{"WholeNameNotPrefixOfLonger", MassUnitTable, "pound", 117},
                                         FindCase{"PrefixIsNoMatch", MassUnitTable, "ton", -1},
                                         FindCase{"PartOfCommaListIsNoMatch", MassUnitTable, "lb", -1},
                                         FindCase{"CaseMatters", MassUnitTable, "newton", -1},
                                         FindCase{"TrailingBlankIsNoMatch", MassUnitTable, "gram ", -1},
                                         FindCase{"EmptyQuery", MassUnitTable, "", -1},
                                         FindCase{"NameFromOtherTable", CommonMassUnitTable, "stone", -1},
                                         FindCase{"EmptyTable", EmptyTable, "gram", -1}),
                         [](const testing::TestParamInfo<FindCase>& info) {
                             return std::string(info.param.test_name);
                         });

// The command line's unit options: names in any case, symbols only as written, every other text refused.
class FindUnitNamedCase : public testing::TestWithParam<FindCase> {};

TEST_P(FindUnitNamedCase, ReturnsRowIndexOrMinusOne)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(FindUnitNamed(c.table(), c.query), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindUnitNamedCase,
    testing::Values(
        FindCase{"NameAsListed", MassUnitTable, "kilogram", 63},
        FindCase{"NameInCapitals", MassUnitTable, "KILOGRAM", 63},
        FindCase{"NameInOtherCaseWithBrackets", MassUnitTable, "Ton [Metric]", 154},
        FindCase{"CapitalisedNameInLowerCase", MassUnitTable, "newton", 100},
        FindCase{"GramSymbol", MassUnitTable, "g", 50}, FindCase{"KilogramSymbol", MassUnitTable, "kg", 63},
        FindCase{"TonneSymbol", MassUnitTable, "t", 158}, FindCase{"MilligramSymbol", MassUnitTable, "mg", 96},
        FindCase{"PoundSymbolIsThePound", MassUnitTable, "lb", 117},
        FindCase{"OunceSymbolIsNotTroy", MassUnitTable, "oz", 110},
        FindCase{"MegagramIsNotMilligram", MassUnitTable, "Mg", -1},
        FindCase{"SymbolInCapitals", MassUnitTable, "KG", -1}, FindCase{"PluralSymbol", MassUnitTable, "kgs", -1},
        FindCase{"PrefixOfName", MassUnitTable, "kilo", -1}, FindCase{"BlankAroundName", MassUnitTable, " gram", -1},
        FindCase{"EmptyText", MassUnitTable, "", -1}, FindCase{"VolumeSymbolInMassTable", MassUnitTable, "m3", -1},
        FindCase{"CubicMillimeterSymbol", VolumeUnitTable, "mm3", 26},
        FindCase{"CubicCentimeterSymbol", VolumeUnitTable, "cm3", 17},
        FindCase{"CubicMeterSymbol", VolumeUnitTable, "m3", 24}, FindCase{"LiterSymbol", VolumeUnitTable, "l", 48},
        FindCase{"MilliliterSymbol", VolumeUnitTable, "ml", 51},
        FindCase{"CubicInchSymbol", VolumeUnitTable, "in3", 22},
        FindCase{"CubicFootSymbol", VolumeUnitTable, "ft3", 21},
        FindCase{"VolumeNameInOtherCase", VolumeUnitTable, "Cubic Meter", 24},
        FindCase{"MegaliterIsNotMilliliter", VolumeUnitTable, "ML", -1}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.test_name); });

// FindUnitNamed takes the first row a text names: a second row named by the same text in another case, or a symbol
// that is another row's name, would be a unit nobody can choose and a silent choice between two.
TEST_P(UnitTableShape, EveryTypedNameNamesOneUnit)
{
    const auto table = GetParam().table();
    const auto lower = [](std::string_view text) {
        std::string folded(text);
        for (char& c : folded)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return folded;
    };
    std::set<std::string> names;
    for (const UnitRow& row : table)
        EXPECT_TRUE(names.insert(lower(row.name)).second) << "two rows named " << row.name;
    std::set<std::string_view> symbols;
    for (const UnitRow& row : table) {
        if (row.symbol.empty())
            continue;
        EXPECT_TRUE(symbols.insert(row.symbol).second) << "two rows with symbol " << row.symbol;
        EXPECT_EQ(FindUnitNamed(table, row.symbol), &row - table.data()) << row.symbol;
    }
}

TEST(UnitTables, UnknownUnitNamesTheNearestBySymbolToo)
{
    const std::string kgs = UnknownUnitMessage("mass unit", MassUnitTable(), "kgs");
    EXPECT_TRUE(kgs.starts_with("unknown mass unit 'kgs'; nearest: 'kilogram', ")) << kgs;
    const std::string litre = UnknownUnitMessage("volume unit", VolumeUnitTable(), "litre");
    EXPECT_TRUE(litre.starts_with("unknown volume unit 'litre'; nearest: 'liter', ")) << litre;
    const std::string cubic = UnknownUnitMessage("volume unit", VolumeUnitTable(), "m\u00B3");
    EXPECT_TRUE(cubic.starts_with("unknown volume unit 'm\u00B3'; nearest: 'cubic meter', ")) << cubic;
    const std::string megagram = UnknownUnitMessage("mass unit", MassUnitTable(), "Mg");
    EXPECT_NE(megagram.find("'milligram'"), std::string::npos) << megagram;
}

}  // namespace
}  // namespace quillet
