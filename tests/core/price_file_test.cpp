// The price list on disk and in its CSV form is written by the program and may be edited by hand or in a
// spreadsheet; whatever it holds, reading it gives the prices that were written or a refusal that says where it went
// wrong.

#include "common/Csv.h"
#include "common/Fault.h"
#include "common/FileIO.h"
#include "common/KeyFile.h"
#include "materials/Materials.h"
#include "prices/PriceCsv.h"
#include "prices/PriceFile.h"
#include "profiles/ProfileTable.h"
#include "tests/TestFiles.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

Money M(std::string_view text)
{
    return Money::Parse(text, '.');
}

const std::string kMetal(MaterialCategories()[0].text);

// A list with every kind of line, names a key file or a CSV could trip over included.
PriceList FullList()
{
    // Nine decimals for galvanizing and twelve digits for cork must come back unrounded. The
    // formula-like name holds "=", ";" and quotes, which have a meaning of their own in a key file
    // or a CSV.
    PriceList prices;
    prices.SetCurrency("€");
    prices.SetChanged("2024-03-31");
    prices.SetPainting(M("12.5"));
    prices.SetGalvanizing(M("0.000000001"));
    prices.SetMaterialPrice({kMetal, "Steel, carbon", M("1.20"), PriceBasis::PerKilogram});
    prices.SetMaterialPrice({kMetal, "=A1; x=\"quoted\"", M("0.123456789"), PriceBasis::PerPound});
    prices.SetMaterialPrice(
        {std::string(MaterialCategories()[kUserCategory].text), "Cork", M("999999999999"), PriceBasis::PerTonne});
    // Shape, family and label are taken from the profile table, so the entries match its rows.
    // "HEA 200" is priced per metre and "HEB 300" per piece, which puts both size bases into the
    // list.
    for (const ProfileRow& row : ProfileRows())
        if (row.designation == "HEA 200" || row.designation == "HEB 300")
            prices.SetSizePrice({std::string(row.shape), std::string(row.family), std::string(row.label), M("85"),
                                 row.designation == "HEA 200" ? PriceBasis::PerMetre : PriceBasis::PerPiece});
    return prices;
}

// Gives each test a temporary folder of its own, because gtest builds a new fixture object for
// each test; files left by one test are not seen by another.
class PriceFile : public ::testing::Test {
protected:
    std::string Path(const char* name = "prices.ini") const { return (folder / name).string(); }
    test_support::TempFolder folder;
};

TEST_F(PriceFile, ReadsBackWhatWasSaved)
{
    const PriceList prices = FullList();
    // FullList adds a size only when its designation is found, so a renamed row would shrink the
    // list unnoticed; the count catches that.
    ASSERT_EQ(prices.Sizes().size(), 2u);
    // Neither "not" nor "yet" exists, so the save has to create both folders before it can write
    // the file.
    const std::string path = (folder / "not" / "yet" / "prices.ini").string();
    SavePriceFile(path, prices);
    EXPECT_TRUE(LoadPriceFile(path) == prices);
    // The program's own key-file reader reads it, amounts with "." whatever the user's separator.
    const KeyFile file = KeyFile::Load(path);
    // Entries are numbered from 0 in list order, so key 1 is the second material, priced
    // 0.123456789, and the second size, priced per piece.
    EXPECT_EQ(file.Read("Prices", "Currency"), "€");
    EXPECT_EQ(file.Read("MaterialPrice", "1"), "0.123456789");
    EXPECT_EQ(file.Read("SizeBasis", "1"), "per piece");
    EXPECT_EQ(test_support::ReadBytes(path), PriceFileText(prices));

    // An empty list, and no file at all, are the same list.
    SavePriceFile(path, PriceList{});
    EXPECT_TRUE(LoadPriceFile(path) == PriceList{});
    EXPECT_TRUE(LoadPriceFile(Path("none.ini")) == PriceList{});
}

TEST_F(PriceFile, SavingKeepsModeAndLinksAndLeavesNothingBeside)
{
    const std::string path = Path();
    SavePriceFile(path, PriceList{});
    // The mode is changed on a file that already exists, because the next save replaces it and
    // must carry 0640 over to the new content.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    SavePriceFile(path, FullList());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prices.ini"});

    // The user's own link stays a link, and its file is the one replaced.
    const std::string link = Path("link.ini");
    fs::create_symlink(path, link);
    // path still holds the full list here, so finding an empty list in it afterwards shows that
    // the save went through the link to its target.
    SavePriceFile(link, PriceList{});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(LoadPriceFile(path) == PriceList{});

    // A link to nothing is not written through unasked, and the failure leaves the old file alone.
    const std::string dangling = Path("dangling.ini");
    fs::create_symlink(Path("elsewhere.ini"), dangling);
    EXPECT_THROW(SavePriceFile(dangling, FullList()), Fault);
    EXPECT_FALSE(fs::exists(Path("elsewhere.ini")));
}

