/*
 * Guards the unit tables and the lookups over them. Pinned rows fix factors to the exact constant,
 * alias groups and physical definitions check them against each other and against values worked
 * out here, and the shape tests walk whole tables for rules that each row must keep. Two lookups
 * are told apart: FindUnit wants the listed name exactly, while FindUnitNamed also takes other
 * case, symbols and other names. Most suites carry a table function and a row name as parameters,
 * look the row up, stop if the index is negative, and only then read the factor.
 */
#include "units/LengthUnits.h"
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

// A unit whose factor is fixed: a factor that changes in its last digit, or a unit that is gone, is a fault. Rows
// are found by their names, so a unit added anywhere in a table moves no pinned row.
struct PinnedRow {
    // GoogleTest allows only letters, digits and underscores in a test name, so "hundredweight
    // [long, UK]" needs the separate spelling "hundredweight_long_UK".
    const char* test_name;
    // Must match the table's spelling to the letter, brackets, commas and capitals included,
    // because FindUnit does the lookup.
    std::string_view name;
    // Size of one unit in the table's base unit: kilograms for mass, where gram is 0.001, and
    // cubic metres for volume, where liter is 0.001.
    double factor;
};

// Shared by the three suites of pinned rows, which all use PinnedRow as their parameter.
std::string PinnedName(const testing::TestParamInfo<PinnedRow>& info)
{
    return info.param.test_name;
}

void ExpectRow(std::span<const UnitRow> table, const PinnedRow& pinned)
{
    const int index = FindUnit(table, pinned.name);
    // A missing name gives -1, which the cast below would turn into a huge index, so the helper
    // has to return here. ASSERT leaves only this helper, not the calling test; code added after a
    // call to ExpectRow would still run.
    ASSERT_GE(index, 0) << pinned.name;
    // Some constants are rounded decimals: ounce is 0.028349523, while a pound divided by 16 is
    // 0.028349523125. Pin the number as the table writes it, not one worked out from another unit.
    EXPECT_EQ(table[static_cast<size_t>(index)].factor, pinned.factor);  // exact: the same decimal constant
}

// Empty on purpose: GoogleTest ties parameters to the fixture type, so each table needs its own
// class to get its own rows.
class MassUnitRow : public testing::TestWithParam<PinnedRow> {};

TEST_P(MassUnitRow, NameAndFactor)
{
    ExpectRow(MassUnitTable(), GetParam());
}

