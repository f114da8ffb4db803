#include "units/UnitTables.h"

#include "common/NearestNames.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

namespace quillet {

// Another name of the unit in the row above it, as people write it ("kgs", "litre", "US gallon"): it has no factor of
// its own and is no row of the unit lists. FindUnitNamed and the conversion dialogs' search read it.
constexpr UnitRow Alias(std::string_view name)
{
    return {name, 0};
}

constexpr bool IsAlias(const UnitRow& row)
{
    return row.factor == 0;
}

// The unit rows of a table with its aliases, in order: the list the windows show, its row index the list's index.
template <std::size_t Units, std::size_t N>
constexpr std::array<UnitRow, Units> UnitsOf(const UnitRow (&rows)[N])
{
    std::array<UnitRow, Units> units{};
    std::size_t i = 0;
    for (const UnitRow& row : rows)
        if (!IsAlias(row))
            units[i++] = row;
    return units;
}

template <std::size_t N>
constexpr std::size_t UnitCount(const UnitRow (&rows)[N])
{
    return static_cast<std::size_t>(
        std::count_if(std::begin(rows), std::end(rows), [](const UnitRow& row) { return !IsAlias(row); }));
}

// Kilograms per unit. Avoirdupois rows rest on the international pound of 0.45359237 kg and the grain of 1/7000 lb;
// a force unit is held as the mass whose weight under standard gravity (9.80665 m/s^2) it is. Historical units have
// no single legal value; each row takes the best documented one and its note names the definition used.
static constexpr UnitRow kMassRows[] = {
    {"arratel, artel [Arab]", 0.5},
    {"arroba [Portugal]", 14.688},               // 32 arratel of 459 g
    {"arroba [Spain]", 11.502325},               // 25 Castilian libras of 460.093 g
    {"as, ass [Northern Europe]", 0.000048063},  // Dutch troy aas, 1/10240 Dutch troy pound
    {"bag [portland cement]", 42.63768278},      // 94 lb US cement sack
    {"baht [Thailand]", 0.015},                  // Thai baht
    {"bale [UK]", 340.1942775},                  // 750 lb; no British standard bale found
    {"bale [US]", 226.796185},                   // 500 lb US cotton bale
    {"bismar pound [Denmark]", 6},               // 12 Danish pund of 500 g (from 1839)
    {"candy [India]", 226.796185},               // 20 maunds, about 500 lb
    {"carat [international]", 0.0002},
    {"carat [metric]", 0.0002},
    {"carat [UK]", 0.000259196},       // 4 grains
    {"carga [Mexico]", 138.073902},    // 12 arrobas = 300 Mexican libras of 460.24634 g
    {"catti [China]", 0.5},            // PRC market jin
    {"catti [Japan]", 0.6},            // Japanese kin, 160 momme
    {"catty [China]", 0.5},            // = catti [China]
    {"catty [Japan, Thailand]", 0.6},  // 600 g, as the Japanese kin
    {"cental", 45.359237},             // 100 lb
    {"centigram", 0.00001},
    {"centner [Germany]", 50},             // Zentner
    {"centner [Russia]", 100},             // Russian tsentner
    {"chalder, chaldron", 2692.52430832},  // Newcastle coal chaldron, 53 long cwt
    {"chin [China]", 0.5},                 // = catti [China]
    {"chin [Japan]", 0.6},                 // = kin [Japan]
    {"clove", 3.17514659},                 // 7 lb
    {"crith", 0.000089885},                // 1 L of hydrogen at STP
    {"dan [China]", 50},                   // picul, 100 jin
    {"dan [Japan]", 60},                   // 100 kin
    {"decigram", 0.0001},
    {"decitonne", 100},
    {"dekagram", 0.01},
    {"dekatonne", 10000},
    {"denaro [Italy]", 0.00117896527778},    // 1/288 Tuscan libbra of 339.542 g
    {"denier [France]", 0.0012747548112},    // 1/384 livre poids de marc
    {"drachme", 0.004373926425},             // Attic drachma, 67.5 grains
    {"dram", 0.001771845},                   // 1/16 oz
    {"dram [apothecaries]", 0.003887935},    // 60 grains
    {"dyne", 0.00000102},                    // 1e-5 N as kilogram-force, to 3 digits
    {"etto [Italy]", 0.1},                   // Italian hectogram
    {"firkin [butter, soap]", 25.40117272},  // 56 lb butter firkin
    {"flask", 34.47302012},                  // 76 lb mercury flask (since 1927)
    {"fother [lead]", 952.543977},           // 2100 lb, 30 fotmals
    {"fotmal [lead]", 31.7514659},           // 70 lb
    {"funt, funte [Russia]", 0.40951718},    // Russian funt
    {"gigagram", 1000000},
    {"gigatonne", 1000000000000},
    {"gin [China]", 0.5},  // = catti [China]
    {"gin [Japan]", 0.6},  // = kin [Japan]
    {"grain", 0.000064799},
    {"gram", 0.001, "g"},
    Alias("grams"),
    Alias("gramme"),
    Alias("grammes"),
    {"gran [Germany]", 0.0000621258680556},        // 1/5760 Nuremberg apothecary pound of 357.845 g
    {"grano, grani [Italy]", 0.0000491235532407},  // 1/6912 Tuscan libbra
    {"gros", 0.00382426443359},                    // 1/128 livre poids de marc
    {"hectogram", 0.1},
    {"hundredweight [long, UK]", 50.80234544},  // 112 lb
    {"hundredweight [short, US]", 45.359237},   // 100 lb
    {"hyl", 9.80665},                           // metric slug, 1 kgf s^2/m
    {"jin [China]", 0.5},                       // = catti [China]
    {"kati [China]", 0.5},                      // = catti [China]
    {"kati [Japan]", 0.6},                      // = kin [Japan]
    {"keel [coal]", 21540.1944666},             // 8 Newcastle chaldrons, 47488 lb
    {"keg [nails]", 45.359237},                 // 100 lb keg of nails
    {"kilogram", 1, "kg"},
    Alias("kilograms"),
    Alias("kilogramme"),
    Alias("kilogrammes"),
    Alias("kgs"),
    {"kiloton [long, UK]", 1016046.9088},  // 1000 long tons
    {"kiloton [short, US]", 907184.74},    // 1000 short tons
    {"kilotonne", 1000000},
    {"kin [Japan]", 0.6},                 // 160 momme
    {"kip", 453.59237},                   // 1000 lbf
    {"koyan [Malaysia]", 2419.15930667},  // 40 pikul of 100 kati of 4/3 lb
    {"kwan [Japan]", 3.75},               // kan, 1000 momme
    {"last [Germany]", 2000},             // 4000 Pfund of 500 g
    {"last [US]", 1814.36948},            // 4000 lb
    {"last [US, wool]", 1981.29147216},   // 12 woolsacks, 4368 lb
    {"lb, lbs", 0.45359237},
    Alias("lbs"),
    {"liang [China]", 0.05},                  // 1/10 jin
    {"libra [Italy]", 0.339542},              // Tuscan libbra
    {"libra [Portugal, Spain]", 0.460093},    // Castilian libra
    {"libra [ancient Rome]", 0.32736409332},  // 5052 grains
    {"libra [metric]", 1},
    {"livre [France]", 0.4895058475},    // livre poids de marc
    {"long ton", 1016.0469088},          // 2240 lb
    {"lot [Germany]", 0.0166666666667},  // 1/30 Zollpfund of 500 g
    {"mace [China]", 0.005},             // 1/10 liang
    {"mahnd [Arab]", 1.329},             // Mocha mahnd of 40 wakeia
    {"marc [France]", 0.24475292375},    // 1/2 livre poids de marc
    {"marco [Spanish]", 0.2300465},      // 1/2 Castilian libra
    {"mark [English]", 0.233276076},     // Tower mark, 3600 grains
    {"mark [German]", 0.2338123},        // Cologne mark
    {"maund [India]", 37.32417216},      // 40 seers of 14400 grains
    {"maund [Pakistan]", 40},            // 40 seers of 1 kg
    {"megagram", 1000},
    {"megatonne", 1000000000},
    {"mercantile pound", 0.4373926425},  // 6750 grains
    {"metric ton", 1000},
    {"millier", 1000},
    {"milligram", 0.000001, "mg"},
    Alias("milligrams"),
    {"mina [Hebrew]", 0.57},  // 50 shekels
    {"momme [Japan]", 0.00375},
    {"myriagram", 10},
    {"Newton", 0.101971621},                       // 1 N as kilogram-force
    {"obol, obolos, obolus [Greece]", 0.0001},     // modern Greek obol, 1 decigram
    {"obolos [Ancient Greece]", 0.0007289877375},  // Attic obol, 11.25 grains
    {"obolus [Ancient Rome]", 0.000568340439792},  // 1/576 Roman libra
    {"oka, oke [Turkey]", 1.2829},                 // Ottoman okka
    {"onca [Portuguese]", 0.0286875},              // 1/16 arratel of 459 g
    {"once [France]", 0.0305941154688},            // 1/16 livre poids de marc
    {"oncia [Italy]", 0.0282951666667},            // 1/12 Tuscan libbra
    {"onza [Spanish]", 0.0287558125},              // 1/16 Castilian libra
    {"ons [Dutch]", 0.1},                          // metric ons
    {"ounce", 0.028349523, "oz"},
    Alias("ounces"),
    {"ounce [troy]", 0.031103477},        // 480 grains
    {"packen [Russia]", 491.420616},      // 30 pud
    {"pennyweight [troy]", 0.001555174},  // 24 grains
    {"pfund [Denmark, Germany]", 0.5},    // Zollpfund
    {"point", 0.000002},                  // 1/100 carat
    {"pond [Dutch]", 0.5},                // metric pond as used today
    {"pound", 0.45359237, "lb"},
    Alias("pounds"),
    {"pound [metric]", 0.5},
    {"pound [troy]", 0.373241722},       // 5760 grains
    {"pud, pood [Russia]", 16.3806872},  // 40 funt
    {"pund [Scandinavia]", 0.425076},    // Swedish skalpund
    {"qian [China]", 0.005},             // = mace [China]
    {"qintar [Arab]", 44.928},           // 100 Egyptian rotl
    {"quarter [UK]", 12.70058636},       // 28 lb
    {"quarter [US]", 11.33980925},       // 25 lb
    {"quarter (ton) [US]", 226.796185},  // 500 lb
    {"quartern", 1.587573295},           // 3.5 lb, a quarter stone
    {"quintal [French]", 48.95058475},   // 100 livres poids de marc
    {"quintal [metric]", 100},
    {"quintal [Portugal]", 58.752},                  // 128 arratel of 459 g
    {"quintal [Spanish]", 46.0093},                  // 100 Castilian libras
    {"rebah", 11.232},                               // no definition found; taken as a quarter qintar, 25 rotl
    {"rotl, rotel, rottle, ratel [Arab]", 0.44928},  // Egyptian rotl, 144 dirhem
    {"sack [UK, wool]", 165.10762268},               // 364 lb woolsack
    {"scruple [troy]", 0.001295978},                 // 20 grains
    {"seer [India]", 0.933104304},                   // 14400 grains
    {"seer [Pakistan]", 1},
    {"shekel [Hebrew]", 0.0114},
    {"short ton", 907.18474},                    // 2000 lb
    {"slinch", 175.126835246},                   // 1 lbf s^2/in
    {"slug", 14.593903},                         // 1 lbf s^2/ft
    {"stone", 6.35029318},                       // 14 lb
    {"tael, tahil [Japan]", 0.0375},             // ryo, 10 momme
    {"tahil [China]", 0.05},                     // = liang [China]
    {"talent [Hebrew]", 34.2},                   // 3000 shekels
    {"tan [China]", 50},                         // = dan [China]
    {"technische mass einheit (TME)", 9.80665},  // 1 kgf s^2/m
    {"tetradrachm [Hebrew]", 0.0136},            // 4 drachmas of 3.4 g
    {"tical [Asia]", 0.01632932532},             // Burmese kyat, 0.036 lb
    {"tod", 12.70058636},                        // 28 lb
    {"tola [India]", 0.0116638038},              // 180 grains
    {"tola [Pakistan]", 0.0116638038},           // 180 grains, as in India
    {"ton [long, UK]", 1016.0469088},            // 2240 lb
    {"ton [metric]", 1000},
    {"ton [short, US]", 907.18474},    // 2000 lb
    {"tonelada [Portugal]", 793.152},  // 54 arrobas of 14.688 kg
    {"tonelada [Spain]", 920.186},     // 2000 Castilian libras
    {"tonne", 1000, "t"},
    Alias("tonnes"),
    {"tonneau [France]", 979.011695},  // 2000 livres poids de marc
    {"tovar [Bulgaria]", 128.29},      // 100 okka
    {"troy ounce", 0.031103477},       // 480 grains
    {"troy pound", 0.373241722},       // 5760 grains
    {"truss", 25.40117272},            // 56 lb (old hay)
    {"uncia [Rome]", 0.02728034111},   // 1/12 Roman libra
    {"unze [Germany]", 0.03125},       // 1/16 Pfund of 500 g
    {"vagon [Yugoslavia]", 10000},     // one railway wagon load
    {"zentner [Germany]", 50},
};

// Cubic metres per unit. US units rest on the inch of 0.0254 m (US gallon 231 in^3, US bushel 2150.42 in^3), UK
// units on the imperial gallon of 4.54609 L.
static constexpr UnitRow kVolumeRows[] = {
    {"acre foot", 1233.48185532},              // 43560 ft^3 of 0.028316847 m^3
    {"acre foot [US survey]", 1233.489},       // 43560 US survey ft^3
    {"acre inch", 102.790153129},              // international acre x inch
    {"barrel [UK, wine]", 0.119240471196},     // 31.5 wine gallons of 231 in^3
    {"barrel [UK]", 0.16365924},               // 36 UK gallons
    {"barrel [US, dry]", 0.115627123584},      // 7056 in^3
    {"barrel [US, federal]", 0.117347765304},  // 31 US gallons (beer)
    {"barrel [US, liquid]", 0.119240472},      // 31.5 US gallons
    {"barrel [US, petroleum]", 0.158987296},   // 42 US gallons
    {"board foot", 0.002359737},               // 144 in^3
    {"bucket [UK]", 0.01818436},               // 4 UK gallons
    {"bucket [US]", 0.01892705892},            // 5 US gallons
    {"bushel [UK]", 0.03636872},               // 8 UK gallons
    {"bushel [US, dry]", 0.0352390701669},     // 2150.42 in^3
    {"centiliter", 0.00001},
    Alias("centilitre"),
    Alias("centilitres"),
    Alias("centiliters"),
    {"cord [firewood]", 3.624556416},        // 128 ft^3 of 0.028316847 m^3
    {"cord foot [timber]", 0.453069545472},  // 16 ft^3
    {"cubic centimeter", 0.000001, "cm3"},
    Alias("cubic centimetre"),
    Alias("cubic centimetres"),
    Alias("cubic centimeters"),
    {"cubic cubit [ancient egypt]", 0.143879471462},  // Egyptian royal cubit of 20.63 in, cubed
    {"cubic decimeter", 0.001},
    Alias("cubic decimetre"),
    Alias("cubic decimetres"),
    Alias("cubic decimeters"),
    {"cubic dekameter", 1000},
    Alias("cubic dekametre"),
    {"cubic foot", 0.028316847, "ft3"},
    {"cubic inch", 0.000016387, "in3"},
    {"cubic kilometer", 1000000000},
    Alias("cubic kilometre"),
    {"cubic meter", 1, "m3"},
    Alias("cubic metre"),
    Alias("cubic metres"),
    Alias("cubic meters"),
    {"cubic mile", 4168181843.058454},
    {"cubic millimeter", 0.000000001, "mm3"},
    Alias("cubic millimetre"),
    Alias("cubic millimetres"),
    Alias("cubic millimeters"),
    {"cubic yard", 0.764554861},
    {"cup [Canada]", 0.0002273045},  // 8 UK fluid ounces
    {"cup [metric]", 0.00025},
    {"cup [US]", 0.000236588},
    {"deciliter", 0.0001},
    Alias("decilitre"),
    Alias("decilitres"),
    {"dekaliter", 0.01},
    Alias("dekalitre"),
    {"dram", 0.000003697},                    // US fluid dram
    {"drum [US, petroleum]", 0.20819764812},  // 55 US gallons
    {"drum [metric, petroleum]", 0.2},        // 200 L
    {"fifth", 0.0007570823568},               // 1/5 US gallon
    {"gallon [UK]", 0.00454609},
    Alias("UK gallon"),
    Alias("UK gallons"),
    Alias("imperial gallon"),
    Alias("imperial gallons"),
    {"gallon [US, dry]", 0.004404884},     // 268.8025 in^3
    {"gallon [US, liquid]", 0.003785412},  // 231 in^3
    Alias("US gallon"),
    Alias("US gallons"),
    {"gill [UK]", 0.0001420653125},   // 1/4 UK pint
    {"gill [US]", 0.00011829411825},  // 1/4 US pint
    {"hectare meter", 10000},
    {"hectoliter", 0.1},
    Alias("hectolitre"),
    Alias("hectolitres"),
    {"hogshead [UK]", 0.238669725},     // 52.5 UK gallons (wine)
    {"hogshead [US]", 0.238480942392},  // 63 US gallons
    {"jigger", 0.0000443602943438},     // 1.5 US fluid ounces
    {"kiloliter", 1},
    Alias("kilolitre"),
    {"liter", 0.001, "l"},
    Alias("litre"),
    Alias("litres"),
    Alias("liters"),
    {"measure [ancient hebrew]", 0.0073},  // seah, a third of an ephah
    {"megaliter", 1000},
    Alias("megalitre"),
    {"milliliter", 0.000001, "ml"},
    Alias("millilitre"),
    Alias("millilitres"),
    Alias("milliliters"),
    {"minim [UK]", 0.00000005919388021},    // 1/480 UK fluid ounce
    {"minim [US]", 0.0000000616115199219},  // 1/480 US fluid ounce
    {"ounce [UK, liquid]", 0.000028413},
    {"ounce [US, liquid]", 0.000029574},
    {"peck [UK]", 0.00909218},        // 2 UK gallons
    {"peck [US]", 0.00880976754172},  // 1/4 US bushel
    {"pint [UK]", 0.000568261},
    {"pint [US, dry]", 0.000550610471358},  // 1/64 US bushel
    {"pint [US, liquid]", 0.000473176},
    {"pipe [UK]", 0.47733945},            // 105 UK gallons, 2 hogsheads
    {"pipe [US]", 0.476961884784},        // 126 US gallons
    {"pony", 0.000029574},                // = ounce [US, liquid]
    {"quart [Germany]", 0.001145},        // Prussian Quart
    {"quart [ancient hebrew]", 0.00108},  // choinix of Revelation 6:6
    {"quart [UK]", 0.001136523},
    {"quart [US, dry]", 0.00110122094272},  // 1/32 US bushel
    {"quart [US, liquid]", 0.000946353},
    {"quarter [UK, liquid]", 0.29094976},  // 64 UK gallons (8 UK bushels)
    {"shot", 0.000029574},                 // = ounce [US, liquid]
    {"stere", 1},
    {"Tablespoon [metric]", 0.000015},
    {"Tablespoon [UK]", 0.0000177581640625},  // 5/8 UK fluid ounce
    {"Tablespoon [US]", 0.000014787},
    {"Teaspoon [metric]", 0.000005},
    {"Teaspoon [UK]", 0.00000591938802083},  // 1/3 UK tablespoon, 100 UK minims
    {"Teaspoon [US]", 0.000004929},
    {"yard", 0.764554861},  // cubic yard
};

static constexpr auto kMassUnits = UnitsOf<UnitCount(kMassRows)>(kMassRows);
static constexpr auto kVolumeUnits = UnitsOf<UnitCount(kVolumeRows)>(kVolumeRows);

// The index of the row named `name`, found when the program is built; a name the table does not have stops the build.
template <class Table>
consteval int RowNamed(const Table& table, std::string_view name)
{
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (table[i].name == name)
            return static_cast<int>(i);
    throw "no unit of that name in the table";
}

// The short list is a selection of the full one: each row is looked up by name, so the factors cannot drift apart.
consteval UnitRow MassRow(std::string_view name)
{
    return kMassUnits[RowNamed(kMassUnits, name)];
}

static constexpr UnitRow kCommonMassUnits[] = {
    MassRow("dram"),
    MassRow("grain"),
    MassRow("gram"),
    MassRow("hectogram"),
    MassRow("hundredweight [long, UK]"),
    MassRow("hundredweight [short, US]"),
    MassRow("kilogram"),
    MassRow("lb, lbs"),
    MassRow("milligram"),
    MassRow("ounce"),
    MassRow("pound"),
    MassRow("ton [long, UK]"),
    MassRow("ton [metric]"),
    MassRow("ton [short, US]"),
    MassRow("tonne"),
};

// Square metres per unit: the squares of the metre, the international inch (0.0254 m) and foot (0.3048 m). The list
// shows the symbols, as the surfaces are quoted; square metres first, the unit coating is priced in.
static constexpr UnitRow kAreaUnits[] = {
    {"m\u00b2", 1}, {"cm\u00b2", 0.0001}, {"mm\u00b2", 0.000001}, {"ft\u00b2", 0.09290304}, {"in\u00b2", 0.00064516},
};

constexpr int kCommonGramRow = RowNamed(kCommonMassUnits, "gram");
constexpr int kGramRow = RowNamed(kMassUnits, "gram");
constexpr int kKilogramRow = RowNamed(kMassUnits, "kilogram");
constexpr int kCubicMeterRow = RowNamed(kVolumeUnits, "cubic meter");
constexpr int kCubicMillimeterRow = RowNamed(kVolumeUnits, "cubic millimeter");

std::span<const UnitRow> MassUnitTable()
{
    return kMassUnits;
}

std::span<const UnitRow> CommonMassUnitTable()
{
    return kCommonMassUnits;
}

std::span<const UnitRow> VolumeUnitTable()
{
    return kVolumeUnits;
}

std::span<const UnitRow> AreaUnitTable()
{
    return kAreaUnits;
}

int FindUnit(std::span<const UnitRow> table, std::string_view name)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return static_cast<int>(i);
    return -1;
}

