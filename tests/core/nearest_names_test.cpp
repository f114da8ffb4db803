/*
 * Checks how an unknown name is answered: which valid names are offered as nearest, in what order
 * and how many, and how the refusal is worded. Small functions turn the shipped tables and
 * material files into lists of NamedValue, a name with an optional second form such as a symbol. A
 * table of cases runs typed texts against these lists through NearestValues, which answers with
 * indices into the list it was given. The other tests use short or generated lists for duplicates
 * and limits, and compare messages of UnknownNameMessage.
 */
#include "common/NearestNames.h"

#include "common/KeyFile.h"
#include "materials/Materials.h"
#include "profiles/ProfileTable.h"
#include "shapes/ShapeCatalogue.h"
#include "units/LengthUnits.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef QUILLET_DATA_DIR
#error "QUILLET_DATA_DIR must name the folder of the category files"
#endif

namespace quillet {
namespace {

// The names a refusal chooses from, as the program has them: the shipped material files, the unit tables with their
// symbols, the shape catalogue, profile families and sizes.
std::vector<std::string> AllMaterialNames()
{
    std::vector<std::string> names;
    for (const MaterialCategory& category : MaterialCategories()) {
        // A category without a file has nothing to load, and names from user.ini would make the
        // expected answers depend on what that file holds.
        if (category.file.empty() || category.file == "user.ini")
            continue;
        const KeyFile file = KeyFile::Load(std::string(QUILLET_DATA_DIR) + "/" + std::string(category.file));
        for (std::string& name : ReadMaterialNames(file))
            names.push_back(std::move(name));
    }
    return names;
}

std::vector<NamedValue> Materials()
{
    // The static vector loads the files on the first call alone and keeps the strings alive for
    // the entries that later calls and tests build from it.
    static const std::vector<std::string> names = AllMaterialNames();
    std::vector<NamedValue> values;
    for (const std::string& name : names)
        values.push_back({name, {}});
    return values;
}

std::vector<NamedValue> Units(std::span<const UnitRow> table)
{
    std::vector<NamedValue> values;
    for (const UnitRow& row : table)
        values.push_back({row.name, row.symbol});
    return values;
}

std::vector<NamedValue> MassUnits()
{
    return Units(MassUnitTable());
}

std::vector<NamedValue> VolumeUnits()
{
    return Units(VolumeUnitTable());
}

std::vector<NamedValue> ShapeNames()
{
    std::vector<NamedValue> values;
    for (const ShapeInfo& shape : Shapes())
        values.push_back({shape.name, {}});
    return values;
}

std::vector<NamedValue> HBeamFamilies()
{
    std::vector<NamedValue> values;
    for (std::string_view family : ProfileFamilies("H-Beam"))
        values.push_back({family, {}});
    return values;
}

std::vector<NamedValue> EqualAngles()
{
    std::vector<NamedValue> values;
    // The label is the name that is answered and the designation a second way to type it: "L 50 x
    // 50 x 5" must lead to "50 x 50 x 5".
    for (const ProfileRow* row : ProfileFamilyRows("Angle", "Equal"))
        values.push_back({row->label, row->designation});
    return values;
}

struct NearCase {
    const char* test_name;
    // A function rather than a list, so the tables and files are read when the case runs and not
    // while the cases are being registered.
    std::vector<NamedValue> (*values)();
    std::string_view typed;
    std::vector<std::string_view> first;  // the nearest names, in this order, at the head of the answer
};

class NearestValuesCase : public testing::TestWithParam<NearCase> {};

TEST_P(NearestValuesCase, NamesTheIntendedValueFirst)
{
    const NearCase& c = GetParam();
    const std::vector<NamedValue> values = c.values();
    const std::vector<std::size_t> nearest = NearestValues(c.typed, values);
    // Stops the test here when too few names came back, since the loop below indexes nearest by
    // the length of c.first.
    ASSERT_GE(nearest.size(), c.first.size());
    EXPECT_LE(nearest.size(), kNearestNameCount);
    std::string answer;
    for (std::size_t i : nearest)
        answer += "'" + std::string(values[i].name) + "' ";
    for (std::size_t i = 0; i < c.first.size(); ++i)
        EXPECT_EQ(values[nearest[i]].name, c.first[i]) << answer;
}

// test_name becomes the last part of the test's name, so it must be unique in this list and made
// of letters, digits and underscores. The expected names are just the head of the answer; more may
// follow, up to kNearestNameCount.
INSTANTIATE_TEST_SUITE_P(
    RealNames, NearestValuesCase,
    testing::Values(
        NearCase{"MaterialWithoutComma", Materials, "Steel carbon", {"Steel, carbon", "Steel, carbon C45 (1.0503)"}},
        NearCase{"MaterialOtherCase", Materials, "steel, Carbon", {"Steel, carbon"}},
        NearCase{"MaterialWordsSwapped", Materials, "carbon steel", {"Steel, carbon"}},
        NearCase{"MaterialAmericanSpelling", Materials, "Aluminum 6061", {"Aluminium 6061"}},
        NearCase{"MaterialPartOfName",
                 Materials,
                 "stainless 316",
                 {"Steel, stainless 316 (1.4401)", "Steel, stainless 316L (1.4404)"}},
        NearCase{"MaterialGrade", Materials, "S355", {"Steel, structural S355J2 (1.0577)"}},
        NearCase{"MassUnitPrefix", MassUnits, "kilo", {"kilogram"}},
        NearCase{"MassUnitPrefixBeforeInside", MassUnits, "ton", {"tonne"}},
        NearCase{"MassUnitPlural", MassUnits, "pounds", {"pound"}},
        NearCase{"MassSymbolPlural", MassUnits, "kgs", {"kilogram"}},
        NearCase{"MassSymbolOtherCase", MassUnits, "Mg", {"milligram"}},
        NearCase{"VolumeUnitBritishSpelling", VolumeUnits, "litre", {"liter"}},
        NearCase{"VolumeUnitBritishCubic", VolumeUnits, "cubic metre", {"cubic meter"}},
        NearCase{"VolumeSuperscriptSymbol", VolumeUnits, "cm\xC2\xB3", {"cubic centimeter"}},
        NearCase{"ShapeWithBlankForUnderscore", ShapeNames, "pipe round", {"Pipe_Round"}},
        NearCase{"ShapeWordsSwapped", ShapeNames, "round pipe", {"Pipe_Round"}},
        NearCase{"ShapeOtherCase", ShapeNames, "tee bar", {"Tee Bar"}},
        NearCase{"FamilyWithDash", HBeamFamilies, "HE-A", {"HEA"}},
        NearCase{"FamilyInLowerCase", HBeamFamilies, "hea", {"HEA"}},
        NearCase{"SizeWithoutBlanks", EqualAngles, "50x50x5", {"50 x 50 x 5"}},
        NearCase{"SizeByDesignation", EqualAngles, "L 50 x 50 x 5", {"50 x 50 x 5"}},
        NearCase{"SizeTimesSign", EqualAngles, "50 \xC3\x97 50 \xC3\x97 5", {"50 x 50 x 5"}}),
    [](const testing::TestParamInfo<NearCase>& info) { return std::string(info.param.test_name); });

TEST(NearestValues, EachNameOnceAndNoMoreThanAsked)
{
    // The second "Water" has the same text as the first, so just the first one's index, 0, is
    // returned; "Water, sea" follows with index 2.
    const std::vector<NamedValue> values = {{"Water", {}}, {"Water", {}}, {"Water, sea", {}}, {"Wax", {}}};
    const std::vector<std::size_t> nearest = NearestValues("water", values);
    // "Wax" is three edits from "water": too far to be offered.
    EXPECT_EQ(nearest, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(NearestValues("water", values, 1), (std::vector<std::size_t>{0}));
    EXPECT_TRUE(NearestValues("water", {}).empty());
}

// A million-entry material file must not keep a refusal waiting while every far name is scored: a long list offers
// only names that are near.
TEST(NearestValues, ALongListOffersOnlyNearNames)
{
    // The numbers run from 0 to 4999, so a material's index equals its number and "Steel, carbon",
    // added last, stands at index 5000.
    std::vector<std::string> names;
    for (int i = 0; i < 5000; ++i)
        names.push_back("Material " + std::to_string(i));
    names.push_back("Steel, carbon");
    std::vector<NamedValue> values;
    for (const std::string& name : names)
        values.push_back({name, {}});
    EXPECT_EQ(NearestValues("Steel carbon", values), (std::vector<std::size_t>{5000}));
    // Just the head is compared, because other numbered names may be near as well; the exact match
    // must come first.
    EXPECT_EQ(NearestValues("Material 12", values).front(), 12u);
    EXPECT_TRUE(NearestValues("Stahl", values).empty());
    EXPECT_EQ(UnknownNameMessage("material", "Stahl", values), "unknown material 'Stahl'");
}

TEST(UnknownNameMessage, NamesTheNearestOrAllOfAFewInOneForm)
{
    const std::vector<NamedValue> materials = Materials();
    const std::string steel = UnknownNameMessage("material", "Steel carbon", materials, " in 'Metal & Alloy'");
    EXPECT_TRUE(steel.starts_with(
        "unknown material 'Steel carbon' in 'Metal & Alloy'; nearest: 'Steel, carbon', 'Steel, carbon C45 (1.0503)'"))
        << steel;
    // The limit on names is checked by counting what stands between them: n quoted names are
    // joined by n - 1 separators, so two names give one.
    std::size_t separators = 0;
    for (std::size_t at = steel.find("', '"); at != std::string::npos; at = steel.find("', '", at + 1))
        ++separators;
    EXPECT_LE(separators, kNearestNameCount - 1) << steel;
    // A name far from every valid one gets no list of far ones.
    EXPECT_EQ(UnknownNameMessage("material", "Unobtainium", materials), "unknown material 'Unobtainium'");

    // Six length units are named whole, in list order, however far the typed text is.
    std::vector<std::string_view> lengthUnits;
    for (const LengthUnitRow& row : LengthUnitRows())
        lengthUnits.push_back(row.name);
    // A list named whole is introduced by "valid:", one cut down to the near names by "nearest:".
    EXPECT_EQ(UnknownNameMessage("length unit", "mm", lengthUnits),
              "unknown length unit 'mm'; valid: 'millimeter', 'centimeter', 'meter', 'inch', 'foot', 'yard'");

    EXPECT_EQ(UnknownNameMessage("material", "Oak", std::span<const std::string_view>()), "unknown material 'Oak'");

    // The typed text and the names are quoted as any user text is.
    const std::string_view planted[] = {"Good", "Evil\x1B[2J"};
    // Control characters have to come out as visible escapes, so the message stays on one line;
    // the doubled backslashes in the expected text stand for single ones.
    EXPECT_EQ(UnknownNameMessage("material", "Bad\r\n", planted),
              "unknown material 'Bad\\r\\n'; valid: 'Good', 'Evil\\x1B[2J'");
}

}  // namespace
}  // namespace quillet
