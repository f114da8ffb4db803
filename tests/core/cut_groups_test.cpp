/*
 * Checks the way from entered items to something that can be cut: decimal text is read as whole
 * micrometres or refused, items are gathered by material and section into labelled pieces, and
 * stock and offcut arguments are split into length, count and price. Grouping leaves stock and
 * kerf to the caller, and one test sets both and carries a group on to a feasible plan. Another
 * takes the price text that the price list yields for a group and feeds it to the stock parser, so
 * the two have to agree on the form.
 */
#include "cutting/CutGroups.h"

#include "cutting/solver/CutSolver.h"
#include "items/Item.h"
#include "profiles/ProfileTable.h"
#include "shapes/ShapeCatalogue.h"
#include "units/LengthUnits.h"

#include "CutPlanCheck.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CutGroups, LengthsReadExactlyOrNotAtAll)
{
    // 12.5 inches at 25400 micrometres each are 317500 exactly. A length that would need rounding
    // has no value instead of a near one, and neither has an exponent, a sign, a zero, an empty
    // text, a second point or a number beyond 64 bits.
    const struct {
        const char* text;
        LengthUnit unit;
        std::optional<CutLength> micrometres;
    } cases[] = {
        {"1200", LengthUnit::Millimeter, 1200000},
        {"1200.5", LengthUnit::Millimeter, 1200500},
        {"0.001", LengthUnit::Millimeter, 1},
        {"6", LengthUnit::Meter, 6000000},
        {"12.5", LengthUnit::Inch, 317500},
        {"2", LengthUnit::Foot, 609600},
        {"0.0001", LengthUnit::Millimeter, std::nullopt},  // finer than a micrometre
        {"1.2e3", LengthUnit::Millimeter, std::nullopt},
        {"-5", LengthUnit::Millimeter, std::nullopt},
        {"0", LengthUnit::Millimeter, std::nullopt},
        {"", LengthUnit::Millimeter, std::nullopt},
        {"1.2.3", LengthUnit::Millimeter, std::nullopt},
        {"99999999999999999999", LengthUnit::Millimeter, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutMicrometres(c.text, c.unit), c.micrometres) << c.text;
}

// Builds an item as if it had been entered, its dimensions as pairs of caption and text. Category
// and density are the same whatever the material, so the aluminium item differs from the steel
// ones by material name alone.
ItemInputs Item(char sign, std::string shape, std::vector<std::pair<std::string, std::string>> dimensions, int quantity,
                std::string material = "Steel, carbon", std::string size = "")
{
    ItemInputs item;
    item.sign = sign;
    item.category = "Metal & Alloy";
    item.material = std::move(material);
    item.density = 7850;
    item.shape = std::move(shape);
    item.size = std::move(size);
    // A family goes only with a standard size. A test that uses a size of another family has to
    // overwrite it afterwards.
    if (!item.size.empty())
        item.family = "IPE";
    item.dimensions = std::move(dimensions);
    item.quantity = quantity;
    return item;
}

TEST(CutGroups, PiecesByMaterialAndSection)
{
    // The first and fifth items share steel and a 20 mm round section and fall into one group; the
    // 25 mm bar, the aluminium bar and the beam each open their own. The plate, the item with a
    // minus and the one with a quantity of 0 are skipped, which accounts for all eight.
    const std::vector<ItemInputs> items = {
        Item('+', "Bar_Round", {{"Diameter", "20"}, {"Length", "1200"}}, 3),
        Item('+', "Plate_Rectangular", {{"Width", "600"}, {"Thickness", "10"}, {"Length", "400"}}, 2),
        Item('+', "Bar_Round", {{"Diameter", "25"}, {"Length", "800"}}, 1),
        Item('-', "Bar_Round", {{"Diameter", "20"}, {"Length", "100"}}, 1),
        Item('+', "Bar_Round", {{"Diameter", "20"}, {"Length", "450.5"}}, 2),
        Item('+', "Bar_Round", {{"Diameter", "20"}, {"Length", "450"}}, 1, "Aluminium"),
        Item('+', "I-Beam", {{"Length", "2000"}}, 1, "Steel, carbon", "IPE 200"),
        Item('+', "Bar_Round", {{"Diameter", "20"}, {"Length", "300"}}, 0),
    };
    std::vector<std::string> labels;
    // Labels run parallel to the items, item i being "Row i + 2": the fifth item, at index 4, is
    // the "Row 6" expected below.
    for (std::size_t i = 0; i < items.size(); ++i)
        labels.push_back("Row " + std::to_string(i + 2));
    const CutPieces pieces = GroupCutPieces(items, labels);
    // Stops the test on a wrong count, because the lines below index the groups. They stand in the
    // order in which their first item appears.
    ASSERT_EQ(pieces.groups.size(), 4u);
    EXPECT_EQ(pieces.groups[0].group.name, "Steel, carbon: Bar_Round Diameter=20 mm");
    // Two entries and not five pieces: the quantities 3 and 2 stay with their entries.
    EXPECT_EQ(pieces.groups[0].group.pieces.size(), 2u);
    EXPECT_EQ(pieces.groups[0].group.pieces[1].length, 450500);
    EXPECT_EQ(pieces.groups[0].group.pieces[1].label, "Row 6");
    // A metre of a 20 mm round bar of steel at 7850 kg/m3: a quarter of pi times 0.02 m squared times 7850.
    ASSERT_TRUE(pieces.groups[0].kgPerMetre);
    EXPECT_NEAR(*pieces.groups[0].kgPerMetre, 2.466, 0.001);
    EXPECT_EQ(pieces.groups[1].group.name, "Steel, carbon: Bar_Round Diameter=25 mm");
    EXPECT_EQ(pieces.groups[2].material, "Aluminium");
    EXPECT_EQ(pieces.groups[3].group.name, "Steel, carbon: I-Beam IPE 200");
    EXPECT_EQ(pieces.groups[3].group.pieces[0].length, 2000000);
    // Skipped items keep their input order as well: Row 3, Row 5, Row 9.
    ASSERT_EQ(pieces.skipped.size(), 3u);
    EXPECT_EQ(pieces.skipped[2].label, "Row 9");
    EXPECT_NE(pieces.skipped[2].reason.find("quantity of 0"), std::string::npos);
    EXPECT_EQ(pieces.skipped[0].label, "Row 3");
    EXPECT_NE(pieces.skipped[0].reason.find("not cut from bar stock"), std::string::npos);
    EXPECT_EQ(pieces.skipped[1].label, "Row 5");
    EXPECT_NE(pieces.skipped[1].reason.find("SUBTRACT"), std::string::npos);

    // A group takes its stock and is planned like any other.
    CutGroup group = pieces.groups[0].group;
    // Three pieces of 1200 mm and two of 450.5 mm make 4501 mm. Even with a 3 mm kerf for each of
    // the five that is 4516 mm, so a single 6 m bar is enough.
    group.stock = {{6000 * 1000}};
    group.kerf = 3000;
    const CutPlan plan = SolveCutPlan(group);
    EXPECT_TRUE(testing_cut::PlanIsFeasible(group, plan));
    EXPECT_EQ(plan.totals.bars, 1);
}

TEST(CutGroups, ALengthThatIsNoLengthIsRefusedWithItsRow)
{
    // A comma is no decimal point here. A length that cannot be read ends the whole call with an
    // exception, whereas an item that is merely not cut from bars goes to the skipped list and the
    // others carry on.
    const std::vector<ItemInputs> items = {Item('+', "Bar_Round", {{"Diameter", "20"}, {"Length", "12,5"}}, 1)};
    try {
        GroupCutPieces(items, std::vector<std::string>{"Item 1"});
        ADD_FAILURE() << "no refusal";
    } catch (const CutPlanRefused& refused) {
        EXPECT_NE(std::string(refused.what()).find("Item 1"), std::string::npos) << refused.what();
        EXPECT_NE(std::string(refused.what()).find("'12,5'"), std::string::npos) << refused.what();
    }
}

TEST(CutGroups, StockAsTheCommandLineGivesIt)
{
    // The form is LENGTH, then optionally :COUNT, then optionally @PRICE, with /m after a price by
    // the metre. A missing count leaves onHand without a value, which is not the same as the 0
    // that "6000:0" gives.
    const CutStock plain = ReadCutStock("6000", LengthUnit::Millimeter);
    EXPECT_EQ(plain.length, 6000 * 1000);
    EXPECT_FALSE(plain.onHand);
    const CutStock counted = ReadCutStock("12:4", LengthUnit::Meter);
    EXPECT_EQ(counted.length, 12'000'000);
    EXPECT_EQ(counted.onHand, 4);
    EXPECT_EQ(ReadCutStock("6000:0", LengthUnit::Millimeter).onHand, 0);
    const CutStock perBar = ReadCutStock("6000:4@12.50", LengthUnit::Millimeter);
    EXPECT_EQ(perBar.onHand, 4);
    EXPECT_EQ(perBar.price, Money::Parse("12.50", '.'));
    EXPECT_FALSE(perBar.pricePerMetre);
    const CutStock perMetre = ReadCutStock("6@4.2/m", LengthUnit::Meter);
    EXPECT_FALSE(perMetre.onHand);
    EXPECT_EQ(perMetre.price, Money::Parse("4.2", '.'));
    EXPECT_TRUE(perMetre.pricePerMetre);
    // Refused are a missing length, a unit in the text, a count that is empty, negative or
    // fractional, a second colon, a price that is empty, negative or written with a comma, and a
    // price by anything but the metre.
    for (const char* wrong :
         {"", "6 m", "6000:", "6000:-1", "6000:2.5", "-6000", "6000:1:2", "6000@", "6000@-1", "6000@1,5", "6000@2/ft"})
        EXPECT_THROW(ReadCutStock(wrong, LengthUnit::Millimeter), std::invalid_argument) << wrong;
}

TEST(CutGroups, OffcutsAsTheCommandLineGivesThem)
{
    // An offcut needs its count, unlike stock. Zero is accepted, and 1000000 is the highest that
    // is.
    const struct {
        const char* text;
        LengthUnit unit;
        CutLength length;
        std::int64_t count;
    } read[] = {
        {"2500:3", LengthUnit::Millimeter, 2'500'000, 3},
        {"2.5:1", LengthUnit::Meter, 2'500'000, 1},
        {"812.5:0", LengthUnit::Millimeter, 812'500, 0},
        {"2500:1000000", LengthUnit::Millimeter, 2'500'000, kCutMaxStockCount},
    };
    for (const auto& c : read) {
        const CutOffcutOnHand offcut = ReadCutOffcut(c.text, c.unit);
        EXPECT_EQ(offcut.length, c.length) << c.text;
        EXPECT_EQ(offcut.count, c.count) << c.text;
    }
    // The text is split at the first colon, so "2500:3:1" complains of the count '3:1'. Messages
    // are matched in part: the short ones check which half was refused and that its text is
    // quoted. A count too long for an integer is refused just like one slightly over the limit.
    const struct {
        const char* text;
        const char* message;  // what the refusal says
    } wrong[] = {
        {"2500", "'2500' gives no count: an offcut on hand is LENGTH:COUNT"},
        {"2500:", "the count on hand '' is not a whole number from 0 to 1000000"},
        {"2500:1000001", "the count on hand '1000001'"},
        {"2500:99999999999999999999", "the count on hand '99999999999999999999'"},
        {"2500:2.5", "the count on hand '2.5'"},
        {"2500:3:1", "the count on hand '3:1'"},
        {":3", "the offcut length '' is not a plain decimal number of millimeters more than 0"},
        {"0:3", "the offcut length '0'"},
        {"2,5:3", "the offcut length '2,5'"},
    };
    for (const auto& c : wrong) {
        try {
            ReadCutOffcut(c.text, LengthUnit::Millimeter);
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::invalid_argument& refused) {
            EXPECT_NE(std::string(refused.what()).find(c.message), std::string::npos) << refused.what();
        }
    }
}

// A group of a standard size takes its stock's price from the price list when it prices the size by the metre or by
// the piece (a bar); a material's price per kilogram, or a size the list does not price, gives none.
TEST(CutGroups, StockPricesFromThePriceList)
{
    // Looks a size up by designation. An unknown one throws, which fails the test with the missing
    // name instead of carrying on with a wrong row.
    const auto size = [](std::string_view designation) -> const ProfileRow& {
        for (const ProfileRow& row : ProfileRows())
            if (row.designation == designation)
                return row;
        throw std::logic_error("no size " + std::string(designation));
    };
    PriceList prices;
    // This price applies to the material of every item below, so the cases without a stock price
    // show that a price per kilogram is not turned into one.
    prices.SetMaterialPrice({"Metal & Alloy", "Steel, carbon", Money::Parse("1.20", '.'), PriceBasis::PerKilogram});
    const struct {
        const char* designation;  // nullptr: a round bar, no standard size
        std::optional<PriceBasis> basis;
        const char* price;
        std::optional<std::string> stockPrice;
    } cases[] = {
        {"HEA 200", PriceBasis::PerMetre, "85", "85.00/m"},
        {"HEB 300", PriceBasis::PerPiece, "1450.125", "1450.125"},
        {"IPE 200", std::nullopt, nullptr, std::nullopt},
        {nullptr, std::nullopt, nullptr, std::nullopt},
    };
    // One item a case, each with a section of its own, so that group i belongs to case i in the
    // checks below.
    std::vector<ItemInputs> items;
    for (const auto& c : cases) {
        if (!c.designation) {
            items.push_back(Item('+', "Bar_Round", {{"Diameter", "20"}, {"Length", "1200"}}, 1));
            continue;
        }
        const ProfileRow& row = size(c.designation);
        ItemInputs item =
            Item('+', std::string(row.shape), {{"Length", "2000"}}, 1, "Steel, carbon", std::string(row.label));
        // Replaces the IPE that the builder filled in: the size price is stored under shape,
        // family and size together, and an HEA or HEB item has to carry the same family to be
        // matched.
        item.family = std::string(row.family);
        items.push_back(item);
        if (c.basis)
            prices.SetSizePrice({item.shape, item.family, item.size, Money::Parse(c.price, '.'), *c.basis});
    }
    // All labels are alike, since nothing here looks at them.
    const CutPieces pieces = GroupCutPieces(items, std::vector<std::string>(items.size(), "Row"));
    ASSERT_EQ(pieces.groups.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(PriceListStockPrice(prices, pieces.groups[i]), cases[i].stockPrice) << pieces.groups[i].group.name;
        // What it gives is a price the stock reads back exactly.
        if (cases[i].stockPrice) {
            const CutStock stock = ReadCutStock("6000@" + *cases[i].stockPrice, LengthUnit::Millimeter);
            EXPECT_EQ(stock.price, Money::Parse(cases[i].price, '.'));
            EXPECT_EQ(stock.pricePerMetre, *cases[i].basis == PriceBasis::PerMetre);
        }
    }
}

TEST(CutGroups, TheShapesCutFromBarsHaveALengthField)
{
    // Goes through the whole catalogue, so a shape newly marked as cut from bars is held to the
    // rule too: without a row of this caption its items would have no length to cut.
    for (const ShapeInfo& shape : Shapes()) {
        if (!shape.cutFromBars)
            continue;
        bool length = false;
        for (const PanelRow& row : shape.rows)
            length = length || row.caption == kStandardSizeLengthCaption;
        EXPECT_TRUE(length) << shape.name;
    }
}

}  // namespace
}  // namespace quillet
