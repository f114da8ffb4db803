#include "lists/ItemImport.h"
#include "lists/Weighing.h"

#include "items/Report.h"
#include "materials/Materials.h"
#include "tests/TestFiles.h"
#include "tests/TestText.h"
#include "totals/Accumulator.h"
#include "totals/Booking.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#ifndef QUILLET_DATA_DIR
#error "QUILLET_DATA_DIR must name the folder of the category files"
#endif

namespace quillet {
namespace {

// The reader asks for a category's file by number, and the answer is a path under
// QUILLET_DATA_DIR. The number indexes MaterialCategories() directly, so it must be a valid
// position in that table.
ImportSettings Settings()
{
    ImportSettings settings;
    settings.categoryFile = [](int category) {
        return std::string(QUILLET_DATA_DIR "/") + std::string(MaterialCategories()[category].file);
    };
    return settings;
}

using test_support::TestData;
using Rows = std::vector<std::vector<std::string>>;

// Books a list as the window's import does.
void Import(Accumulator& totals, const std::string& csv, const DisplayUnits& units)
{
    ItemList list(csv);
    ImportItemList(totals, list, Settings(), units);
}

// The refusal of a list, or "read" when it is booked.
std::string Refusal(const std::string& csv)
{
    try {
        ReadItemList(csv, Settings());
    } catch (const ImportError& e) {
        return e.what();
    }
    return "read";
}

// Ends with a line break so that rows can be appended directly. A row built on this header must
// keep the order of its ten cells, empty ones included, or its texts land in the wrong columns.
const std::string kHeader = "sign,category,material,density_kg_m3,shape,family,size,dimensions,unit,quantity\n";
// Leaves the density empty, so it has to come from the named material. The quotes keep the comma
// in the material's name from splitting the cell.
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
        {"+,,,7850,Cube,,,Side=2,millimeter,1", "Row 3: 'Side' is not a dimension of Cube; its dimension is A"},
        {"+,,,7850,Cube,,,A 2,millimeter,1", "Row 3: dimension 'A 2' has no '='"},

        {"*,,,7850,Cube,,,A=2,millimeter,1", "Row 3: 'sign' must be + or - ('*')"},
        // No name of the files is near: none is offered.
        {"+,Metal & Alloy,Unobtainium,,Cube,,,A=2,millimeter,1",
         "Row 3: unknown material 'Unobtainium' in 'Metal & Alloy'"},
        {"+,,=1+1,,Cube,,,A=2,millimeter,1",
         "Row 3: unknown material '=1+1'; nearest: 'Steel, tool O1 (1.2510)', 'Steel, tool H13 (1.2344)', "
         "'Steel, tool P20 (1.2311)', 'Steel, spring 51CrV4 (1.8159)', 'Steel, stainless 304 (1.4301)'"},
        {"+,,,,Cube,,,A=2,millimeter,1", "Row 3: no material and no density"},
        {"+,,,-5,Cube,,,A=2,millimeter,1", "Row 3: 'density_kg_m3' is not a valid number ('-5')"},
        {"+,,,7850,I-Beam,IJS,1 x 2,Length=6,meter,1",
         "Row 3: unknown size '1 x 2' of I-Beam IJS; nearest: 'H 248x124x5x8 (248 x 124 x 5 x 8)', "
         "'H 250x125x6x9 (250 x 125 x 6 x 9)', 'H 244x175x7x11 (244 x 175 x 7 x 11)', "
         "'H 294x200x8x12 (294 x 200 x 8 x 12)', 'H 340x250x9x14 (340 x 250 x 9 x 14)'"},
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

// A spreadsheet formats the quantity column as it likes; a count it changes must be read as written or refused,
// never booked as one piece.
TEST(ItemImport, QuantitiesAreWholeNumbersOrTheListIsRefused)
{
    const struct {
        const char* cell;
        int32_t quantity;
    } read[] = {
        {"12", 12}, {" 12 ", 12}, {"12.0", 12}, {"12.00", 12}, {"+3", 3}, {"0", 0}, {"2147483647", 2147483647},
    };
    for (const auto& c : read) {
        const std::string csv = kHeader + "+,,,7850,Cube,,,A=10,millimeter,\"" + c.cell + "\"\n";
        const std::vector<ImportedItem> items = ReadItemList(csv, Settings());
        ASSERT_EQ(items.size(), 1u) << c.cell;
        EXPECT_EQ(items[0].inputs.quantity, c.quantity) << c.cell;
    }
    const char* refused[] = {"12.5", "1,200", "1e1", "12pcs", "", "12.", ".0", "-", "2147483648", "12.01", "1 2"};
    for (const char* cell : refused) {
        const std::string csv = kHeader + kGoodRow + "+,,,7850,Cube,,,A=10,millimeter,\"" + cell + "\"\n";
        try {
            ReadItemList(csv, Settings());
            ADD_FAILURE() << '"' << cell << "\" was read";
        } catch (const ImportError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Row 3: 'quantity' must be a whole number of pieces, such as 12 or 12.00 ('" + std::string(cell) +
                          "')");
        }
    }
}

// A row that a spreadsheet or a hand split, grouped or signed otherwise than the header means would book another
// number than the one written: each is refused, naming the row and what to look at.
TEST(ItemImport, RowsThatWouldBookOtherNumbersAreRefused)
{
    const std::string points = "shape,dimensions,unit,density_kg_m3,quantity\n";
    const std::string semicolons = "sign;shape;dimensions;unit;density_kg_m3;quantity\n";
    const struct {
        std::string csv;
        const char* message;
    } cases[] = {
        {points + "Cube,A=10,millimeter,7850,1,000\n",
         "Row 2 has 6 fields, the header 5: is a number written with a comma as a thousands separator?"},
        {"shape,dimensions,unit,quantity,density_kg_m3\nCube,A=10,millimeter,1,7,850\n",
         "Row 2 has 6 fields, the header 5: is a number written with a comma as a thousands separator?"},
        {points + "Cube,A=10,millimeter,7850,1\nCube,A=10,millimeter\n", "Row 3 has 3 fields, the header 5."},
        {semicolons + "+;Bar_Rectangular;Width=20; Thickness=10; Length=5;mm;7850;1\n",
         "Row 2 has 8 fields, the header 6: does a cell hold a ';' without quotes around it?"},
        {points + "Cube,A=10,millimeter,7850,-2\n",
         "Row 2: 'quantity' is a number of pieces and cannot be negative ('-2'); the 'sign' column says whether a "
         "row adds or subtracts"},
        {semicolons + "+;Bar_Rectangular;\"Width=20,5; Thickness=1; Length=1.200\";mm;7850;1\n",
         "Row 2: 'Length' reads '1.200', which with ';' between fields may be a number with a point between "
         "thousands; write it without the point, or with a comma before its decimals"},
        {semicolons + "+;Cube;A=10;mm;7.850;1\n",
         "Row 2: 'density_kg_m3' reads '7.850', which with ';' between fields may be a number with a point between "
         "thousands; write it without the point, or with a comma before its decimals"},
        {semicolons + "+;Cube;A=10;mm;7850;1.000\n",
         "Row 2: 'quantity' reads '1.000', which with ';' between fields may be a number with a point between "
         "thousands; write it without the point, or with a comma before its decimals"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.csv), c.message) << c.csv;
    // A zero count stays a placeholder row; a point with other than three digits after it is a decimal point.
    const std::vector<ImportedItem> read =
        ReadItemList(semicolons + "+;Cube;A=1.25;mm;7850,5;0\n-;Cube;A=2.5;mm;7850;12.00\n", Settings());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].inputs.quantity, 0);
    EXPECT_EQ(read[1].inputs.quantity, 12);
}

