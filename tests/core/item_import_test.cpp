#include "totals/ItemImport.h"

#include "materials/Materials.h"
#include "tests/TestFiles.h"
#include "totals/Accumulator.h"
#include "totals/Report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#ifndef QUILLET_DATA_DIR
#error "QUILLET_DATA_DIR must name the folder of the category files"
#endif

namespace quillet {
namespace {

ImportSettings Settings()
{
    ImportSettings settings;
    settings.categoryFile = [](int category) {
        return std::string(QUILLET_DATA_DIR "/") + std::string(MaterialCategories()[category].file);
    };
    return settings;
}

using test_support::TestData;

const std::string kHeader = "sign,category,material,density_kg_m3,shape,family,size,dimensions,unit,quantity\n";
const std::string kGoodRow = "+,Metal & Alloy,\"Steel, carbon\",,Cube,,,A=10,millimeter,1\n";

TEST(ItemImport, BadRowsAreNamedWithTheirReason)
{
    const struct {
        std::string row;
        const char* message;
    } cases[] = {
        {"+,,,7850,Bar_Rectangular,,,Width=2O; Thickness=1; Length=5,millimeter,1",
         "Row 3: 'Width' is not a valid number ('2O')"},
        {"+,,,7850,Bar_Rectangular,,,Width=2; Length=5,millimeter,1", "Row 3: 'Thickness' is missing"},
        {"+,,,7850,Bar_Rectangular,,,Width=2; Thickness=; Length=5,millimeter,1", "Row 3: 'Thickness' is empty"},
        {"+,,,7850,Bar_Rectangular,,,Width=2; Width=3,millimeter,1", "Row 3: 'Width' is given twice"},
        {"+,,,7850,Cube,,,Side=2,millimeter,1", "Row 3: 'Side' is not a dimension of Cube"},
        {"+,,,7850,Cube,,,A 2,millimeter,1", "Row 3: dimension 'A 2' has no '='"},
        {"+,,,7850,Hypercube,,,A=2,millimeter,1", "Row 3: unknown shape 'Hypercube'"},
        {"+,,,7850,Cube,,,A=2,furlong,1", "Row 3: unknown length unit 'furlong'"},
        {"*,,,7850,Cube,,,A=2,millimeter,1", "Row 3: 'sign' must be + or - ('*')"},
        {"+,Metal & Alloy,Unobtainium,,Cube,,,A=2,millimeter,1",
         "Row 3: unknown material 'Unobtainium' in 'Metal & Alloy'"},
        {"+,,=1+1,,Cube,,,A=2,millimeter,1", "Row 3: unknown material '=1+1'"},
        {"+,,,,Cube,,,A=2,millimeter,1", "Row 3: no material and no density"},
        {"+,,,-5,Cube,,,A=2,millimeter,1", "Row 3: 'density_kg_m3' is not a valid number ('-5')"},
        {"+,,,7850,I-Beam,IJS,1 x 2,Length=6,meter,1", "Row 3: unknown size '1 x 2' of I-Beam IJS"},
        {"+,,,7850,I-Beam,XYZ,,Length=6,meter,1", "Row 3: unknown family 'XYZ' of I-Beam"},
        {"+,,,1000,Tank_Round,,,Diameter (D)=1; Length (L)=2; Level (h)=3,meter,1",
         "Row 3: Unable to calculate. Please recheck all your dimensions and try again."},
        {"+,,,7850,Cube,,,A=1e200,meter,1", "Row 3: Floating point overflow."},
    };
    for (const auto& c : cases) {
        try {
            ReadItemList(kHeader + kGoodRow + c.row + "\n" + kGoodRow, Settings());
            ADD_FAILURE() << c.row << " was read";
        } catch (const ImportError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.row;
        }
    }
}

TEST(ItemImport, FilesThatAreNoItemList)
{
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "The file is empty."},
        {"a,b\n1,2\n", "Row 1: the header names no 'shape' column"},
        {kHeader, "The file holds no items."},
        {kHeader + "\"open", "Row 2: a quote is never closed"},
        {std::string("shape\nCu\0be\n", 12), "Row 2: the file holds a NUL byte"},
    };
    for (const auto& c : cases) {
        try {
            ReadItemList(c.text, Settings());
            ADD_FAILURE() << c.message;
        } catch (const ImportError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(ItemImport, WeighsTheFixtureToTheGoldenReport)
{
    const std::vector<std::string> report =
        WeighItemList(TestData("items_import.csv"), Settings(), "gram", "cubic millimeter");
    EXPECT_EQ(ReportFileText(report), TestData("report_import.txt"));
    EXPECT_THROW(WeighItemList(TestData("items_import.csv"), Settings(), "parsec", "liter"), ImportError);
    EXPECT_THROW(WeighItemList(TestData("items_import.csv"), Settings(), "gram", "parsec"), ImportError);
}

TEST(ItemImport, ExportedItemsReadBackToTheSameTotalsAndBlocks)
{
    const std::vector<ImportedItem> items = ReadItemList(TestData("items_import.csv"), Settings());
    Accumulator first;
    const DisplayUnits units{"gram", 0.001, "liter", 0.001};
    for (const ImportedItem& item : items)
        BookItem(
            first, item.inputs, item.computed, [&item] { return item.material; }, units);
    std::string csv;
    for (const std::string& row : ItemsCsvRows(first.ItemRecords(), first.ItemMasses(), first.ItemVolumes(),
                                               first.TotalMass(), first.TotalVolume(), units))
        csv += row + "\r\n";
    Accumulator second;
    for (const ImportedItem& item : ReadItemList(csv, Settings()))
        BookItem(
            second, item.inputs, item.computed, [&item] { return item.material; }, units);
    EXPECT_EQ(second.TotalMass(), first.TotalMass());
    EXPECT_EQ(second.TotalVolume(), first.TotalVolume());
    EXPECT_EQ(second.ReportLines(), first.ReportLines());
    ASSERT_EQ(second.ItemCount(), first.ItemCount());
    for (std::size_t i = 0; i < first.ItemCount(); ++i) {
        EXPECT_EQ(second.ItemRecords()[i].dimensions, first.ItemRecords()[i].dimensions) << i;
        EXPECT_EQ(second.ItemRecords()[i].density, first.ItemRecords()[i].density) << i;
    }
}

TEST(ItemImport, ProgressCanCancel)
{
    std::string csv = kHeader;
    for (int i = 0; i < 600; ++i)
        csv += kGoodRow;
    ImportSettings settings = Settings();
    std::size_t calls = 0;
    settings.progress = [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 600u);
        EXPECT_LT(done, total);
        return ++calls < 2;
    };
    EXPECT_THROW(ReadItemList(csv, settings), ImportCancelled);
    EXPECT_EQ(calls, 2u);
}

}  // namespace
}  // namespace quillet
