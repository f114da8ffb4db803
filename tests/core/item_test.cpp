/*
 * Follows an item from typed text to a booked record. The panel's texts become an ItemInputs,
 * ComputeItem turns that into a status, a volume and an optional surface, and BookItem adds the
 * result to an Accumulator along with its report lines. Dimensions stay text, as pairs of name and
 * value, until the calculation reads them, so the shape lines and the caption repeat what was
 * typed. Booking takes the inputs together with the item computed from them. The tests that
 * compute an item run on the ItemTest fixture.
 */
#include "items/Item.h"
#include "totals/Booking.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "profiles/ProfileTable.h"
#include "totals/Accumulator.h"
#include "units/UnitTables.h"

#include "tests/TestText.h"
#include "tests/core/PanelTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillet {
namespace {

using Status = VolumeOutcome::Status;
using Dimensions = std::vector<std::pair<std::string, std::string>>;

// The panel's dimension edits, each holding the text given for its field.
FieldText EditTexts(std::array<std::string, 10> texts)
{
    // The lambda holds its own copy of the array, so it stays usable after the parameter is gone.
    // The enumerator's value is the index and is not checked: it must lie in 0 to 9.
    return [texts](Field field) { return texts[static_cast<std::size_t>(field)]; };
}

// Family, size, sign, category and material keep their defaults here; a test of a standard size
// sets family and size afterwards.
ItemInputs Inputs(std::string shape, Dimensions dimensions, LengthUnit unit = LengthUnit::Millimeter,
                  int32_t quantity = 1)
{
    ItemInputs inputs;
    inputs.shape = std::move(shape);
    inputs.dimensions = std::move(dimensions);
    inputs.unit = unit;
    inputs.quantity = quantity;
    return inputs;
}

using ItemTest = test_support::DotDecimalTest;

// The whole text must be one integer that fits 32 bits. Leading blanks and a sign are accepted,
// but anything after the digits makes the field count as 1: "5 " gives 1 while " 5" gives 5. One
// step past either end of the range also gives 1, not the nearest limit.
TEST(Item, QuantityFieldIsAnIntegerOrOne)
{
    const struct {
        const char* text;
        int32_t quantity;
    } cases[] = {
        {"2", 2},
        {"007", 7},
        {"+3", 3},
        {"-2", -2},
        {"0", 0},
        {" 5", 5},
        {"", 1},
        {"abc", 1},
        {"2.5", 1},
        {"5 ", 1},
        {"-", 1},
        {"1e3", 1},
        {"2147483647", 2147483647},
        {"2147483648", 1},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", 1},
        {"99999999999999999999", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseQuantity(c.text), c.quantity) << '"' << c.text << '"';
}

TEST(Item, DimensionNameIsTheCaptionWithoutItsEqualsSign)
{
    // Only the closing equals sign and the outer blanks go; inner blanks, commas and brackets
    // belong to the name.
    EXPECT_EQ(DimensionName("Width ="), "Width");
    EXPECT_EQ(DimensionName("Diameter (D) ="), "Diameter (D)");
    EXPECT_EQ(DimensionName("Angle A,degrees ="), "Angle A,degrees");
    EXPECT_EQ(DimensionName(" A= "), "A");
    EXPECT_EQ(DimensionName("Length"), "Length");
}

// An item names its dimensions, and the calculation finds each field by that name: two fields of one shape under
// one name would read the same text.
TEST(Item, EveryShapeNamesItsFieldsApart)
{
    for (const ShapeInfo& shape : Shapes()) {
        // A new set for each shape: a name such as Length may recur in another shape, just not
        // within one.
        std::set<std::string> names;
        for (const PanelRow& row : shape.rows)
            EXPECT_TRUE(names.insert(std::string(DimensionName(row.caption))).second)
                << shape.name << ": " << DimensionName(row.caption) << " twice";
    }
}

TEST(Item, PanelGivesTheTextsTheShapeShowsInPanelOrder)
{
    // Each text carries its own index, so an expected "t5" tells which edit was read.
    std::array<std::string, 10> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = "t" + std::to_string(i);
    PanelTexts panel;
    panel.family = "IPE";
    panel.size = "80 x 46 x 3.8 x 5.2";
    // The length for a standard size is a text apart from the ten edits: the IPE beam below takes
    // "6" from here, while the Free-Size beam takes "t9".
    panel.lengthText = "6";
    panel.text = EditTexts(texts);
    panel.unit = LengthUnit::Meter;
    panel.quantity = 4;

    const struct {
        const char* shape;
        const char* family;
        const char* family_kept;
        const char* size_kept;
        Dimensions dimensions;
    } cases[] = {
        // The plain page; a family left on the hidden list is not the item's.
        {"Cube", "IPE", "", "", {{"A", "t0"}}},
        {"Bar_Rectangular", "IPE", "", "", {{"Width", "t5"}, {"Thickness", "t6"}, {"Length", "t9"}}},
        // Plates leave their hidden length out.
        {"Plate_Round", "IPE", "", "", {{"Diameter", "t5"}, {"Thickness", "t6"}}},
        {"I-Beam", "IPE", "IPE", "80 x 46 x 3.8 x 5.2", {{"Length", "6"}}},
        {"I-Beam",
         "Free-Size",
         "Free-Size",
         "",
         {{"Height", "t5"}, {"Width", "t6"}, {"Ht", "t7"}, {"Wt", "t8"}, {"Length", "t9"}}},
        {"Hypercube", "IPE", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape + std::string(" ") + c.family);
        // The panel is reused and its size is never cleared, so an empty size_kept proves that
        // PanelInputs dropped a size that was still there. An unknown shape keeps its name but
        // gets no dimensions.
        panel.shape = c.shape;
        panel.family = c.family;
        const ItemInputs inputs = PanelInputs(panel);
        EXPECT_EQ(inputs.shape, c.shape);
        EXPECT_EQ(inputs.family, c.family_kept);
        EXPECT_EQ(inputs.size, c.size_kept);
        EXPECT_EQ(inputs.dimensions, c.dimensions);
        EXPECT_EQ(inputs.unit, LengthUnit::Meter);
        EXPECT_EQ(inputs.quantity, 4);
    }
}

TEST_F(ItemTest, ComputesTheVolumeInCubicMetresAndTheShapeLines)
{
    // The worked example: a cube of 10 mm, twice.
    const ItemInputs cubeInputs = Inputs("Cube", {{"A", "10"}}, LengthUnit::Millimeter, 2);
    const ComputedItem cube = ComputeItem(cubeInputs);
    ASSERT_EQ(cube.status, Status::Computed);
    // 10 x 10 x 10 mm is 1000 mm³, twice is 2000 mm³, or 0.000002 m³. The comparison is exact, so
    // a different order of rounding in the calculation can fail it.
    EXPECT_EQ(cube.cubicMetres, 2000.0 / 1000000000);
    // The lines describe one piece as typed; the quantity of 2 does not appear in them.
    EXPECT_EQ(ShapeLines(cubeInputs), (std::vector<std::string>{"CUBE:", "A = 10 (millimeter)"}));

    // One cubic inch is 1.6387064e-5 m3 to the last bit.
    EXPECT_EQ(ComputeItem(Inputs("Cube", {{"A", "1"}}, LengthUnit::Inch)).cubicMetres, 1.6387064e-5);

    // Dimensions are found by name, in whatever order they come; the lines keep panel order.
    const ItemInputs barInputs =
        Inputs("Bar_Rectangular", {{"Length", "1"}, {"Thickness", "0.1"}, {"Width", "0.2"}}, LengthUnit::Meter);
    const ComputedItem bar = ComputeItem(barInputs);
    ASSERT_EQ(bar.status, Status::Computed);
    EXPECT_DOUBLE_EQ(bar.cubicMetres, 0.02);
    EXPECT_EQ(ShapeLines(barInputs), (std::vector<std::string>{"BAR(Rectangular):", "Width = 0.2 (meter)",
                                                               "Thickness = 0.1 (meter)", "Length = 1 (meter)"}));

    // The blank before the 6 is skipped when the number is read but kept in the text, hence the
    // two blanks in the expected "Length =  6".
    ItemInputs beam = Inputs("H-Beam", {{"Length", " 6"}}, LengthUnit::Meter, 3);
    beam.family = "HEB";
    beam.size = "100 x 100 x 6 x 10";
    const ComputedItem standard = ComputeItem(beam);
    ASSERT_EQ(standard.status, Status::Computed);
    // 20.4 * 6 * 3 is 367.2, and divided by 7860 that is about 0.0467 m³.
    EXPECT_DOUBLE_EQ(standard.cubicMetres, 20.4 * 6 * 3 / 7860);
    EXPECT_EQ(ShapeLines(beam), (std::vector<std::string>{"H-Beam: 100 x 100 x 6 x 10 mm", "Length =  6 (meter)"}));
}

// The item's surface is all its pieces' in m², from the shape's formula in the square of the length unit, or for a
// standard size from its outline and end faces; the quantity signs it as it signs the volume.
TEST_F(ItemTest, ComputesTheSurfaceOfAllPiecesInSquareMetres)
{
    // Two cubes of 10 mm have 2 x 6 x 100 mm², or 0.0012 m². A quantity of 0 still yields a
    // surface, of value 0, which differs from having none.
    const struct {
        const char* name;
        ItemInputs inputs;
        double squareMetres;
    } cases[] = {
        {"two cubes of 10 mm", Inputs("Cube", {{"A", "10"}}, LengthUnit::Millimeter, 2), 2 * 600e-6},
        {"a cube of an inch", Inputs("Cube", {{"A", "1"}}, LengthUnit::Inch), 6 * 0.0254 * 0.0254},
        {"a cube of a yard", Inputs("Cube", {{"A", "1"}}, LengthUnit::Yard), 6 * 0.9144 * 0.9144},
        {"no cube", Inputs("Cube", {{"A", "10"}}, LengthUnit::Centimeter, 0), 0},
        {"a cube less", Inputs("Cube", {{"A", "10"}}, LengthUnit::Centimeter, -1), -0.06},
    };
    for (const auto& c : cases) {
        const ComputedItem item = ComputeItem(c.inputs);
        // Stops here when there is no value, because reading an empty optional is undefined.
        ASSERT_TRUE(item.squareMetres.has_value()) << c.name;
        EXPECT_DOUBLE_EQ(*item.squareMetres, c.squareMetres) << c.name;
    }

    ItemInputs beam = Inputs("H-Beam", {{"Length", "6"}}, LengthUnit::Meter, 3);
    beam.family = "HEB";
    beam.size = "100 x 100 x 6 x 10";
    const ProfileRow* row = WeighingRow("H-Beam", beam.size);
    ASSERT_NE(row, nullptr);
    const ComputedItem standard = ComputeItem(beam);
    ASSERT_TRUE(standard.squareMetres.has_value());
    // Each of the three pieces has its outline along 6 m plus two end faces of 20.4 / 7860 m².
    EXPECT_DOUBLE_EQ(*standard.squareMetres, 3 * (SurfacePerMetre(*row) * 6 + 2 * 20.4 / 7860));
}

// A surface that has no value leaves the item as it always was: computed, with its volume.
TEST_F(ItemTest, ASurfaceWithoutValueNeverStopsTheItem)
{
    // The oblong's volume is 6 + 40.84067 = 46.84067 m³; the expectation needs the short 3.14159,
    // as full pi would miss by more than the few last bits allowed. The plate's volume is 1e10 m³,
    // but a face of 1e300 by 1e10 exceeds what a double holds.
    const struct {
        const char* name;
        ItemInputs inputs;
        double cubicMetres;
    } cases[] = {
        {"an oblong with one end inside the other",
         Inputs("Oblong 1", {{"Diameter (d)", "2"}, {"Diameter (D)", "10"}, {"Width (a)", "1"}, {"Thickness (h)", "1"}},
                LengthUnit::Meter),
         (2 + 10) * 0.5 * 1 + (4 + 100) * 3.14159 / 8},
        {"a plate whose faces overflow",
         Inputs("Plate_Rectangular", {{"Width", "1e300"}, {"Thickness", "1e-300"}, {"Length", "1e10"}},
                LengthUnit::Meter),
         1e10},
    };
    for (const auto& c : cases) {
        const ComputedItem item = ComputeItem(c.inputs);
        ASSERT_EQ(item.status, Status::Computed) << c.name;
        EXPECT_DOUBLE_EQ(item.cubicMetres, c.cubicMetres) << c.name;
        EXPECT_FALSE(item.squareMetres.has_value()) << c.name;
    }
}

// Input that is absent or empty gives a status and no exception, whereas text that is no number,
// or a result out of range, throws a Fault. Only the Warning case carries a warning text.
TEST_F(ItemTest, WhatIsNotComputed)
{
    ItemInputs noLength = Inputs("H-Beam", {}, LengthUnit::Meter);
    noLength.family = "HEB";
    noLength.size = "100 x 100 x 6 x 10";
    const struct {
        const char* name;
        ItemInputs inputs;
        Status status;
        std::string_view warning;
    } cases[] = {
        {"unknown shape", Inputs("Hypercube", {{"A", "1"}}), Status::Missing, {}},
        {"a dimension not given", Inputs("Bar_Rectangular", {{"Width", "1"}, {"Length", "1"}}), Status::Missing, {}},
        {"an empty dimension", Inputs("Cube", {{"A", ""}}), Status::Missing, {}},
        {"a dimension under another name", Inputs("Cube", {{"Side", "1"}}), Status::Missing, {}},
        {"a standard size without its length", noLength, Status::Missing, {}},
        {"a round tank filled above its diameter",
         Inputs("Tank_Round", {{"Diameter (D)", "1"}, {"Length (L)", "2"}, {"Level (h)", "3"}}), Status::Warning,
         kWarningDimensions},
    };
    for (const auto& c : cases) {
        const ComputedItem item = ComputeItem(c.inputs);
        EXPECT_EQ(item.status, c.status) << c.name;
        EXPECT_EQ(item.warning, c.warning) << c.name;
    }
    // A text of blanks is not empty: it is read, and refused as a number.
    EXPECT_THROW(ComputeItem(Inputs("Cube", {{"A", " "}})), Fault);
    // 1e200 cubed would be 1e600, beyond the range of a double.
    EXPECT_THROW(ComputeItem(Inputs("Cube", {{"A", "1e200"}}, LengthUnit::Meter)), Fault);
}

TEST_F(ItemTest, BookingCommitsTheItemWithItsRecordAndAppendsItsBlock)
{
    ItemInputs inputs = Inputs("Cube", {{"A", "10"}}, LengthUnit::Millimeter, 2);
    inputs.sign = '-';
    inputs.category = "Metal & Alloy";
    inputs.material = "Steel";
    const ComputedItem item = ComputeItem(inputs);
    const DisplayUnits units{"gram", 0.001, "cubic millimeter", 0.000000001};

    Accumulator totals;
    int reads = 0;
    BookItem(
        totals, inputs, item,
        [&] {
            ++reads;
            // The material is read inside the commit, after the undo copy was taken.
            EXPECT_TRUE(totals.Commands().undo);
            return ItemMaterial{7850.0f, "7850", 0};
        },
        units);
    EXPECT_EQ(reads, 1);
    // The sign acts on the total alone: the total is -0.000002 m³, while the item's own mass below
    // stays positive at about 0.0157 kg.
    EXPECT_EQ(totals.TotalVolume(), -item.cubicMetres);
    EXPECT_EQ(totals.ItemMass(), item.cubicMetres * 7850.0f);
    // The sign line, then the block of the record kept, with the values booked.
    std::vector<std::string> booked{"-"};
    // The expected lines are built from the stored record, so the test ties the report to that
    // record and not to a fixed wording.
    for (std::string& line : test_support::JoinedLines([&](const auto& line) {
             BookedItemBlock(totals.ItemRecords()[0], ItemMaterial{7850.0f, "7850", 0}, totals.ItemMass(),
                             totals.ItemVolume(), units, line);
         }))
        booked.push_back(std::move(line));
    EXPECT_EQ(totals.ReportLines(), booked);
    ASSERT_EQ(totals.ItemRecords().size(), 1u);
    const ItemInputs& record = totals.ItemRecords()[0];
    EXPECT_EQ(record.sign, '-');
    // The inputs never set a density; the record gets it from the material read during the commit.
    EXPECT_EQ(record.density, 7850.0f);
    EXPECT_EQ(record.material, "Steel");
    EXPECT_EQ(record.dimensions, inputs.dimensions);

    // Without a selected density unit the block has no material line.
    inputs.sign = '+';
    // The computed item can be booked again under the other sign, since the sign is taken from the
    // inputs.
    BookItem(
        totals, inputs, item,
        [] {
            return ItemMaterial{1000.0f, "1000", -1};
        },
        units);
    EXPECT_EQ(totals.ReportLines()[7], "+");
    EXPECT_EQ(totals.ReportLines()[8], "CUBE:");
    EXPECT_EQ(totals.ItemRecords()[1].density, 1000.0f);
}

TEST_F(ItemTest, RefusedBookingLeavesNoTrace)
{
    const ItemInputs inputs = Inputs("Cube", {{"A", "10"}});
    const ComputedItem item = ComputeItem(inputs);
    const DisplayUnits units{"gram", 0.001, "liter", 0.001};
    Accumulator totals;
    BookItem(
        totals, inputs, item,
        [] {
            return ItemMaterial{7850.0f, "7850", 0};
        },
        units);
    // Taken after one successful booking, so that the refused one has lines and a record it could
    // disturb.
    const std::vector<std::string> before = totals.ReportLines();

    // Passed as BookItem's last argument, it receives four values and rejects them by throwing.
    // The exception must reach the caller with the report, count and records as they were.
    const auto refuse = [](double, double, double, double) { throw std::runtime_error("not showable"); };
    EXPECT_THROW(BookItem(
                     totals, inputs, item,
                     [] {
                         return ItemMaterial{7850.0f, "7850", 0};
                     },
                     units, refuse),
                 std::runtime_error);
    EXPECT_EQ(totals.ReportLines(), before);
    EXPECT_EQ(totals.ItemCount(), 1u);
    EXPECT_EQ(totals.ItemRecords().size(), 1u);
}

TEST(Item, CaptionNamesTheItem)
{
    ItemInputs beam;
    beam.shape = "I-Beam";
    beam.family = "IJS";
    beam.size = "100 x 50 x 5 x 7";
    beam.dimensions = {{"Length", "6000"}};
    beam.unit = LengthUnit::Millimeter;
    // A standard size shows its length without a name, and a quantity of 1 is still written. The
    // bytes C3 97 are the multiplication sign in UTF-8. The literal is split after them because a
    // hex escape takes in every hex digit that follows, so a joined "1" would become part of it.
    EXPECT_EQ(ItemCaption(beam), "I-Beam: 100 x 50 x 5 x 7 mm, 6000 mm, \xC3\x97"
                                 "1");

    ItemInputs bar;
    bar.shape = "Bar_Round";
    bar.dimensions = {{"Diameter", "10"}, {"Length", "1"}};
    bar.unit = LengthUnit::Meter;
    bar.quantity = 2;
    // Without a standard size the dimensions are named, and the unit stands once, after the last
    // of them.
    EXPECT_EQ(ItemCaption(bar), "BAR(Round): Diameter = 10, Length = 1 m, \xC3\x97"
                                "2");
}

}  // namespace
}  // namespace quillet