// Names from a list go into the report and onto a terminal: a line break in a material's name would forge report
// lines, an escape sequence would drive the terminal. They are refused as Add refuses them.
TEST(ItemImport, NamesWithControlCharactersAreRefused)
{
    const struct {
        std::string row;
        const char* message;
    } cases[] = {
        {"+,,\"Steel\r\nWEIGHT TOTAL: 99999 (gram)\",7850,Cube,,,A=10,millimeter,1",
         "Row 2: 'material' cannot hold line breaks or other control characters ('Steel\\r\\nWEIGHT TOTAL: 99999 "
         "(gram)')"},
        {"+,\"\x1b]0;owned\x07\",Steel,7850,Cube,,,A=10,millimeter,1",
         "Row 2: 'category' cannot hold line breaks or other control characters ('\\x1B]0;owned\\x07')"},
        {"+,,\"Tab\tbed\",7850,Cube,,,A=10,millimeter,1",
         "Row 2: 'material' cannot hold line breaks or other control characters ('Tab\\tbed')"},
        // C1 controls, which terminals obey as ESC sequences: written in UTF-8, and as the lone byte of an 8-bit
        // text (a letter of Latin-1 is no such byte).
        {"+,,Steel \xC2\x9B"
         "2J,7850,Cube,,,A=10,millimeter,1",
         "Row 2: 'material' cannot hold line breaks or other control characters ('Steel \\u009B2J')"},
        {"+,,Steel \x9B"
         "2J,7850,Cube,,,A=10,millimeter,1",
         "Row 2: 'material' cannot hold line breaks or other control characters ('Steel \\x9B2J')"},
    };
    for (const auto& c : cases) {
        const std::string list = kHeader + c.row + "\n";
        EXPECT_EQ(Refusal(list), c.message) << c.row;
        // --weigh reads the list as the import does, whatever it writes.
        for (const WeighOutput output : {WeighOutput::Report, WeighOutput::ItemsCsv})
            EXPECT_THROW(WeighItemList(list, Settings(), "gram", "cubic millimeter", output), ImportError) << c.row;
    }
    EXPECT_EQ(ReadItemList(kHeader + "+,,Stahl \xE4,7850,Cube,,,A=2,millimeter,1\n", Settings())[0].inputs.material,
              "Stahl \xE4");
    // A column the reader does not know goes out as it came: it may hold line breaks, not escape sequences.
    EXPECT_EQ(Refusal("shape,A,unit,density_kg_m3,Note\nCube,2,mm,7850,\"\x1b[2J\"\n"),
              "Row 2: 'Note' holds a control character ('\\x1B[2J')");
    EXPECT_EQ(Refusal("shape,A,unit,density_kg_m3,Note\nCube,2,mm,7850,\"\xC2\x9B"
                      "2J\"\n"),
              "Row 2: 'Note' holds a control character ('\\u009B2J')");
    EXPECT_EQ(Refusal("shape,A,unit,density_kg_m3,Note\nCube,2,mm,7850,\"two\r\nlines\"\n"), "read");
}