// A name with a comma, such as "lb, lbs", is one row and not two. Units of force stand here as the
// mass that weighs as much: Newton is 0.101971621, which is 1 / 9.80665 rounded.
const PinnedRow kPinnedMassRows[] = {
    {"arratel_artel_Arab", "arratel, artel [Arab]", 0.5},
    {"carat_international", "carat [international]", 0.0002},
    {"carat_metric", "carat [metric]", 0.0002},
    {"carat_UK", "carat [UK]", 0.000259196},
    {"cental", "cental", 45.359237},
    {"centigram", "centigram", 0.00001},
    {"decigram", "decigram", 0.0001},
    {"dekagram", "dekagram", 0.01},
    {"dram", "dram", 0.001771845},
    {"dram_apothecaries", "dram [apothecaries]", 0.003887935},
    {"dyne", "dyne", 0.00000102},
    {"gigagram", "gigagram", 1000000},
    {"gigatonne", "gigatonne", 1000000000000},
    {"grain", "grain", 0.000064799},
    {"gram", "gram", 0.001},
    {"hectogram", "hectogram", 0.1},
    {"hundredweight_long_UK", "hundredweight [long, UK]", 50.80234544},
    {"hundredweight_short_US", "hundredweight [short, US]", 45.359237},
    {"hyl", "hyl", 9.80665},
    {"kilogram", "kilogram", 1},
    {"kiloton_long_UK", "kiloton [long, UK]", 1016046.9088},
    {"kiloton_short_US", "kiloton [short, US]", 907184.74},
    {"kilotonne", "kilotonne", 1000000},
    {"kip", "kip", 453.59237},
    {"lb_lbs", "lb, lbs", 0.45359237},
    {"libra_metric", "libra [metric]", 1},
    {"long_ton", "long ton", 1016.0469088},
    {"megagram", "megagram", 1000},
    {"megatonne", "megatonne", 1000000000},
    {"metric_ton", "metric ton", 1000},
    {"millier", "millier", 1000},
    {"milligram", "milligram", 0.000001},
    {"myriagram", "myriagram", 10},
    {"Newton", "Newton", 0.101971621},
    {"ounce", "ounce", 0.028349523},
    {"ounce_troy", "ounce [troy]", 0.031103477},
    {"pennyweight_troy", "pennyweight [troy]", 0.001555174},
    {"pound", "pound", 0.45359237},
    {"pound_metric", "pound [metric]", 0.5},
    {"pound_troy", "pound [troy]", 0.373241722},
    {"scruple_troy", "scruple [troy]", 0.001295978},
    {"seer_Pakistan", "seer [Pakistan]", 1},
    {"short_ton", "short ton", 907.18474},
    {"slug", "slug", 14.593903},
    {"stone", "stone", 6.35029318},
    {"technische_mass_einheit_TME", "technische mass einheit (TME)", 9.80665},
    {"ton_long_UK", "ton [long, UK]", 1016.0469088},
    {"ton_metric", "ton [metric]", 1000},
    {"ton_short_US", "ton [short, US]", 907.18474},
    {"tonne", "tonne", 1000},
    {"troy_ounce", "troy ounce", 0.031103477},
    {"troy_pound", "troy pound", 0.373241722},
    {"zentner_Germany", "zentner [Germany]", 50},
};

// Test names are put together from the prefix, the fixture and PinnedName, as in
// GivenRows/MassUnitRow.NameAndFactor/gram, which is the text to use in a test filter.
INSTANTIATE_TEST_SUITE_P(GivenRows, MassUnitRow, testing::ValuesIn(kPinnedMassRows), PinnedName);

class VolumeUnitRow : public testing::TestWithParam<PinnedRow> {};

TEST_P(VolumeUnitRow, NameAndFactor)
{
    ExpectRow(VolumeUnitTable(), GetParam());
}

const PinnedRow kPinnedVolumeRows[] = {
    {"acre_foot", "acre foot", 1233.48185532},
    {"acre_foot_US_survey", "acre foot [US survey]", 1233.489},
    {"barrel_US_liquid", "barrel [US, liquid]", 0.119240472},
    {"barrel_US_petroleum", "barrel [US, petroleum]", 0.158987296},
    {"board_foot", "board foot", 0.002359737},
    {"centiliter", "centiliter", 0.00001},
    {"cord_firewood", "cord [firewood]", 3.624556416},
    {"cubic_centimeter", "cubic centimeter", 0.000001},
    {"cubic_decimeter", "cubic decimeter", 0.001},
    {"cubic_dekameter", "cubic dekameter", 1000},
    {"cubic_foot", "cubic foot", 0.028316847},
    {"cubic_inch", "cubic inch", 0.000016387},
    {"cubic_kilometer", "cubic kilometer", 1000000000},
    {"cubic_meter", "cubic meter", 1},
    {"cubic_mile", "cubic mile", 4168181843.058454},
    {"cubic_millimeter", "cubic millimeter", 0.000000001},
    {"cubic_yard", "cubic yard", 0.764554861},
    {"cup_metric", "cup [metric]", 0.00025},
    {"cup_US", "cup [US]", 0.000236588},
    {"deciliter", "deciliter", 0.0001},
    {"dekaliter", "dekaliter", 0.01},
    {"dram", "dram", 0.000003697},
    {"gallon_UK", "gallon [UK]", 0.00454609},
    {"gallon_US_dry", "gallon [US, dry]", 0.004404884},
    {"gallon_US_liquid", "gallon [US, liquid]", 0.003785412},
    {"hectare_meter", "hectare meter", 10000},
    {"hectoliter", "hectoliter", 0.1},
    {"kiloliter", "kiloliter", 1},
    {"liter", "liter", 0.001},
    {"megaliter", "megaliter", 1000},
    {"milliliter", "milliliter", 0.000001},
    {"minim_UK", "minim [UK]", 0.00000005919388021},
    {"ounce_UK_liquid", "ounce [UK, liquid]", 0.000028413},
    {"ounce_US_liquid", "ounce [US, liquid]", 0.000029574},
    {"pint_UK", "pint [UK]", 0.000568261},
    {"pint_US_liquid", "pint [US, liquid]", 0.000473176},
    {"pony", "pony", 0.000029574},
    {"quart_UK", "quart [UK]", 0.001136523},
    {"quart_US_liquid", "quart [US, liquid]", 0.000946353},
    {"shot", "shot", 0.000029574},
    {"stere", "stere", 1},
    {"Tablespoon_metric", "Tablespoon [metric]", 0.000015},
    {"Tablespoon_US", "Tablespoon [US]", 0.000014787},
    {"Teaspoon_metric", "Teaspoon [metric]", 0.000005},
    {"Teaspoon_US", "Teaspoon [US]", 0.000004929},
    {"yard", "yard", 0.764554861},
};