namespace {

// The rows with their aliases that a unit list was made from; none for a table of the caller's own.
std::span<const UnitRow> RowsWithAliases(std::span<const UnitRow> table)
{
    if (table.data() == kMassUnits.data() || table.data() == std::data(kCommonMassUnits))
        return kMassRows;
    if (table.data() == kVolumeUnits.data())
        return kVolumeRows;
    return {};
}

}  // namespace

int FindUnitNamed(std::span<const UnitRow> table, std::string_view text)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (SameIgnoringCase(table[i].name, text) || (!table[i].symbol.empty() && table[i].symbol == text))
            return static_cast<int>(i);
    std::string_view unit;
    for (const UnitRow& row : RowsWithAliases(table)) {
        if (!IsAlias(row))
            unit = row.name;
        else if (SameIgnoringCase(row.name, text))
            return FindUnit(table, unit);
    }
    return -1;
}

std::vector<std::string_view> UnitAliases(std::span<const UnitRow> table, std::size_t row)
{
    std::vector<std::string_view> aliases;
    if (row >= table.size())
        return aliases;
    std::string_view unit;
    for (const UnitRow& source : RowsWithAliases(table)) {
        if (!IsAlias(source))
            unit = source.name;
        else if (unit == table[row].name)
            aliases.push_back(source.name);
    }
    return aliases;
}

std::string UnknownUnitMessage(std::string_view what, std::span<const UnitRow> table, std::string_view text)
{
    std::vector<NamedValue> units;
    units.reserve(table.size());
    for (const UnitRow& row : table)
        units.push_back({row.name, row.symbol});
    return UnknownNameMessage(what, text, units);
}

}  // namespace quillet