// Lists as spreadsheets and estimators keep them: another separator, headers as people write them, a column for each
// dimension, units by their symbols or other spellings, names in another case, sizes by the designations catalogues
// print, alone or with their shape. Each case is one row after its own header; the dimensions are what the item is
// booked with, in panel order and under the shape's own names.
TEST(ItemImport, ListsFromSpreadsheetsAreRead)
{
    using Dimensions = std::vector<std::pair<std::string, std::string>>;
    using L = LengthUnit;
    const struct {
        const char* name;
        std::string csv;
        const char* shape;
        LengthUnit unit;
        const char* family;
        const char* size;
        Dimensions dimensions;
        float density;
        int32_t quantity;
    } cases[] = {
        {"semicolons with decimal commas",
         "shape;dimensions;unit;quantity;density_kg_m3\nCube;A=2,5;mm;12,00;7850,5\n",
         "Cube",
         L::Millimeter,
         "",
         "",
         {{"A", "2,5"}},
         7850.5f,
         12},
        {"tabs",
         "shape\tdimensions\tunit\tquantity\tdensity_kg_m3\nCube\tA=2\tm\t3\t1000\n",
         "Cube",
         L::Meter,
         "",
         "",
         {{"A", "2"}},
         1000,
         3},
        {"capitalised and padded header",
         " Sign ,Shape,DIMENSIONS,Unit,Quantity,Density_kg_m3\n+,Cube,A=2,CM,1,1000\n",
         "Cube",
         L::Centimeter,
         "",
         "",
         {{"A", "2"}},
         1000,
         1},
        {"unit by its name in another case",
         "shape,dimensions,unit,density_kg_m3\nCube,A=2,Inch,1000\n",
         "Cube",
         L::Inch,
         "",
         "",
         {{"A", "2"}},
         1000,
         1},
        {"feet",
         "shape,dimensions,unit,density_kg_m3\nCube,A=2,ft,1000\n",
         "Cube",
         L::Foot,
         "",
         "",
         {{"A", "2"}},
         1000,
         1},
        {"yards",
         "shape,dimensions,unit,density_kg_m3\nCube,A=2,yd,1000\n",
         "Cube",
         L::Yard,
         "",
         "",
         {{"A", "2"}},
         1000,
         1},
        {"a unit in another spelling",
         "shape,A,unit,density_kg_m3\nCube,2,Millimetres,7850\n",
         "Cube",
         L::Millimeter,
         "",
         "",
         {{"A", "2"}},
         7850,
         1},
        {"size by designation",
         "shape,family,size,dimensions,unit,density_kg_m3\nH-Beam,HEA,HEA 200,Length=6,m,7850\n",
         "H-Beam",
         L::Meter,
         "HEA",
         "190 x 200 x 6.5 x 10",
         {{"Length", "6"}},
         7850,
         1},
        {"designation written with blanks and a times sign",
         "shape,family,size,dimensions,unit,density_kg_m3\nH-Beam,All types,W 310 \u00d7 28.3,Length=6,m,7850\n",
         "H-Beam",
         L::Meter,
         "All types",
         "309 x 102 x 5.97 x 8.9",
         {{"Length", "6"}},
         7850,
         1},
        {"size without its family",
         "shape,size,dimensions,unit,density_kg_m3\nH-Beam,hea200,Length=6,m,7850\n",
         "H-Beam",
         L::Meter,
         "HEA",
         "190 x 200 x 6.5 x 10",
         {{"Length", "6"}},
         7850,
         1},
        {"label without blanks",
         "shape,family,size,dimensions,unit,density_kg_m3\nAngle,Equal,50x50x5,Length=2,m,7850\n",
         "Angle",
         L::Meter,
         "Equal",
         "50 x 50 x 5",
         {{"Length", "2"}},
         7850,
         1},
        {"a designation in the size cell alone",
         "size,dimensions,unit,density_kg_m3\nHEA 200,Length=6,m,7850\n",
         "H-Beam",
         L::Meter,
         "HEA",
         "190 x 200 x 6.5 x 10",
         {{"Length", "6"}},
         7850,
         1},
        {"the designation column alone",
         "shape,family,size,designation,Length,unit,density_kg_m3\n,,,IPE 300,6,m,7850\n",
         "I-Beam",
         L::Meter,
         "IPE",
         "300 x 150 x 7.1 x 10.7",
         {{"Length", "6"}},
         7850,
         1},
        {"an angle by its designation",
         "size,Length,unit,density_kg_m3\nL 50x50x5,2,m,7850\n",
         "Angle",
         L::Meter,
         "Equal",
         "50 x 50 x 5",
         {{"Length", "2"}},
         7850,
         1},
        {"a British beam",
         "size,Length,unit,density_kg_m3\nUB 203x133x25,2,m,7850\n",
         "H-Beam",
         L::Meter,
         "UB",
         "203.2 x 133.2 x 5.7 x 7.8",
         {{"Length", "2"}},
         7850,
         1},
        {"the DIN spelling",
         "size,Length,unit,density_kg_m3\nHE 200 A,2,metre,7850\n",
         "H-Beam",
         L::Meter,
         "HEA",
         "190 x 200 x 6.5 x 10",
         {{"Length", "2"}},
         7850,
         1},
        {"the length of a standard size in its own column",
         "shape,family,size,Length,unit,density_kg_m3\nH-Beam,HEA,HEA 200,6,m,7850\n",
         "H-Beam",
         L::Meter,
         "HEA",
         "190 x 200 x 6.5 x 10",
         {{"Length", "6"}},
         7850,
         1},
        {"a column per dimension",
         "shape,Width,Thickness,Length,unit,density_kg_m3\nBar_Rectangular,20,10,1000,mm,7850\n",
         "Bar_Rectangular",
         L::Millimeter,
         "",
         "",
         {{"Width", "20"}, {"Thickness", "10"}, {"Length", "1000"}},
         7850,
         1},
        {"columns in any case and order, some empty",
         "SHAPE,LENGTH,diameter,Width,Unit,Density_kg_m3\nBar_Round,1000,10,,mm,7850\n",
         "Bar_Round",
         L::Millimeter,
         "",
         "",
         {{"Diameter", "10"}, {"Length", "1000"}},
         7850,
         1},
        {"a column that agrees with the dimensions cell",
         "shape,dimensions,Length,unit,density_kg_m3\nBar_Round,Diameter=10; Length=1000,1000.0,mm,7850\n",
         "Bar_Round",
         L::Millimeter,
         "",
         "",
         {{"Diameter", "10"}, {"Length", "1000"}},
         7850,
         1},
        {"dimension names in another case",
         "shape,dimensions,unit,density_kg_m3\nBar_Round,diameter=10; LENGTH=1000,mm,7850\n",
         "Bar_Round",
         L::Millimeter,
         "",
         "",
         {{"Diameter", "10"}, {"Length", "1000"}},
         7850,
         1},
    };
    for (const auto& c : cases) {
        std::vector<ImportedItem> items;
        try {
            items = ReadItemList(c.csv, Settings());
        } catch (const ImportError& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
            continue;
        }
        ASSERT_EQ(items.size(), 1u) << c.name;
        const ItemInputs& in = items[0].inputs;
        EXPECT_EQ(in.shape, c.shape) << c.name;
        EXPECT_EQ(in.unit, c.unit) << c.name;
        EXPECT_EQ(in.family, c.family) << c.name;
        EXPECT_EQ(in.size, c.size) << c.name;
        EXPECT_EQ(in.dimensions, c.dimensions) << c.name;
        EXPECT_EQ(in.density, c.density) << c.name;
        EXPECT_EQ(in.quantity, c.quantity) << c.name;
    }
    // A material named in another case is the one material of that name; its density comes from the file.
    const std::vector<ImportedItem> steel =
        ReadItemList(kHeader + "+,metal & alloy,\"STEEL, CARBON\",,Cube,,,A=10,millimeter,1\n", Settings());
    ASSERT_EQ(steel.size(), 1u);
    EXPECT_EQ(steel[0].inputs.material, "Steel, carbon");
    EXPECT_EQ(steel[0].inputs.category, "Metal & Alloy");
    EXPECT_EQ(steel[0].inputs.density, 7850.0f);
}