INSTANTIATE_TEST_SUITE_P(GivenRows, VolumeUnitRow, testing::ValuesIn(kPinnedVolumeRows), PinnedName);

// Two test bodies use this fixture, so each of the 15 rows below runs twice: once against its
// pinned factor and once against the full table.
class CommonMassUnitRow : public testing::TestWithParam<PinnedRow> {};

TEST_P(CommonMassUnitRow, NameAndFactor)
{
    ExpectRow(CommonMassUnitTable(), GetParam());
}

// Switching between the short and the full mass list must not change what a unit means.
TEST_P(CommonMassUnitRow, SameRowInFullTable)
{
    const PinnedRow& pinned = GetParam();
    const int full = FindUnit(MassUnitTable(), pinned.name);
    ASSERT_GE(full, 0) << pinned.name;
    const int common = FindUnit(CommonMassUnitTable(), pinned.name);
    ASSERT_GE(common, 0) << pinned.name;
    // Compares the two tables directly and leaves the pinned factor out, so a change made in one
    // table alone shows up here as a disagreement between them.
    EXPECT_EQ(MassUnitTable()[static_cast<size_t>(full)].factor,
              CommonMassUnitTable()[static_cast<size_t>(common)].factor);
}

// Each name must also be a row of MassUnitTable, since SameRowInFullTable looks it up there; a
// unit that only the short list has would fail that test.
const PinnedRow kCommonMassRows[] = {
    {"dram", "dram", 0.001771845},
    {"grain", "grain", 0.000064799},
    {"gram", "gram", 0.001},
    {"hectogram", "hectogram", 0.1},
    {"hundredweight_long_UK", "hundredweight [long, UK]", 50.80234544},
    {"hundredweight_short_US", "hundredweight [short, US]", 45.359237},
    {"kilogram", "kilogram", 1},
    {"lb_lbs", "lb, lbs", 0.45359237},
    {"milligram", "milligram", 0.000001},
    {"ounce", "ounce", 0.028349523},
    {"pound", "pound", 0.45359237},
    {"ton_long_UK", "ton [long, UK]", 1016.0469088},
    {"ton_metric", "ton [metric]", 1000},
    {"ton_short_US", "ton [short, US]", 907.18474},
    {"tonne", "tonne", 1000},
};

INSTANTIATE_TEST_SUITE_P(AllRows, CommonMassUnitRow, testing::ValuesIn(kCommonMassRows), PinnedName);

// Names for one quantity; every name must exist and all must carry the very same factor.
struct AliasGroup {
    const char* test_name;
    // Holds the function and not its span, so the table is fetched when the test body runs and not
    // while the parameters are being built.
    TableFn table;
    // Must not be empty: the first name is read with front() and serves as the reference for the
    // others.
    std::vector<std::string_view> names;
};