// Material entries as the file writes them, each section once (a second section of a name is not read at all):
// key, category, name, price, basis.
using Entry = std::array<std::string, 5>;
std::string Materials(std::initializer_list<Entry> entries)
{
    // Each pass writes one section and takes one field from the entries: for field 2 an entry
    // {"0", kMetal, "Steel", "1.20", "per kg"} adds "0=1.20" under [MaterialPrice]. entry[0] is
    // the key, hence field + 1.
    std::string text;
    const char* const sections[] = {"MaterialCategory", "MaterialName", "MaterialPrice", "MaterialBasis"};
    for (std::size_t field = 0; field < std::size(sections); ++field) {
        text += "[" + std::string(sections[field]) + "]\n";
        for (const Entry& entry : entries)
            text += entry[0] + "=" + entry[field + 1] + "\n";
    }
    return text;
}

std::string Size(std::string_view label, std::string_view price, std::string_view basis)
{
    // Shape and family are fixed to H-Beam and HEA, so a case can go wrong in the label, the price
    // or the basis alone.
    return "[SizeShape]\n0=H-Beam\n[SizeFamily]\n0=HEA\n[SizeLabel]\n0=" + std::string(label) +
           "\n[SizePrice]\n0=" + std::string(price) + "\n[SizeBasis]\n0=" + std::string(basis) + "\n";
}

TEST_F(PriceFile, RefusesAnythingButAPriceListNamingThePlace)
{
    const Entry good{"0", kMetal, "Steel", "1.20", "per kg"};
    // The pattern entry is accepted first, so that a refusal below comes from the changed part and
    // not from a fault the cases share.
    ASSERT_EQ(ReadPriceFileText(Materials({good}), "p.ini").Materials().size(), 1u);
    // Entries must be numbered from 0 without a gap or a leading zero. With keys 0 and 2 the
    // missing 1 is named; with the lone key 4000000000 the missing 0 is. "-1" reads as an amount
    // and is refused by the entry, while "1e3" and "1,20" are no amounts at all.
    const struct {
        const char* name;
        std::string text;
        // A fault in one value is placed by section and key, such as "[MaterialPrice] 0"; one that
        // shows when the fields are taken together is placed as "entry 0".
        const char* place;
        const char* says;
    } cases[] = {
        {"decimal comma", Materials({{"0", kMetal, "Steel", "1,20", "per kg"}}), "[MaterialPrice] 0",
         "'1,20' is not an amount"},
        {"exponent", Materials({{"0", kMetal, "Steel", "1e3", "per kg"}}), "[MaterialPrice] 0",
         "'1e3' is not an amount"},
        {"negative", Materials({{"0", kMetal, "Steel", "-1", "per kg"}}), "entry 0", "not negative"},
        {"no price", Materials({{"0", kMetal, "Steel", "", "per kg"}}), "[MaterialPrice] 0", "no amount"},
        {"unknown basis", Materials({{"0", kMetal, "Steel", "1", "per kilo"}}), "[MaterialBasis] 0",
         "unknown price basis"},
        {"size basis", Materials({{"0", kMetal, "Steel", "1", "per m"}}), "entry 0", "not 'per m'"},
        {"unknown category", Materials({{"0", "Metal", "Steel", "1", "per kg"}}), "entry 0", "unknown category"},
        {"twice", Materials({good, {"1", kMetal, "Steel", "2", "per kg"}}), "entry 1", "a second price of 'Steel'"},
        {"missing field", "[MaterialName]\n0=Steel\n", "[MaterialCategory] 0", "missing"},
        {"gap", Materials({good, {"2", kMetal, "Iron", "1", "per kg"}}), "[MaterialCategory] 1", "missing"},
        {"entry number beyond the entries", "[MaterialName]\n4000000000=Steel\n", "[MaterialCategory] 0", "missing"},
        {"key that is no entry number", Materials({good, {"01", kMetal, "Iron", "1", "per kg"}}),
         "[MaterialCategory] 01", "not an entry number"},
        {"misspelt key", "[Prices]\nCurency=€\n", "[Prices] Curency", "unknown key 'Curency'"},
        {"painting", "[Prices]\nPainting=12,5\n", "[Prices] Painting", "'12,5' is not an amount"},
        {"date", "[Prices]\nChanged=31.03.2024\n", "[Prices] Changed", "not a date"},
        {"currency", "[Prices]\nCurrency=Euro cents\n", "[Prices] Currency", "at most 8 characters"},
        {"long value", Materials({{"0", kMetal, std::string(5000, 'x'), "1", "per kg"}}), "[MaterialName] 0",
         "longer than"},
        {"unknown size", Size("200 x 200", "1", "per m"), "entry 0", "unknown size '200 x 200' in 'HEA'"},
        {"size per kg", Size("190 x 200 x 6.5 x 10", "1", "per kg"), "entry 0", "not 'per kg'"},
    };
    for (const auto& c : cases) {
        try {
            // The text is handed over directly and the path serves the message, so no such file is
            // needed.
            ReadPriceFileText(c.text, "/home/ann/prices.ini");
            ADD_FAILURE() << "took " << c.name;
        } catch (const Fault& e) {
            const std::string message = e.what();
            EXPECT_EQ(e.kind(), FaultKind::FileRead) << c.name;
            // The message must hold the quoted path, the place and the reason together, or the
            // user could not find the line to mend.
            for (const char* part : {"\"/home/ann/prices.ini\"", c.place, c.says})
                EXPECT_NE(message.find(part), std::string::npos) << c.name << ": " << message;
        }
    }
}