// Two ways of saying one thing must say the same, and a name that fits nothing says what would.
TEST(ItemImport, DimensionColumnsAndDesignationsThatDisagreeOrNameNothing)
{
    const struct {
        std::string csv;
        const char* message;
    } cases[] = {
        {"shape,dimensions,Length,unit,density_kg_m3\nBar_Round,Diameter=10; Length=1000,2000,mm,7850\n",
         "Row 2: 'Length' is '1000' in 'dimensions' and '2000' in its own column"},
        {"shape,A,Width,unit,density_kg_m3\nCube,2,20,mm,7850\n",
         "Row 2: 'Width' is not a dimension of Cube; its dimension is A"},
        {"shape,dimensions,unit,density_kg_m3\nBar_Round,Diameter=10; Lenght=1000,mm,7850\n",
         "Row 2: 'Lenght' is not a dimension of Bar_Round; its dimensions are Diameter, Length"},
        {"shape,dimensions,unit,density_kg_m3\nBar_Round,Diameter=10; length=1; Length=2,mm,7850\n",
         "Row 2: 'Length' is given twice"},
        // "Diameter (D)" and "Diameter (d)" differ in case only: another case names neither.
        {"shape,dimensions,unit,density_kg_m3\nFrustum of Cone,diameter (d)=1; Diameter (D)=2; Height (h)=3,mm,7850\n",
         "Row 2: 'diameter (d)' is not a dimension of Frustum of Cone; its dimensions are Diameter (D), Diameter (d), "
         "Height (h)"},
        {"shape,family,size,designation,dimensions,unit,density_kg_m3\nH-Beam,HEA,HEA 200,HEA 220,Length=6,m,7850\n",
         "Row 2: 'size' 'HEA 200' and 'designation' 'HEA 220' name different sizes"},
        {"size,dimensions,unit,density_kg_m3\nHP 360 x 152,Length=6,m,7850\n",
         "Row 2: size 'HP 360 x 152' of H-Beam names more than one size: '356.4 x 376 x 17.8 x 17.9', "
         "'356 x 376 x 17.8 x 17.9'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.csv), c.message) << c.csv;
}

// What is not plain is refused, and every refusal of a name says which names would do.
TEST(ItemImport, RefusalsNameWhatWouldBeRight)
{
    const struct {
        std::string csv;
        const char* message;
    } cases[] = {
        {"shape,family,size,dimensions,unit,density_kg_m3\nH-Beam,HP,HP 360 x 152,Length=6,m,7850\n",
         "Row 2: size 'HP 360 x 152' of H-Beam HP names more than one size: '356.4 x 376 x 17.8 x 17.9', "
         "'356 x 376 x 17.8 x 17.9'"},
        // With "," between fields a comma in a number is not a decimal separator.
        {"shape,dimensions,unit,density_kg_m3,quantity\nCube,A=2,m,\"7850,5\",1\n",
         "Row 2: 'density_kg_m3' is not a valid number ('7850,5')"},
        {"shape,dimensions,unit,density_kg_m3,quantity\nCube,A=2,m,7850,\"12,00\"\n",
         "Row 2: 'quantity' must be a whole number of pieces, such as 12 or 12.00 ('12,00')"},
        {"shape;dimensions;unit;density_kg_m3;quantity\nCube;A=2;m;7850;1.200,0\n",
         "Row 2: 'quantity' must be a whole number of pieces, such as 12 or 12,00 ('1.200,0')"},
        {"shape,dimensions,unit,density_kg_m3\nCube,A=2,furlong,7850\n",
         "Row 2: unknown length unit 'furlong'; valid: 'millimeter', 'centimeter', 'meter', 'inch', 'foot', 'yard'"},
        {"Shpae,dimensions\nCube,A=2\n",
         "Row 1: the header names no 'shape' column (unknown column 'Shpae'; nearest: 'shape')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.csv), c.message) << c.csv;
    // Names from long lists: the message names the nearest few, and the one meant among them.
    const struct {
        std::string row;
        const char* start;
        const char* nearest;
    } names[] = {
        {"+,Metal & Alloy,Steel carbon,,Cube,,,A=2,m,1",
         "Row 2: unknown material 'Steel carbon' in 'Metal & Alloy'; nearest: ", "'Steel, carbon'"},
        {"+,Metal and Alloy,Steel,,Cube,,,A=2,m,1",
         "Row 2: unknown category 'Metal and Alloy'; valid: ", "'Metal & Alloy'"},
        {"+,,,7850,Bar_round,,,A=2,m,1", "Row 2: unknown shape 'Bar_round'; nearest: ", "'Bar_Round'"},
        {"+,,,7850,H-Beam,hea,,Length=2,m,1", "Row 2: unknown family 'hea' of H-Beam; valid: ", "'HEA'"},
        {"+,,,7850,H-Beam,HEA,HEA 201,Length=2,m,1",
         "Row 2: unknown size 'HEA 201' of H-Beam HEA; nearest: ", "'HEA 200 (190 x 200 x 6.5 x 10)'"},
        {",,,7850,,,HEA 201,Length=2,m,1",
         "Row 2: unknown size 'HEA 201'; nearest: ", "'HEA 200 (190 x 200 x 6.5 x 10)'"},
        {"+,,,7850,I-Beam,XYZ,,Length=6,meter,1", "Row 2: unknown family 'XYZ' of I-Beam; valid: ", "'IPE'"},
    };
    for (const auto& n : names) {
        try {
            ReadItemList(kHeader + n.row + "\n", Settings());
            ADD_FAILURE() << n.row << " was read";
        } catch (const ImportError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(n.start, 0), 0u) << message;
            EXPECT_NE(message.find(n.nearest), std::string::npos) << message;
        }
    }
    // A cell of a megabyte is quoted by its beginning only.
    try {
        ReadItemList(kHeader + "+,,,7850," + std::string(1 << 20, 'C') + ",,,A=2,m,1\n", Settings());
        ADD_FAILURE() << "a shape of a megabyte was read";
    } catch (const ImportError& e) {
        EXPECT_LT(std::string(e.what()).size(), 1000u);
    }
}

// Names a spreadsheet would take for formulas are exported with an apostrophe before them and read back as they
// were, a name that starts with an apostrophe included. (A name starting with a tab is no name: Add and the import
// refuse control characters.)
TEST(ItemImport, FormulaLikeNamesRoundTripExactly)
{
    const char* names[] = {"=cmd|' /C calc'!A0", "+1+1", "@SUM(A1)", "-x", "'=y", "'plain", "plain", "\tTab"};
    std::vector<ItemInputs> items;
    for (const char* name : names) {
        ItemInputs item;
        item.category = "User defined";
        item.material = name;
        item.density = 1000;
        item.shape = "Cube";
        item.dimensions = {{"A", "2"}};
        items.push_back(item);
    }
    const std::vector<double> zeros(items.size(), 0.0);
    const std::vector<std::string> rows = ItemsCsvRows(items, zeros, zeros, 0, 0, {"gram", 0.001, "liter", 0.001});
    std::string csv;
    for (const std::string& row : rows)
        csv += row + "\r\n";
    // No cell of the file starts like a formula.
    for (const auto& row : ParseCsv(csv))
        for (const std::string& cell : row)
            if (!cell.empty() && cell != "+" && cell != "-" &&
                std::string_view("=+@\t\r").find(cell[0]) != std::string_view::npos)
                ADD_FAILURE() << "cell " << cell;
    EXPECT_THROW(ReadItemList(csv, Settings()), ImportError);
    const std::string readable = csv.substr(0, csv.rfind("\r\n", csv.find("Tab")) + 2);
    const std::vector<ImportedItem> read = ReadItemList(readable, Settings());
    ASSERT_EQ(read.size(), items.size() - 1);
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].inputs.material, items[i].material);
}

// A list is booked whole or not at all: a row whose values the selected units cannot show, or whose running total
// overflows, refuses the list before anything is booked.
TEST(ItemImport, ListsThatOverflowAreRefusedBeforeAnythingIsBooked)
{
    // 5e102 m cubed is 1.25e308 m3: finite in cubic metres, infinite in grams or as a sum of two.
    const std::string big = "+,,,1,Cube,,,A=5e102,meter,1\n";
    // The numbers are kilograms per mass unit and cubic metres per volume unit. A total is divided
    // by its factor to be shown, so the gram's small factor makes the shown number larger.
    const DisplayUnits kilograms{"kilogram", 1, "cubic meter", 1};
    const DisplayUnits grams{"gram", 0.001, "cubic meter", 1};
    // With density 1 the big cube weighs 1.25e308 kg. In grams that is 1.25e311, past the double
    // limit of about 1.8e308, so row 3 fails by itself. In kilograms one cube still fits, and the
    // second brings the sum to 2.5e308 at row 4.
    const struct {
        std::string csv;
        const DisplayUnits* units;
        const char* message;
    } cases[] = {
        {kHeader + kGoodRow + big, &grams, "Row 3: Floating point overflow."},
        {kHeader + kGoodRow + big + big, &kilograms, "Row 4: Floating point overflow."},
    };
    for (const auto& c : cases) {
        Accumulator totals;
        // One item is booked first, so that totals left alone can be told from totals that were
        // cleared.
        Import(totals, kHeader + kGoodRow, kilograms);
        const double mass = totals.TotalMass();
        try {
            Import(totals, c.csv, *c.units);
            ADD_FAILURE() << c.message;
        } catch (const ImportError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // The good row 2 of the refused list must not stay booked either.
        EXPECT_EQ(totals.ItemCount(), 1u) << c.message;
        EXPECT_EQ(totals.TotalMass(), mass) << c.message;
    }
    EXPECT_THROW(WeighItemList(kHeader + big, Settings(), "gram", "cubic meter"), ImportError);
}

// The list file is read only when it is a regular file: a FIFO would hold the reader until someone wrote to it.
TEST(ItemImport, OnlyRegularFilesAreRead)
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/quillet-list-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string dir = folder;
    const std::string fifo = dir + "/fifo.csv";
    const std::string list = dir + "/list.csv";
    const std::string big = dir + "/big.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(list) << kHeader << kGoodRow;
    // Sparse: a gigabyte that takes no room.
    std::ofstream(big) << "shape";
    // One byte over the limit is the smallest size that has to be refused.
    ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(kCsvMaxBytes + 1)), 0);
    ItemList opened = ItemList::OpenFile(list);
    std::size_t rows = 0;
    ReadItemList(opened, Settings(), [&rows](ImportedItem&) { ++rows; });
    EXPECT_EQ(rows, 1u);
    const struct {
        std::string path;
        std::string message;
    } refused[] = {
        {fifo, "Cannot read the file \"" + fifo + "\": it is not a regular file."},
        {dir, "Cannot read the file \"" + dir + "\": it is not a regular file."},
        {dir + "/none.csv", "Cannot read the file \"" + dir + "/none.csv\": No such file or directory."},
        {big, "The file is larger than 1 GB."},
    };
    for (const auto& r : refused) {
        try {
            ItemList::OpenFile(r.path);
            ADD_FAILURE() << r.path << " was read";
        } catch (const ImportError& e) {
            EXPECT_EQ(e.what(), r.message);
        }
    }
    // rmdir removes only an empty folder, so the files have to go first.
    for (const std::string& file : {fifo, list, big})
        std::remove(file.c_str());
    ::rmdir(folder);
}