// Bears the same name as the function quillet::UnitAliases and hides it inside this unnamed
// namespace, so a call to that function further down has to spell out quillet.
class UnitAliases : public testing::TestWithParam<AliasGroup> {};

TEST_P(UnitAliases, ShareOneFactor)
{
    const AliasGroup& group = GetParam();
    const auto table = group.table();
    // One reference row is enough: if each name equals the first, all of them equal one another.
    // The loop also visits the first name again, which does no harm.
    const int first = FindUnit(table, group.names.front());
    ASSERT_GE(first, 0) << group.names.front();
    for (std::string_view name : group.names) {
        const int index = FindUnit(table, name);
        ASSERT_GE(index, 0) << name;
        // Exact equality, with no tolerance: two names for one quantity must not differ even in
        // the last digit, or switching between them would change a shown value.
        EXPECT_EQ(table[static_cast<size_t>(index)].factor, table[static_cast<size_t>(first)].factor) << name;
    }
}

// The groups keep lookalikes apart: "troy ounce" goes with "ounce [troy]" at 0.031103477, while
// plain "ounce" is 0.028349523 and belongs to neither. The tonne and the pound appear a second
// time because the short mass list is a table of its own.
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
    // Must be positive, as the allowed error is a fraction of it.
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
    // The tolerance scales with the value: about 0.000001 kg for the long ton, but 0.000000000001
    // cubic metres for the liter. A fixed 1e-9 would let the liter be off by one part in a
    // million.
    EXPECT_NEAR(factor, fact.expected, 1e-9 * fact.expected) << fact.name;
}

constexpr double kPound = 0.45359237;  // international pound, kg
constexpr double kInch = 0.0254;       // m
// 4.54609 litres, written in cubic metres to suit the volume table.
constexpr double kUkGallon = 4.54609e-3;

// The stone is 14 * 0.45359237 = 6.35029318. The US bushel is 2150.42 cubic inches of 0.0254 m a
// side, about 0.03523907 cubic metres. The two bushels and the dry barrel are not among the pinned
// volume rows, so these cases are what holds their factors.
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

// Each test on this fixture runs once per table and walks all its rows. One more test on it,
// EveryTypedNameNamesOneUnit, stands after the lookup suites; GoogleTest pairs tests with
// instantiations at start-up, so it may follow the instantiation.
class UnitTableShape : public testing::TestWithParam<NamedTable> {};

// FindUnit returns the first match, so a repeated name would make its later row unreachable by name.
TEST_P(UnitTableShape, NamesAreUniqueAndTrimmed)
{
    std::set<std::string_view> seen;
    for (const UnitRow& row : GetParam().table()) {
        // insert reports false in second when the name is already in the set, which is how a
        // repeat is noticed.
        EXPECT_TRUE(seen.insert(row.name).second) << "repeated: " << row.name;
        // Has to come before front() and back(), which are undefined on an empty name.
        ASSERT_FALSE(row.name.empty());
        EXPECT_NE(row.name.front(), ' ') << row.name;
        EXPECT_NE(row.name.back(), ' ') << row.name;
    }
}

// Shown values are divided by the factor: zero, a negative or a non-finite factor would give nonsense silently.
TEST_P(UnitTableShape, FactorsArePositiveAndFinite)
{
    for (const UnitRow& row : GetParam().table()) {
        // Needed beside the check for a positive value, because infinity is greater than zero and
        // would pass that one.
        EXPECT_TRUE(std::isfinite(row.factor)) << row.name;
        EXPECT_GT(row.factor, 0.0) << row.name;
    }
}

// A table added to this list gets all the shape checks without further code.
INSTANTIATE_TEST_SUITE_P(Tables, UnitTableShape,
                         testing::Values(NamedTable{"Mass", MassUnitTable},
                                         NamedTable{"CommonMass", CommonMassUnitTable},
                                         NamedTable{"Volume", VolumeUnitTable}),
                         [](const testing::TestParamInfo<NamedTable>& info) {
                             return std::string(info.param.test_name);
                         });