TEST_F(PriceFile, OnlyAPlainFileOfAUsableSizeIsRead)
{
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here: a
    // loader that opened it like a plain file would hang the test.
    const std::string fifo = Path("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = Path("huge.ini");
    test_support::WriteBytes(huge, "[Prices]\n");
    // One byte past the limit, the smallest size that has to be refused.
    fs::resize_file(huge, kMaxReadBytes + 1);  // sparse: it costs no disk and no time
    fs::create_directory(Path("folder.ini"));
    for (const std::string& path : {fifo, huge, Path("folder.ini")}) {
        try {
            LoadPriceFile(path);
            ADD_FAILURE() << "read " << path;
        } catch (const Fault& e) {
            EXPECT_EQ(e.kind(), FaultKind::FileRead);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST(PriceCsv, ReadsBackWhatWasExported)
{
    PriceList prices = FullList();
    prices.SetChanged("");  // an import is a change of its own, dated when it is saved
    const std::string text = PriceCsvText(prices);
    // This also shows that the apostrophe written before the name "=A1; ..." is taken off again on
    // reading; the lists would differ if it stayed.
    EXPECT_TRUE(ReadPriceCsv(text) == prices);

    const auto records = test_support::CsvRecords(ParseCsv(text));
    // Three materials and two sizes make five lines, and painting and galvanizing are the 2 added
    // here: seven records, the header not counted.
    ASSERT_EQ(records.size(), prices.Materials().size() + prices.Sizes().size() + 2);
    for (const auto& record : records)
        EXPECT_EQ(record.at("currency"), "€");
    // A name a spreadsheet would run as a formula is written as text.
    EXPECT_EQ(records[1].at("material"), "'=A1; x=\"quoted\"");
    EXPECT_EQ(records[1].at("basis"), "per lb");
    EXPECT_EQ(records.back().at("kind"), "galvanizing");
    EXPECT_EQ(records.back().at("price"), "0.000000001");
}

TEST(PriceCsv, ReadsWhatSpreadsheetsSave)
{
    // Semicolons and decimal commas, headers capitalised and padded and in another order, a column of notes, empty
    // rows, a size by its designation.
    const std::string text = "\xEF\xBB\xBF Kind ;Price;Basis;Category;Material;Notes;Shape;Family;Size;Currency\r\n"
                             "material;1,20;Per kg;" +
                             kMetal +
                             ";Steel, carbon;cheap;;;;€\r\n"
                             ";;;;;;;;;\r\n"
                             "size;85.5;per m;;;;H-Beam;HEA;HEA 200;\r\n"
                             "painting;12,5;per m2;;;;;;;€\r\n";
    // The text starts with a UTF-8 byte order mark, which must not become part of the first
    // header. In this list separated by semicolons both "12,5" and "85.5" are read as amounts, and
    // a currency left blank, as on the size line, does not contradict the others.
    const PriceList prices = ReadPriceCsv(text);
    EXPECT_EQ(prices.Currency(), "€");
    ASSERT_NE(prices.FindMaterialPrice(kMetal, "Steel, carbon"), nullptr);
    EXPECT_EQ(prices.FindMaterialPrice(kMetal, "Steel, carbon")->price, M("1.2"));
    ASSERT_EQ(prices.Sizes().size(), 1u);
    // The designation "HEA 200" in the text is stored as the label of its row.
    EXPECT_EQ(prices.Sizes()[0].size, "190 x 200 x 6.5 x 10");
    EXPECT_EQ(prices.Sizes()[0].price, M("85.5"));
    EXPECT_EQ(prices.Painting(), M("12.5"));
    EXPECT_FALSE(prices.Galvanizing());
}

TEST(PriceCsv, RefusesAnythingButAPriceNamingTheRow)
{
    // The header is row 1, so a fault in the first line after it is reported as "Row 2".
    const std::string header = "kind,category,material,shape,family,size,price,basis,currency\n";
    const std::string steel = "material," + kMetal + ",Steel,,,,1.20,per kg,€\n";
    // In a comma-separated list a decimal comma is refused even in quotes, so "1,2" is not taken
    // for 1.2. The size given twice comes once by designation and once by label; both name the
    // same row, so the second is a duplicate. One currency has to hold for the whole list.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"empty", "", "The file is empty."},
        {"no basis column", "kind,category,material,price\n", "Row 1: the header names no 'basis' column"},
        {"bad amount", header + "material," + kMetal + ",Steel,,,,1.2.3,per kg,€\n", "Row 2: '1.2.3' is not an amount"},
        {"comma in a comma list", header + "material," + kMetal + ",Steel,,,,\"1,2\",per kg,€\n",
         "Row 2: '1,2' is not an amount"},
        {"unknown kind", header + "materials," + kMetal + ",Steel,,,,1,per kg,\n", "Row 2: unknown kind 'materials'"},
        {"no kind", header + "," + kMetal + ",Steel,,,,1,per kg,\n", "Row 2: no kind"},
        {"unknown basis", header + "material," + kMetal + ",Steel,,,,1,kg,\n", "Row 2: unknown price basis 'kg'"},
        {"painting per metre", header + "painting,,,,,,1,per m,\n",
         "Row 2: 'painting' is priced 'per m2', not 'per m'"},
        {"galvanizing twice", header + "galvanizing,,,,,,1,per t,\ngalvanizing,,,,,,2,per t,\n",
         "Row 3: a second 'galvanizing' line"},
        {"two currencies", header + steel + "painting,,,,,,1,per m2,EUR\n", "Row 3: the currency 'EUR' differs"},
        {"bad currency", header + "painting,,,,,,1,per m2,Euro cents\n", "Row 2: the currency symbol"},
        {"size on a material line", header + "material," + kMetal + ",Steel,,,HEA 200,1,per kg,\n",
         "Row 2: a 'material' line has no 'size' ('HEA 200')"},
        {"material twice", header + steel + steel, "Row 3: a second price of 'Steel'"},
        {"size twice", header + "size,,,H-Beam,HEA,HEA 200,1,per m,\nsize,,,H-Beam,HEA,190 x 200 x 6.5 x 10,2,per m,\n",
         "Row 3: a second price of the size"},
        {"unknown family", header + "size,,,H-Beam,HEX,HEA 200,1,per m,\n", "Row 2: unknown family 'HEX'"},
        {"open quote", header + "material,\"Metal\n", "never closed"},
    };
    for (const auto& c : cases) {
        try {
            ReadPriceCsv(c.text);
            ADD_FAILURE() << "took " << c.name;
        } catch (const PriceCsvError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST_F(PriceFile, ACsvFileIsReadOnlyWhenItIsAPlainFile)
{
    const std::string fifo = Path("fifo.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A missing CSV file is refused, unlike a missing price file, which reads as an empty list.
    for (const std::string& path : {fifo, Path("none.csv")}) {
        try {
            LoadPriceCsv(path);
            ADD_FAILURE() << "read " << path;
        } catch (const PriceCsvError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + path + "\""), std::string::npos) << e.what();
        }
    }
    const std::string csv = Path("prices.csv");
    // A painting line needs no material or size columns, so reading gets past this short header
    // and fails at the amount in row 2.
    test_support::WriteBytes(csv, "kind,price,basis\npainting,x,per m2\n");
    try {
        LoadPriceCsv(csv);
        ADD_FAILURE() << "took a bad amount";
    } catch (const PriceCsvError& e) {
        EXPECT_NE(std::string(e.what()).find("\"" + csv + "\": Row 2: 'x' is not an amount"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace quillet