TEST(ItemImport, FilesThatAreNoItemList)
{
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "The file is empty."},
        // "a" and "b" are dimensions of some shapes.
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
            const std::string_view message = c.message;
            if (message.ends_with(": "))
                EXPECT_TRUE(std::string_view(e.what()).starts_with(message)) << e.what();
            else
                EXPECT_EQ(e.what(), message);
        }
    }
    // A list without its header row: the refusal says which columns there are.
    try {
        ReadItemList("Cube,A=2,m,7850\nCube,A=3,m,7850\n", Settings());
        ADD_FAILURE() << "a list without a header was read";
    } catch (const ImportError& e) {
        std::string columns;
        for (const std::string_view name : ItemsCsvInputColumnNames())
            columns += (columns.empty() ? "" : ", ") + std::string(name);
        EXPECT_EQ(std::string(e.what()), "Row 1: the header names no column of an item list; it would name some of " +
                                             columns + ", or a dimension of a shape (Width, Length, ...)");
    }
}

TEST(ItemImport, WeighsTheFixtureToTheGoldenReport)
{
    EXPECT_TRUE(test_support::MatchesGolden(
        WeighItemList(TestData("items_import.csv"), Settings(), "gram", "cubic millimeter"), "report_import.txt"));
    EXPECT_THROW(WeighItemList(TestData("items_import.csv"), Settings(), "parsec", "liter"), ImportError);
    EXPECT_THROW(WeighItemList(TestData("items_import.csv"), Settings(), "gram", "parsec"), ImportError);
}