// Serves both lookup suites, so the same query can be listed in each with a different expected
// row.
struct FindCase {
    const char* test_name;
    TableFn table;
    std::string_view query;
    const char* expected;  // the name of the row found, nullptr for none
};

// The name of the row at index, or nullptr for -1.
const char* RowName(std::span<const UnitRow> table, int index)
{
    // data() hands over no length, so the string comparison relies on a zero byte right after the
    // name, as a view of a whole string literal has.
    return index < 0 ? nullptr : table[static_cast<size_t>(index)].name.data();
}

class FindUnitCase : public testing::TestWithParam<FindCase> {};

TEST_P(FindUnitCase, ReturnsRowIndexOrMinusOne)
{
    const FindCase& c = GetParam();
    const int found = FindUnit(c.table(), c.query);
    // The two outcomes are checked apart because RowName gives nullptr for any negative index;
    // comparing with -1 pins the exact value that callers get for no match.
    if (c.expected)
        EXPECT_STREQ(RowName(c.table(), found), c.expected);
    else
        EXPECT_EQ(found, -1);
}

// Has the signature of the real table functions, so a lookup in a table without rows can be listed
// as an ordinary case.
std::span<const UnitRow> EmptyTable()
{
    return {};
}

// The first and last rows are asked for to catch a search that stops one short at either end.
// "ton" finds nothing although "ton [metric]" and others start with it, and "lb" finds nothing
// although "lb, lbs" holds it: only a whole name counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindUnitCase,
    testing::Values(FindCase{"FirstMassRow", MassUnitTable, "arratel, artel [Arab]", "arratel, artel [Arab]"},
                    FindCase{"LastMassRow", MassUnitTable, "zentner [Germany]", "zentner [Germany]"},
                    FindCase{"GramInFullList", MassUnitTable, "gram", "gram"},
                    FindCase{"GramInCommonList", CommonMassUnitTable, "gram", "gram"},
                    FindCase{"CubicMillimeter", VolumeUnitTable, "cubic millimeter", "cubic millimeter"},
                    FindCase{"LastVolumeRow", VolumeUnitTable, "yard", "yard"},
                    FindCase{"WholeNameNotPrefixOfLonger", MassUnitTable, "pound", "pound"},
                    FindCase{"PrefixIsNoMatch", MassUnitTable, "ton", nullptr},
                    FindCase{"PartOfCommaListIsNoMatch", MassUnitTable, "lb", nullptr},
                    FindCase{"CaseMatters", MassUnitTable, "newton", nullptr},
                    FindCase{"TrailingBlankIsNoMatch", MassUnitTable, "gram ", nullptr},
                    FindCase{"EmptyQuery", MassUnitTable, "", nullptr},
                    FindCase{"NameFromOtherTable", CommonMassUnitTable, "stone", nullptr},
                    FindCase{"EmptyTable", EmptyTable, "gram", nullptr}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.test_name); });

// The command line's unit options: names in any case, symbols only as written, every other text refused.
class FindUnitNamedCase : public testing::TestWithParam<FindCase> {};

TEST_P(FindUnitNamedCase, ReturnsRowIndexOrMinusOne)
{
    const FindCase& c = GetParam();
    const int found = FindUnitNamed(c.table(), c.query);
    if (c.expected)
        EXPECT_STREQ(RowName(c.table(), found), c.expected);
    else
        EXPECT_EQ(found, -1);
}

