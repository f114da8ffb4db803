// An item list's price columns: a row may bring its own price, which is read exactly or refused, and weighing the list
// as CSV costs every row by its own price or the price list's.
#include "lists/ItemList.h"
#include "lists/Weighing.h"
#include "materials/Materials.h"
#include "prices/PriceList.h"
#include "tests/TestFiles.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quillet {
namespace {

ImportSettings Settings(const PriceList* prices = nullptr)
{
    ImportSettings settings;
    settings.categoryFile = [](int category) {
        return std::string(QUILLET_DATA_DIR "/") + std::string(MaterialCategories()[category].file);
    };
    settings.prices = prices;
    return settings;
}

Money M(std::string_view text)
{
    return Money::Parse(text, '.');
}

const std::string kMetal(MaterialCategories()[0].text);
const std::string kHeader = "shape,dimensions,unit,quantity,sign,category,material,family,size,price,price_basis\n";

// The weighed list's rows, each its cells by header name.
std::vector<std::map<std::string, std::string>> Weighed(const std::string& list, const PriceList* prices)
{
    return test_support::CsvRecords(
        ParseCsv(WeighItemList(list, Settings(prices), "kilogram", "liter", WeighOutput::ItemsCsv)));
}

TEST(ListCosts, EveryRowIsCostedByItsOwnPriceOrThePriceList)
{
    PriceList prices;
    prices.SetMaterialPrice({kMetal, "Steel, carbon", M("1.20"), PriceBasis::PerKilogram});
    prices.SetPainting(M("12.50"));
    prices.SetGalvanizing(M("450"));
    const std::string list =
        kHeader +
        // 7.85 kg at the list's 1.20 per kg; painted 0.06 m² (0.75), galvanized 3.5325.
        "Cube,A=100,millimeter,1,+," + kMetal + ",\"Steel, carbon\",,,,\n" +
        // Its own price per metre: 3 bars of 2.5 m at 4.10.
        "Bar_Round,Diameter=10; Length=2500,millimeter,3,+," + kMetal + ",\"Steel, carbon\",,,4.10,per m\n" +
        // Its own price per piece on a standard size.
        "I-Beam,Length=6,meter,2,+," + kMetal + ",\"Steel, carbon\",IJS,100 x 50 x 5 x 7,85,Per Piece\n" +
        // SUBTRACT buys nothing back.
        "Cube,A=10,millimeter,1,-," + kMetal + ",\"Steel, carbon\",,,,\n" +
        // No price anywhere.
        "Cube,A=100,millimeter,1,+,Liquid,Water,,,,\n";
    const auto rows = Weighed(list, &prices);
    ASSERT_EQ(rows.size(), 6u);
    const struct {
        const char* price;
        const char* basis;
        const char* cost;
    } expected[] = {
        {"1.20", "per kg", "9.42"}, {"4.10", "per m", "30.75"}, {"85.00", "per piece", "170.00"},
        {"1.20", "per kg", ""},     {"", "", "\u2014"},
    };
    for (std::size_t r = 0; r < std::size(expected); ++r) {
        EXPECT_EQ(rows[r].at("price"), expected[r].price) << "row " << r + 1;
        EXPECT_EQ(rows[r].at("price_basis"), expected[r].basis) << "row " << r + 1;
        EXPECT_EQ(rows[r].at("cost"), expected[r].cost) << "row " << r + 1;
    }
    EXPECT_EQ(rows[0].at("coating_cost"), "4.28");
    // A SUBTRACT row's coating is taken off: 0.0006 m² painted (0.0075, a cent away from zero) and 0.00785 kg
    // galvanized (less than half a cent).
    EXPECT_EQ(rows[3].at("coating_cost"), "-0.01");
    EXPECT_EQ(rows.back().at("cost"), "210.17 (1 item without a price)");

    // The list's own prices are kept without a price list.
    const auto own = Weighed(list, nullptr);
    EXPECT_EQ(own[0].at("cost"), "\u2014");
    EXPECT_EQ(own[1].at("cost"), "30.75");
    EXPECT_EQ(own[0].at("coating_cost"), "") << "no coating without a price list";
    EXPECT_EQ(own.back().at("cost"), "200.75 (2 items without a price)");
}

TEST(ListCosts, ARowsOwnPriceIsReadExactlyOrRefused)
{
    const std::string front = "Bar_Round,Diameter=10; Length=1000,millimeter,1,+," + kMetal + ",\"Steel, carbon\",,,";
    const struct {
        std::string row;
        const char* says;
    } cases[] = {
        {front + "1.20,", "'price' without 'price_basis'"},
        {front + ",per kg", "'price_basis' without 'price'"},
        {front + "\"1,20\",per kg", "'price': '1,20' is not an amount"},
        {front + "1e2,per kg", "'price': '1e2' is not an amount"},
        {front + "-1,per kg", "'price' is not negative"},
        {front + "1,per kilo", "unknown price basis 'per kilo'"},
        {"Sphere,Diameter (D)=10,millimeter,1,+," + kMetal + ",\"Steel, carbon\",,,2,per m",
         "a price per m needs a length, which Sphere has not"},
    };
    for (const auto& c : cases) {
        try {
            ReadItemList(kHeader + c.row + "\n", Settings());
            ADD_FAILURE() << "read " << c.row;
        } catch (const ImportError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Row 2: ") + c.says), std::string::npos)
                << c.row << ": " << e.what();
        }
    }
    // A spreadsheet's semicolon list writes its price with a decimal comma.
    const std::vector<ImportedItem> items =
        ReadItemList("shape;dimensions;unit;category;material;price;price_basis\nCube;A=1;meter;" + kMetal +
                         ";Steel, carbon;1,5;per t\n",
                     Settings());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].inputs.price, M("1.5"));
    EXPECT_EQ(items[0].inputs.priceBasis, PriceBasis::PerTonne);
}

}  // namespace
}  // namespace quillet