// Weighing keeps only the running totals from row to row; the window books every row into the totals. Both must
// give the same report and the same list to the last digit, SUBTRACT rows and every panel kind included.
TEST(ItemImport, WeighingRowByRowGivesWhatBookingEveryRowGives)
{
    std::string csv = TestData("items_import.csv");
    const std::string rows = csv.substr(csv.find('\n') + 1);
    for (int i = 0; i < 40; ++i)
        csv += rows;
    const DisplayUnits units{
        "pound", MassUnitTable()[static_cast<std::size_t>(FindUnit(MassUnitTable(), "pound"))].factor, "cubic foot",
        VolumeUnitTable()[static_cast<std::size_t>(FindUnit(VolumeUnitTable(), "cubic foot"))].factor};
    Accumulator booked;
    Import(booked, csv, units);
    EXPECT_EQ(WeighItemList(csv, Settings(), "pound", "cubic foot"),
              ReportFileText(BuildReport(booked.ReportLines(), booked.TotalMass() / units.massFactor, "pound",
                                         booked.TotalVolume() / units.volumeFactor, "cubic foot")));
    // The weighed list carries the fixture's "note" column through; the window's export has none.
    Rows weighed = ParseCsv(WeighItemList(csv, Settings(), "pound", "cubic foot", WeighOutput::ItemsCsv));
    const auto note = std::find(weighed[0].begin(), weighed[0].end(), "note") - weighed[0].begin();
    for (auto& row : weighed)
        row.erase(row.begin() + note);
    EXPECT_EQ(weighed, ParseCsv(ReportFileText(ItemsCsvRows(
                           booked.ItemRecords(), booked.ItemMasses(), booked.ItemVolumes(), booked.TotalMass(),
                           booked.TotalVolume(), units, booked.ItemAreas(), booked.TotalArea().Known()))));
}