// Symbols keep their case because it carries meaning: reading "Mg" as "mg" would turn 1000 kg into
// 0.000001 kg, a factor of a thousand million. "lb" gives the row "pound" by its symbol and "lbs"
// gives the row "lb, lbs", two rows with one factor. "litre" is refused in the mass table, so
// other names do not cross from one table to another.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindUnitNamedCase,
    testing::Values(FindCase{"NameAsListed", MassUnitTable, "kilogram", "kilogram"},
                    FindCase{"NameInCapitals", MassUnitTable, "KILOGRAM", "kilogram"},
                    FindCase{"NameInOtherCaseWithBrackets", MassUnitTable, "Ton [Metric]", "ton [metric]"},
                    FindCase{"CapitalisedNameInLowerCase", MassUnitTable, "newton", "Newton"},
                    FindCase{"GramSymbol", MassUnitTable, "g", "gram"},
                    FindCase{"KilogramSymbol", MassUnitTable, "kg", "kilogram"},
                    FindCase{"TonneSymbol", MassUnitTable, "t", "tonne"},
                    FindCase{"MilligramSymbol", MassUnitTable, "mg", "milligram"},
                    FindCase{"PoundSymbolIsThePound", MassUnitTable, "lb", "pound"},
                    FindCase{"OunceSymbolIsNotTroy", MassUnitTable, "oz", "ounce"},
                    FindCase{"MegagramIsNotMilligram", MassUnitTable, "Mg", nullptr},
                    FindCase{"SymbolInCapitals", MassUnitTable, "KG", nullptr},
                    // Other names people write, in any case; only in their own table.
                    FindCase{"PluralSymbolIsAnotherName", MassUnitTable, "kgs", "kilogram"},
                    FindCase{"PluralInTheShortList", CommonMassUnitTable, "Tonnes", "tonne"},
                    FindCase{"Pounds", MassUnitTable, "lbs", "lb, lbs"},
                    FindCase{"BritishSpelling", VolumeUnitTable, "Litre", "liter"},
                    FindCase{"CubicMetres", VolumeUnitTable, "cubic metres", "cubic meter"},
                    FindCase{"GallonByItsCountry", VolumeUnitTable, "US gallon", "gallon [US, liquid]"},
                    FindCase{"VolumeNameInMassTable", MassUnitTable, "litre", nullptr},
                    FindCase{"PrefixOfName", MassUnitTable, "kilo", nullptr},
                    FindCase{"BlankAroundName", MassUnitTable, " gram", nullptr},
                    FindCase{"EmptyText", MassUnitTable, "", nullptr},
                    FindCase{"VolumeSymbolInMassTable", MassUnitTable, "m3", nullptr},
                    FindCase{"CubicMillimeterSymbol", VolumeUnitTable, "mm3", "cubic millimeter"},
                    FindCase{"CubicCentimeterSymbol", VolumeUnitTable, "cm3", "cubic centimeter"},
                    FindCase{"CubicMeterSymbol", VolumeUnitTable, "m3", "cubic meter"},
                    FindCase{"LiterSymbol", VolumeUnitTable, "l", "liter"},
                    FindCase{"MilliliterSymbol", VolumeUnitTable, "ml", "milliliter"},
                    FindCase{"CubicInchSymbol", VolumeUnitTable, "in3", "cubic inch"},
                    FindCase{"CubicFootSymbol", VolumeUnitTable, "ft3", "cubic foot"},
                    FindCase{"VolumeNameInOtherCase", VolumeUnitTable, "Cubic Meter", "cubic meter"},
                    FindCase{"MegaliterIsNotMilliliter", VolumeUnitTable, "ML", nullptr}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.test_name); });

// FindUnitNamed takes the first row a text names: a second row named by the same text in another case, or a symbol
// that is another row's name, would be a unit nobody can choose and a silent choice between two.
TEST_P(UnitTableShape, EveryTypedNameNamesOneUnit)
{
    const auto table = GetParam().table();
    // Folds only the letters A to Z and leaves other bytes alone, so the result does not depend on
    // the locale and multi-byte characters stay whole.
    const auto lower = [](std::string_view text) {
        std::string folded(text);
        for (char& c : folded)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return folded;
    };
    // Filled with all row names before any other name is added, so a clash is found even when the
    // row whose name is taken comes later in the table.
    std::set<std::string> names;
    for (const UnitRow& row : table)
        EXPECT_TRUE(names.insert(lower(row.name)).second) << "two rows named " << row.name;
    // Kept as written and not folded, since symbols that differ only in case count as different
    // ones.
    std::set<std::string_view> symbols;
    for (const UnitRow& row : table) {
        // An empty symbol means the unit has none; without this skip, a second such row would be
        // reported as a repeat.
        if (row.symbol.empty())
            continue;
        EXPECT_TRUE(symbols.insert(row.symbol).second) << "two rows with symbol " << row.symbol;
        // The distance from the start of the table is the row's index. It works only because the
        // loop takes rows by reference; a copy would have an unrelated address. If an earlier row
        // were named like this symbol, the lookup would return that row and the test would fail.
        EXPECT_EQ(FindUnitNamed(table, row.symbol), &row - table.data()) << row.symbol;
    }
    // Another name of a unit is no unit's name, nor another unit's other name.
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (const std::string_view alias : quillet::UnitAliases(table, i)) {
            // The set is shared by names and other names, so this also refuses an alias that
            // merely repeats its own unit's name in another case.
            EXPECT_TRUE(names.insert(lower(alias)).second) << alias << " names two units";
            EXPECT_EQ(FindUnitNamed(table, alias), static_cast<int>(i)) << alias;
        }
    }
}

