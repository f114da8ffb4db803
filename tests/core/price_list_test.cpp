/*
 * Checks what an item costs by a price list and which entries the list accepts. Prices builds the
 * shared list, and Steel, Standard, Other and OwnPrice build the items that go through CostOf one
 * case at a time. The same cases are then added up in CostTotals, so a changed or added case also
 * changes the totals expected further down. The entry tests set bad and repeated prices and look
 * at the list afterwards, because a refused change has to leave it as it was.
 */
#include "common/Fault.h"
#include "materials/Materials.h"
#include "prices/PriceList.h"
#include "profiles/ProfileTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace quillet {
namespace {

Money M(std::string_view text)
{
    return Money::Parse(text, '.');
}

std::string_view Category(int index)
{
    return MaterialCategories()[static_cast<std::size_t>(index)].text;
}

// The row of a size found by its designation, so the tests name sizes as people do.
const ProfileRow& Size(std::string_view designation)
{
    for (const ProfileRow& row : ProfileRows())
        if (row.designation == designation)
            return row;
    // A wrong designation throws instead of giving back some other row. kCostCases calls this
    // while static objects are built, before main, so there the exception ends the whole test
    // program and not one test.
    throw std::logic_error("no size " + std::string(designation));
}

// Both constants are positions in MaterialCategories(), so they depend on the order of that table.
constexpr int kMetal = 0;
constexpr int kNonMetal = 1;

PriceList Prices(bool coating = true)
{
    PriceList prices;
    prices.SetCurrency("€");
    prices.SetMaterialPrice({std::string(Category(kMetal)), "Steel, carbon", M("1.20"), PriceBasis::PerKilogram});
    prices.SetMaterialPrice({std::string(Category(kMetal)), "Aluminium 6060", M("1.10"), PriceBasis::PerPound});
    prices.SetMaterialPrice({std::string(Category(kMetal)), "Copper", M("9500"), PriceBasis::PerTonne});
    const ProfileRow& hea200 = Size("HEA 200");
    // This size is given by its designation and the next one by its label; the list takes either.
    prices.SetSizePrice(
        {std::string(hea200.shape), std::string(hea200.family), "HEA 200", M("85"), PriceBasis::PerMetre});
    const ProfileRow& heb300 = Size("HEB 300");
    prices.SetSizePrice({std::string(heb300.shape), std::string(heb300.family), std::string(heb300.label), M("1450.00"),
                         PriceBasis::PerPiece});
    if (coating) {
        prices.SetPainting(M("12.50"));
        prices.SetGalvanizing(M("450"));
    }
    return prices;
}

struct CostCase {
    const char* name;
    CostedItem item;
    std::optional<std::string> material;  // the cost; nullopt for none
    // Tells apart the reasons for a missing cost: NotCharged for a subtracted item, NoPrice for a
    // material the list has no price for.
    ItemCost::Material state;
    std::optional<std::string> coating;
};

// gtest finds this by argument-dependent lookup and shows the case's name in its messages instead
// of a dump of the bytes.
void PrintTo(const CostCase& c, std::ostream* out)
{
    *out << c.name;
}

class ItemCosts : public ::testing::TestWithParam<CostCase> {};

// massKg is the mass of all pieces together and is not multiplied by pieces again: 785000 kg for a
// million pieces cost 785000 × 1.20 = 942000.00.
CostedItem Steel(char sign, double massKg, std::optional<double> area, int pieces = 1)
{
    CostedItem item;
    item.sign = sign;
    item.category = Category(kMetal);
    item.material = "Steel, carbon";
    item.shape = "Bar_Rectangular";
    item.massKg = massKg;
    item.pieces = pieces;
    item.areaSquareMetres = area;
    return item;
}

CostedItem Standard(std::string_view designation, double lengthMetres, int pieces)
{
    const ProfileRow& row = Size(designation);
    // The area is 0, so the coating cost of these items is galvanizing alone. The material keeps
    // its price per kg in the list, which lets the cases show that the price of a size goes before
    // it.
    CostedItem item = Steel('+', row.kgPerMetre * lengthMetres * pieces, 0, pieces);
    item.shape = row.shape;
    item.family = row.family;
    item.size = row.label;
    item.lengthMetres = Decimal::Of(lengthMetres);
    return item;
}

CostedItem Other(std::string_view material, double massKg, int category = kMetal)
{
    CostedItem item = Steel('+', massKg, 0);
    item.category = Category(category);
    item.material = material;
    return item;
}

CostedItem OwnPrice(CostedItem item, std::string_view price, PriceBasis basis, double lengthMetres)
{
    item.price = M(price);
    item.basis = basis;
    item.lengthMetres = Decimal::Of(lengthMetres);
    return item;
}

using State = ItemCost::Material;

// Halves round away from zero: 2.5 kg of glass at 450 per t is 1.125, so 1.13. A price per tonne
// is applied to kilograms: 8.96 / 1000 × 9500 = 85.12. An item of no pieces is Priced at 0.00, a
// known cost of nothing and not a missing one.
const CostCase kCostCases[] = {
    // 10.5 kg at 1.20: 12.60; coating 0.5 m² at 12.50 (6.25) and 10.5 kg at 450 per t (4.725, so 4.73).
    {"PerKilogram", Steel('+', 10.5, 0.5), "12.60", State::Priced, "10.98"},
    // 2.7 kg at 1.10 per lb: 2.7 / 0.45359237 × 1.10 = 6.5477...
    {"PerPoundWithTheMassInKilograms", Other("Aluminium 6060", 2.7), "6.55", State::Priced, "1.22"},
    {"PerTonne", Other("Copper", 8.96), "85.12", State::Priced, "4.03"},
    // Two HEA 200 of 6 m at 85 per m: the length prices them, not their catalogue weight (and not steel's per kg).
    {"PerMetreOnACatalogueSize", Standard("HEA 200", 6, 2), "1020.00", State::Priced, "228.42"},
    {"PerPieceOnACatalogueSize", Standard("HEB 300", 12, 3), "4350.00", State::Priced, "1895.40"},
    {"NoPieces", Steel('+', 0, 0, 0), "0.00", State::Priced, "0.00"},
    {"AMillionPieces", Standard("HEA 200", 1.5, 1000000), "127500000.00", State::Priced, "28552500.00"},
    {"AMillionPiecesByMass", Steel('+', 785000, 0, 1000000), "942000.00", State::Priced, "353250.00"},
    // SUBTRACT buys nothing back: no material cost, coating taken off by the signed area and mass (0.125 and
    // 0.35325 away from zero).
    {"SubtractedItem", Steel('-', 0.785, 0.01), std::nullopt, State::NotCharged, "-0.48"},
    {"MaterialWithoutAPrice", Other("Glass", 2.5, kNonMetal), std::nullopt, State::NoPrice, "1.13"},
    // A price the item brings itself stands for the list's: 3 m at 4.10 per m, not 23.55 kg of steel per kg.
    {"ItsOwnPrice", OwnPrice(Steel('+', 23.55, 0.5), "4.10", PriceBasis::PerMetre, 3), "12.30", State::Priced, "16.85"},
    // Without a surface painting has no value, so neither has the coating.
    {"NoSurface", Steel('+', 10.5, std::nullopt), "12.60", State::Priced, std::nullopt},
};

TEST_P(ItemCosts, PriceTimesMeasureRoundedOnce)
{
    const CostCase& c = GetParam();
    const ItemCost cost = CostOf(Prices(), c.item);
    EXPECT_EQ(cost.state, c.state);
    // The material cost is read in the Priced state alone; the other states are compared as no
    // cost, whatever the member holds.
    EXPECT_EQ(cost.state == State::Priced ? std::optional<std::string>(cost.material.Text()) : std::nullopt,
              c.material);
    EXPECT_EQ(cost.coating ? std::optional<std::string>(cost.coating->Text()) : std::nullopt, c.coating);
}

INSTANTIATE_TEST_SUITE_P(PriceList, ItemCosts, ::testing::ValuesIn(kCostCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemCostTotals, SumExactlyAndCountTheItemsWithoutAPrice)
{
    const PriceList prices = Prices();
    CostTotals totals;
    for (const CostCase& c : kCostCases)
        totals.Add(CostOf(prices, c.item));
    const std::size_t items = std::size(kCostCases);
    // Glass is the one item without a price. The subtracted item counts neither as priced nor as
    // unpriced, which makes priced two fewer than items; the item without a surface is the one
    // uncoated.
    EXPECT_EQ(totals.unpriced, 1u);
    EXPECT_EQ(totals.priced, items - 2);
    EXPECT_EQ(totals.coated, items - 1);
    EXPECT_EQ(totals.uncoated, 1u);
    // The rounded item costs add up to this: 127500000.00 and 942000.00 for the two large orders,
    // and 5499.17 for the rest.
    EXPECT_EQ(MaterialTotalText(totals, prices.Currency()), "128447499.17 € (1 item without a price)");
    EXPECT_EQ(MaterialTotalText(totals, prices.Currency(), ','), "128447499,17 € (1 item without a price)");
    EXPECT_EQ(CoatingTotalText(totals, prices.Currency()), "28907907.55 € (1 item without a surface)");

    CostTotals none;
    none.Add(CostOf(prices, Other("Glass", 1, kNonMetal)));
    none.Add(CostOf(prices, Other("Glass", 2, kNonMetal)));
    // With nothing priced a dash stands in place of the sum, since 0.00 would read as a real cost.
    // The note is left out when there is nothing to count.
    EXPECT_EQ(MaterialTotalText(none, "€"), "— (2 items without a price)");
    EXPECT_EQ(MaterialTotalText(CostTotals{}, "€"), "—");
}

TEST(ItemCostTotals, ANumberThatIsNoneHasNoCost)
{
    EXPECT_THROW(CostOf(Prices(), Steel('+', std::numeric_limits<double>::quiet_NaN(), 0)), Fault);
    EXPECT_THROW(CostOf(Prices(), Steel('+', 1, std::numeric_limits<double>::infinity())), Fault);
}

TEST(ItemCostTotals, APricePerMetreNeedsALength)
{
    CostedItem item = OwnPrice(Steel('+', 1, 1), "1", PriceBasis::PerMetre, 1);
    // OwnPrice has set a length, so it is taken away again; a price per metre then has nothing to
    // be multiplied by.
    item.lengthMetres.reset();
    EXPECT_THROW(CostOf(Prices(), item), std::invalid_argument);
}

TEST(ItemCostTotals, WithoutCoatingLinesThereIsNoCoatingCost)
{
    const ItemCost cost = CostOf(Prices(false), Steel('+', 1, 1));
    EXPECT_FALSE(cost.coating);
    CostTotals totals;
    totals.Add(cost);
    // An item was added, yet no note about a missing surface appears: what is missing here is the
    // coating price, not the surface.
    EXPECT_EQ(CoatingTotalText(totals, "€"), "—");
    EXPECT_EQ(CostText(cost.coating, "€"), "—");
    EXPECT_EQ(CostText(cost.material, "€"), "1.20 €");
    EXPECT_EQ(CostText(cost.material, ""), "1.20");
}

TEST(PriceListEntries, RefuseWhatCouldNotBeKeptOrUsed)
{
    // Lambdas below capture these strings by reference, so they must live until the loop has
    // called the last case.
    const std::string metal(Category(kMetal));
    const ProfileRow& hea = Size("HEA 200");
    const std::string shape(hea.shape), family(hea.family);
    const struct {
        const char* name;
        std::function<void(PriceList&)> set;
        const char* says;
    } cases[] = {
        {"unknown category",
         [](PriceList& p) {
             p.SetMaterialPrice({"Metals", "Steel", M("1"), {}});
         },
         "unknown category 'Metals'"},
        {"no material",
         [&](PriceList& p) {
             p.SetMaterialPrice({metal, "", M("1"), {}});
         },
         "no material"},
        {"line break",
         [&](PriceList& p) {
             p.SetMaterialPrice({metal, "A\nB", M("1"), {}});
         },
         "cannot be kept"},
        {"blank at the end",
         [&](PriceList& p) {
             p.SetMaterialPrice({metal, "Steel ", M("1"), {}});
         },
         "cannot be kept"},
        {"negative",
         [&](PriceList& p) {
             p.SetMaterialPrice({metal, "Steel", M("-1"), {}});
         },
         "not negative"},
        {"material per metre",
         [&](PriceList& p) {
             p.SetMaterialPrice({metal, "Steel", M("1"), PriceBasis::PerMetre});
         },
         "'per kg', 'per t', 'per lb', not 'per m'"},
        {"size per kg",
         [&](PriceList& p) {
             p.SetSizePrice({shape, family, "HEA 200", M("1"), PriceBasis::PerKilogram});
         },
         "'per m', 'per piece', not 'per kg'"},
        {"unknown shape",
         [&](PriceList& p) {
             p.SetSizePrice({"H Beam", family, "HEA 200", M("1"), {}});
         },
         "unknown profile shape 'H Beam'"},
        {"free size",
         [&](PriceList& p) {
             p.SetSizePrice({shape, "Free-Size", "HEA 200", M("1"), {}});
         },
         "unknown family 'Free-Size'"},
        {"size of another family",
         [&](PriceList& p) {
             // HEB 300 is a size in the table, but the lookup stays within the given family, so it
             // is unknown here.
             p.SetSizePrice({shape, family, "HEB 300", M("1"), {}});
         },
         "unknown size 'HEB 300'"},
        {"negative painting", [](PriceList& p) { p.SetPainting(M("-0.01")); }, "not negative"},
        {"long currency", [](PriceList& p) { p.SetCurrency("Euro cents"); }, "at most 8 characters"},
        {"no leap day", [](PriceList& p) { p.SetChanged("2023-02-29"); }, "not a date"},
        {"date with time", [](PriceList& p) { p.SetChanged("2024-03-31T10:00"); }, "not a date"},
    };
    for (const auto& c : cases) {
        // A new list for each case, with a copy to compare against: a setter has to check an entry
        // before it writes, or a refusal would leave a half-made change.
        PriceList prices = Prices();
        const PriceList before = prices;
        try {
            c.set(prices);
            ADD_FAILURE() << "took " << c.name;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_TRUE(prices == before) << c.name << " changed the list";
    }
}

TEST(PriceListEntries, ASizeIsKeptUnderItsLabelAndAPriceReplacesTheOneBefore)
{
    PriceList prices = Prices();
    const ProfileRow& hea = Size("HEA 200");
    // Prices set this size by its designation, so finding it by the label shows which of the two
    // it is stored under.
    ASSERT_NE(prices.FindSizePrice(hea.shape, hea.family, hea.label), nullptr);
    EXPECT_EQ(prices.FindSizePrice(hea.shape, hea.family, hea.label)->size, hea.label);

    const std::size_t sizes = prices.Sizes().size();
    // Shape, family and label are the key; price and basis belong to the entry, so this call
    // replaces it and adds none.
    prices.SetSizePrice(
        {std::string(hea.shape), std::string(hea.family), std::string(hea.label), M("90"), PriceBasis::PerPiece});
    EXPECT_EQ(prices.Sizes().size(), sizes);
    EXPECT_EQ(prices.FindSizePrice(hea.shape, hea.family, hea.label)->price, M("90"));

    const std::size_t materials = prices.Materials().size();
    EXPECT_TRUE(prices.RemoveMaterialPrice(Category(kMetal), "Aluminium 6060"));
    EXPECT_FALSE(prices.RemoveMaterialPrice(Category(kMetal), "Aluminium 6060"));
    EXPECT_EQ(prices.Materials().size(), materials - 1);
    // The entries after the removed one are still found where they now stand.
    ASSERT_NE(prices.FindMaterialPrice(Category(kMetal), "Copper"), nullptr);
    EXPECT_EQ(prices.FindMaterialPrice(Category(kMetal), "Copper")->price, M("9500"));
    EXPECT_EQ(prices.FindMaterialPrice(Category(kMetal), "copper"), nullptr) << "names are keys, as items name them";
    // 2024 is a leap year, so the day that is refused for 2023 is a valid date here.
    EXPECT_NO_THROW(prices.SetChanged("2024-02-29"));
}

}  // namespace
}  // namespace quillet