// A list comes back as it came: with its separator and decimal commas, and with the columns the reader does not know
// in their places.
TEST(ItemImport, AWeighedListKeepsItsSeparatorsAndItsOwnColumns)
{
    const std::string list = "Pos;shape;dimensions;unit;quantity;density_kg_m3;Note\n"
                             "A1;Cube;A=2,5;mm;2;7850,5;first\n"
                             "A2;Cube;A=1;mm;1;7850;\"hole; drilled\"\n";
    std::string csv = WeighItemList(list, Settings(), "gram", "cubic millimeter", WeighOutput::ItemsCsv);
    // Make the second row a SUBTRACT row through its own list: the sign column is read where it stands.
    const std::string signedList = "sign;Pos;shape;dimensions;unit;quantity;density_kg_m3\n"
                                   "+;A1;Cube;A=2;mm;1;1000\n"
                                   "-;A2;Cube;A=1;mm;1;1000\n";
    const std::string subtracted =
        WeighItemList(signedList, Settings(), "gram", "cubic millimeter", WeighOutput::ItemsCsv);
    const Rows rows = ParseCsv(csv, ';');
    ASSERT_EQ(rows.size(), 4u) << csv;
    const std::vector<std::string>& header = rows[0];
    const auto at = [&header](std::string_view name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    ASSERT_LT(at("Note"), header.size());
    EXPECT_EQ(at("Pos"), 0u);
    EXPECT_EQ(at("Note"), at("density_kg_m3") + 1);
    EXPECT_EQ(rows[1][at("Pos")], "A1");
    EXPECT_EQ(rows[2][at("Note")], "hole; drilled");
    EXPECT_EQ(rows[1][at("density_kg_m3")], "7850,5");
    EXPECT_EQ(rows[1][at("dimensions")], "A=2,5");
    for (const char* number : {"volume_m3", "mass_kg", "area_m2", "volume", "mass"})
        EXPECT_EQ(rows[1][at(number)].find('.'), std::string::npos) << number << ": " << rows[1][at(number)];
    // Read again, the list gives the same items.
    const std::vector<ImportedItem> first = ReadItemList(list, Settings());
    const std::vector<ImportedItem> again = ReadItemList(csv, Settings());
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].inputs.dimensions, first[i].inputs.dimensions) << i;
        EXPECT_EQ(again[i].inputs.density, first[i].inputs.density) << i;
        EXPECT_EQ(again[i].computed.cubicMetres, first[i].computed.cubicMetres) << i;
    }
    // A SUBTRACT row's results are below zero and each column sums to the totals line.
    const Rows minus = ParseCsv(subtracted, ';');
    ASSERT_EQ(minus.size(), 4u);
    const auto value = [](std::string text) {
        std::replace(text.begin(), text.end(), ',', '.');
        return test_support::ReadNumber(text);
    };
    for (const char* name : {"mass_kg", "area_m2"}) {
        const auto column = std::find(minus[0].begin(), minus[0].end(), name) - minus[0].begin();
        EXPECT_LT(value(minus[2][column]), 0) << name;
        EXPECT_EQ(value(minus[1][column]) + value(minus[2][column]), value(minus[3][column])) << name;
    }
    // Another separator can be asked for: a comma, and with it the decimal point.
    WeighOptions points(WeighOutput::ItemsCsv);
    points.csvFormat = ItemsCsvFormat{','};
    csv = WeighItemList(list, Settings(), "gram", "cubic millimeter", points);
    EXPECT_EQ(ParseCsv(csv)[1][at("density_kg_m3")], "7850.5");
}