TEST(UnitTables, UnknownUnitNamesTheNearestBySymbolToo)
{
    // The message is built without asking whether the text is acceptable: FindUnitNamed does take
    // "kgs" as a kilogram, yet here it is reported as unknown. Callers have to try the lookup
    // first.
    const std::string kgs = UnknownUnitMessage("mass unit", MassUnitTable(), "kgs");
    // Only the start is compared, so the nearest unit must come first and at least one more must
    // follow, while the later suggestions are free to change as units are added.
    EXPECT_TRUE(kgs.starts_with("unknown mass unit 'kgs'; nearest: 'kilogram', ")) << kgs;
    const std::string litre = UnknownUnitMessage("volume unit", VolumeUnitTable(), "litre");
    EXPECT_TRUE(litre.starts_with("unknown volume unit 'litre'; nearest: 'liter', ")) << litre;
    // Typed with a superscript three, whereas the symbol the lookup accepts is "m3"; the nearest
    // unit must still be the cubic meter.
    const std::string cubic = UnknownUnitMessage("volume unit", VolumeUnitTable(), "m\u00B3");
    EXPECT_TRUE(cubic.starts_with("unknown volume unit 'm\u00B3'; nearest: 'cubic meter', ")) << cubic;
    const std::string megagram = UnknownUnitMessage("mass unit", MassUnitTable(), "Mg");
    // Looks for the suggestion anywhere in the message, as its place among the others is not fixed
    // for this text.
    EXPECT_NE(megagram.find("'milligram'"), std::string::npos) << megagram;
}

// The surface units are the squares of the length units of the same names; the list opens on square metres.
TEST(UnitTables, SurfaceUnitsAreSquaresOfTheLengthUnits)
{
    const struct {
        const char* name;
        LengthUnit unit;
    } rows[] = {{"m\u00b2", LengthUnit::Meter},
                {"cm\u00b2", LengthUnit::Centimeter},
                {"mm\u00b2", LengthUnit::Millimeter},
                {"ft\u00b2", LengthUnit::Foot},
                {"in\u00b2", LengthUnit::Inch}};
    // Together with the lookups below this pins the whole list: five rows, and five different
    // names that must each be found, leave no room for an extra one.
    EXPECT_EQ(AreaUnitTable().size(), std::size(rows));
    for (const auto& r : rows) {
        const int row = FindUnit(AreaUnitTable(), r.name);
        ASSERT_GE(row, 0) << r.name;
        const double metres = MetresPerUnit(r.unit);
        // Allows a few last-digit steps, because the product may round differently from a factor
        // written as a decimal. With 0.0254 m to the inch, the square inch has to come to
        // 0.00064516.
        EXPECT_DOUBLE_EQ(AreaUnitTable()[static_cast<std::size_t>(row)].factor, metres * metres) << r.name;
    }
    // The loop finds rows by name and would not notice a changed order, so the first place is
    // checked on its own.
    EXPECT_EQ(AreaUnitTable()[0].name, "m\u00b2");
}

}  // namespace
}  // namespace quillet