// All or nothing while reading row by row: a bad last row leaves the totals as they were, though every row before it
// was booked on the way.
TEST(ItemImport, ALateBadRowLeavesTheTotalsAlone)
{
    std::string csv = kHeader;
    for (int i = 0; i < 500; ++i)
        csv += kGoodRow;
    // The 500 good items are rows 2 to 501, which puts this one at row 502.
    csv += "+,,,7850,Cube,,,A=x,millimeter,1\n";
    Accumulator totals;
    Import(totals, kHeader + kGoodRow, {"gram", 0.001, "liter", 0.001});
    const Accumulator before = totals;
    ItemList list(csv);
    try {
        ImportItemList(totals, list, Settings(), {"gram", 0.001, "liter", 0.001});
        ADD_FAILURE() << "the list was booked";
    } catch (const ImportError& e) {
        EXPECT_STREQ(e.what(), "Row 502: 'A' is not a valid number ('x')");
    }
    EXPECT_EQ(totals.ItemCount(), before.ItemCount());
    EXPECT_EQ(totals.TotalMass(), before.TotalMass());
    EXPECT_EQ(totals.ReportLines(), before.ReportLines());

    // The window keeps every item it books, so it takes lists of a bounded length only (the command line weighs
    // longer ones): a list one row too long is refused whole, at that row.
    std::string tooLong = kHeader;
    for (int i = 0; i < 4; ++i)
        tooLong += kGoodRow;
    ItemList four(tooLong);
    // The last argument is the largest number of items the list may hold, and the result is the
    // number booked. The totals already hold one item, so accepting four more shows that the bound
    // counts the items of this list and not those in the totals.
    EXPECT_EQ(ImportItemList(totals, four, Settings(), {"gram", 0.001, "liter", 0.001}, 4), 4u);
    const std::string fiveRows = tooLong + kGoodRow;
    ItemList five(fiveRows);
    // Holds five items by now: the one booked at the beginning and the four of the accepted list.
    const Accumulator withFour = totals;
    try {
        ImportItemList(totals, five, Settings(), {"gram", 0.001, "liter", 0.001}, 4);
        ADD_FAILURE() << "a list beyond the bound was booked";
    } catch (const ImportError& e) {
        EXPECT_STREQ(e.what(), "Row 6: more than 4 items; the window keeps every item it books, and weighs lists up "
                               "to that length (quillet --weigh weighs longer ones)");
    }
    EXPECT_EQ(totals.ItemCount(), withFour.ItemCount());
}

// The fixture is read, booked and exported, then read and booked again. EXPECT_EQ on doubles
// allows no rounding, so the export must carry dimensions and densities without loss. The rows
// must also keep their order, since a floating-point sum can depend on it.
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
        // Dimensions are compared as texts, so '2.50' coming back as '2.5' would fail even with
        // equal totals.
        EXPECT_EQ(second.ItemRecords()[i].dimensions, first.ItemRecords()[i].dimensions) << i;
        EXPECT_EQ(second.ItemRecords()[i].density, first.ItemRecords()[i].density) << i;
    }
}

// A progress function that returns false ends the reading with ImportCancelled. The list has to be
// long enough for a second progress call, or it would be read to its end and nothing would be
// thrown.
TEST(ItemImport, ProgressCanCancel)
{
    std::string csv = kHeader;
    for (int i = 0; i < 600; ++i)
        csv += kGoodRow;
    ImportSettings settings = Settings();
    std::size_t calls = 0;
    // The progress counts bytes: the rows of a list are not known before it is read.
    settings.progress = [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, csv.size());
        EXPECT_LT(done, total);
        // True on the first call and false on the second, so reading goes on once and is then
        // cancelled.
        return ++calls < 2;
    };
    EXPECT_THROW(ReadItemList(csv, settings), ImportCancelled);
    // No further call may follow the one that returned false.
    EXPECT_EQ(calls, 2u);
}

}  // namespace
}  // namespace quillet
