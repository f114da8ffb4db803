/*
 * Checks the text report from the content of its lines to the bytes of the saved file. An
 * accumulator's totals in kilograms and cubic metres are divided into display units, put with the
 * item lines and a seven-line footer, joined with CRLF and saved. Golden files pin a whole session
 * and one item block; case tables pin the footer's numbers and the dimension lines. The save tests
 * run in a temporary folder and compare the target's bytes as well as the folder's entries, since
 * a save writes aside first and then renames. A save that fails must throw a Fault and leave the
 * old file as it was.
 */
#include "items/Report.h"
#include "tests/TestFiles.h"
#include "tests/core/ChildProcess.h"

#include "common/Fault.h"
#include "items/Item.h"
#include "totals/Accumulator.h"
#include "totals/Booking.h"
#include "units/UnitTables.h"

#include "tests/TestText.h"
#include "tests/core/PanelTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quillet {
namespace {

namespace fs = std::filesystem;

constexpr double kGram = 0.001;                   // kg per gram
constexpr double kKilogram = 1;                   // kg per kilogram
constexpr double kCubicMillimetre = 0.000000001;  // m3 per cubic millimetre
// Density in kg/m3: the 0.001 m3 of a 100 mm cube weighs 7.85 kg, or 7850 gram.
constexpr float kSteel = 7850.0f;

using test_support::ReadBytes;
using test_support::WriteBytes;

// The factors say how many kg or m3 make one unit, hence the divisions: 5.8875 kg / 0.001 gives
// 5887.5 gram. The item lines are passed on as the accumulator holds them, without conversion, so
// other units given here change the footer alone.
std::vector<std::string> ReportOf(const Accumulator& a, double massFactor, std::string_view massUnit,
                                  double volumeFactor, std::string_view volumeUnit)
{
    const double totalMassInUnit = a.TotalMass() / massFactor;
    const double totalVolumeInUnit = a.TotalVolume() / volumeFactor;
    return BuildReport(a.ReportLines(), totalMassInUnit, massUnit, totalVolumeInUnit, volumeUnit);
}

// A steel cube of 100 mm added, two cubes of 50 mm taken away, with the start-up units gram and cubic millimeter,
// booked as ADD and SUBTRACT book them.
Accumulator AddSubtractSession()
{
    // The totals expected further down follow from the two bookings: 0.001 m3 less 2 x 0.000125 m3
    // leaves 0.00075 m3, which at 7850 kg/m3 is 5.8875 kg.
    Accumulator a;
    const DisplayUnits units{"gram", kGram, "cubic millimeter", kCubicMillimetre};
    // The quantity is positive in both calls; the direction goes in through the sign. The side
    // stays text because the dimensions are entered as text and turned into numbers by the
    // computation.
    const auto book = [&](char sign, const char* side, int32_t quantity) {
        ItemInputs inputs;
        inputs.sign = sign;
        inputs.material = "Steel";
        inputs.shape = "Cube";
        inputs.dimensions = {{"A", side}};
        inputs.quantity = quantity;
        const ComputedItem item = ComputeItem(inputs);
        BookItem(
            a, inputs, item,
            [] {
                return ItemMaterial{kSteel, "7850", 0};
            },
            units);
    };
    // The order of the calls is part of the expected result: the golden file pins the whole
    // report, so swapping the bookings would swap their blocks.
    book('+', "100", 1);
    book('-', "50", 2);
    return a;
}

// A folder of its own per test. Entries() must show nothing but the expected files: a failed save must not leave its
// temporary file behind.
class ReportFile : public testing::Test {
protected:
    std::vector<std::string> Entries() const { return folder_.Entries(); }

    test_support::TempFolder folder_;
    // Must stay declared after folder_: members are initialised in declaration order, and this
    // initialiser calls folder_.Path().
    const fs::path& dir_ = folder_.Path();
};

// The golden file pins wording and line ends, the saved bytes show that writing alters nothing. A
// failure of the second comparison alone therefore points at the saving and not at the text.
TEST_F(ReportFile, AddSubtractSessionMatchesGoldenFileByteForByte)
{
    const std::vector<std::string> report =
        ReportOf(AddSubtractSession(), kGram, "gram", kCubicMillimetre, "cubic millimeter");
    EXPECT_TRUE(test_support::MatchesGolden(ReportFileText(report), "report_add_subtract.txt"));

    const fs::path saved = dir_ / "report.txt";
    SaveReportFile(saved.string(), report);
    EXPECT_TRUE(test_support::SameText(ReadBytes(saved), ReportFileText(report)));
    EXPECT_EQ(Entries(), std::vector<std::string>{"report.txt"});
}

// An item's lines are finished text once it is booked, so a unit selected later cannot reach them.
// The same session is reported in gram and in kilogram to show it.
TEST(Report, OnlyTheFooterFollowsTheUnitSelectedNow)
{
    const Accumulator a = AddSubtractSession();
    const std::vector<std::string> inGram = ReportOf(a, kGram, "gram", kCubicMillimetre, "cubic millimeter");
    const std::vector<std::string> inKilogram =
        ReportOf(a, kKilogram, "kilogram", kCubicMillimetre, "cubic millimeter");

    // The sizes are asserted first because std::equal below reads one element of inKilogram per
    // item line and does no end check of its own on that range.
    ASSERT_EQ(inGram.size(), a.ReportLines().size() + 7);
    ASSERT_EQ(inKilogram.size(), inGram.size());
    // The footer starts right behind the item lines. Its weight total is four lines further on,
    // after a rule, an empty line, RESULTS and a second rule.
    const std::size_t footer = a.ReportLines().size();
    EXPECT_TRUE(std::equal(a.ReportLines().begin(), a.ReportLines().end(), inKilogram.begin()));
    EXPECT_EQ(inKilogram[footer + 4], "WEIGHT TOTAL: 5.8875 (kilogram)");
    EXPECT_EQ(inGram[footer + 4], "WEIGHT TOTAL: 5887.5 (gram)");
}

TEST(Report, UndoOfTheOnlyItemLeavesTheFooterAlone)
{
    Accumulator a;
    // The commit and the line appended after it belong to one item, and Undo must take back both.
    // If it reset the totals alone, "CUBE:" would stand before the first rule of the expected
    // text.
    a.CommitItem(0.001, Sign::Add, [] { return kSteel; });
    a.AppendReportLine("CUBE:");
    a.Undo();

    EXPECT_EQ(ReportFileText(ReportOf(a, kGram, "gram", kCubicMillimetre, "cubic millimeter")),
              "----------\r\n"
              "\r\n"
              "RESULTS\r\n"
              "----------\r\n"
              "WEIGHT TOTAL: 0 (gram)\r\n"
              "VOLUME TOTAL: 0 (cubic millimeter)\r\n"
              "\r\n");
}

// One pair of totals and the two footer lines they must give. The numbers are already in the named
// units: BuildReport prints them without converting, so 7850 with "gram" reads 7850 (gram).
struct FooterCase {
    const char* name;
    double mass;
    const char* massUnit;
    double volume;
    const char* volumeUnit;
    const char* weightLine;
    const char* volumeLine;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FooterCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const FooterCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportFooter : public testing::TestWithParam<FooterCase> {};

TEST_P(ReportFooter, TotalsInGeneralFormat)
{
    const FooterCase& c = GetParam();
    const std::vector<std::string> report = BuildReport({}, c.mass, c.massUnit, c.volume, c.volumeUnit);
    // Asserted and not merely expected, since the indexing below would run past the end of a
    // shorter report.
    ASSERT_EQ(report.size(), 7u);
    EXPECT_EQ(report[0], "----------");
    EXPECT_EQ(report[1], "");
    EXPECT_EQ(report[2], "RESULTS");
    EXPECT_EQ(report[3], "----------");
    EXPECT_EQ(report[4], c.weightLine);
    EXPECT_EQ(report[5], c.volumeLine);
    EXPECT_EQ(report[6], "");
}

// The cases walk through the number format: at most 15 significant digits, plain digits for
// 1000000, and an exponent without plus sign or padding zeros for 1E18 and 1E-5. For the pound
// case, 1 / 0.45359237 is 2.2046226218487757, which rounds to 2.20462262184878.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportFooter,
    testing::Values(FooterCase{"SteelCube", 7850, "gram", 1000000, "cubic millimeter", "WEIGHT TOTAL: 7850 (gram)",
                               "VOLUME TOTAL: 1000000 (cubic millimeter)"},
                    FooterCase{"Huge", 1e18, "milligram", 1e18, "cubic millimeter", "WEIGHT TOTAL: 1E18 (milligram)",
                               "VOLUME TOTAL: 1E18 (cubic millimeter)"},
                    FooterCase{"Tiny", 0.00001, "ton [metric]", 0.00001, "cubic meter",
                               "WEIGHT TOTAL: 1E-5 (ton [metric])", "VOLUME TOTAL: 1E-5 (cubic meter)"},
                    FooterCase{"Negative", -7850, "gram", -1000000, "cubic millimeter", "WEIGHT TOTAL: -7850 (gram)",
                               "VOLUME TOTAL: -1000000 (cubic millimeter)"},
                    FooterCase{"FifteenDigits", 1 / 0.45359237, "pound", 0.5, "liter",
                               "WEIGHT TOTAL: 2.20462262184878 (pound)", "VOLUME TOTAL: 0.5 (liter)"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Dimension lines of an item's block --------------------------------------------------------------------------

using F = Field;

using test_support::ShapeNamed;
using test_support::Texts;
using test_support::TextsOf;

// The id is kept apart from the shape because several cases use Cube, and the names of
// parameterised tests must be unique. The shape is looked up by its catalogue name.
struct LinesCase {
    std::string_view id;
    std::string_view shape;
    Texts texts;
    std::string_view unit;
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* os)
{
    *os << c.id;
}

class DimensionLineCase : public testing::TestWithParam<LinesCase> {};

// The entered text goes into the line neither parsed nor trimmed: "12,5" keeps its comma and " 7 "
// its blanks.
TEST_P(DimensionLineCase, WritesTheLines)
{
    const LinesCase& c = GetParam();
    EXPECT_EQ(DimensionLines(ShapeNamed(c.shape), TextsOf(c.texts), c.unit), c.lines);
}

// A line is the row's prefix, the text and the unit in parentheses: "A = ", "10" and "millimeter"
// give "A = 10 (millimeter)". Text for a field the shape does not show is ignored, like the 99
// entered as the length of Plate_Round.
INSTANTIATE_TEST_SUITE_P(
    Report, DimensionLineCase,
    testing::Values(LinesCase{"CubeAsInTheExample", "Cube", {{F::A1, "10"}}, "millimeter", {"A = 10 (millimeter)"}},
                    LinesCase{"TextAsTyped", "Cube", {{F::A1, "12,5"}}, "inch", {"A = 12,5 (inch)"}},
                    LinesCase{"BlanksKept", "Cube", {{F::A1, " 7 "}}, "yard", {"A =  7  (yard)"}},
                    LinesCase{"SphericalWedgeAngle",
                              "Spherical Wedge",
                              {{F::A1, "45"}, {F::B1, "2"}},
                              "millimeter",
                              {"Angle(a)= 45 (degress)", "Radius(r)= 2 (millimeter)"}},
                    // Only the wedge's angle leaves the unit out; the arch's angle carries it.
                    LinesCase{"ArchAngleCarriesUnit",
                              "Arch",
                              {{F::A1, "3"}, {F::B1, "1"}, {F::C1, "90"}, {F::D1, "2"}},
                              "centimeter",
                              {"Radius R1 = 3 (centimeter)", "Radius R2 = 1 (centimeter)",
                               "Angle A,degrees = 90 (centimeter)", "Length(L)= 2 (centimeter)"}},
                    // Panel order, although the length is read first.
                    LinesCase{"BarInPanelOrder",
                              "Bar_Rectangular",
                              {{F::P1, "20"}, {F::P2, "5"}, {F::PL, "100"}},
                              "meter",
                              {"Width = 20 (meter)", "Thickness = 5 (meter)", "Length = 100 (meter)"}},
                    LinesCase{"PlateWithoutLength",
                              "Plate_Round",
                              {{F::P1, "10"}, {F::P2, "2"}, {F::PL, "99"}},
                              "foot",
                              {"Diameter = 10 (foot)", "Thickness = 2 (foot)"}},
                    LinesCase{"ElbowPrefixes",
                              "90° Elbow",
                              {{F::A1, "100"}, {F::B1, "20"}, {F::C1, "2"}},
                              "foot",
                              {"Radius (R)= 100 (foot)", "Diameter(d)= 20 (foot)", "Thickness(t)= 2 (foot)"}},
                    LinesCase{"FreeSizeBeam",
                              "U-Channel",
                              {{F::P1, "100"}, {F::P2, "50"}, {F::P3, "5"}, {F::P4, "8"}, {F::PL, "6"}},
                              "meter",
                              {"Height = 100 (meter)", "Width = 50 (meter)", "Ht = 5 (meter)", "Wt = 8 (meter)",
                               "Length = 6 (meter)"}},
                    LinesCase{"TrapezoidalTank",
                              "Tank_Trapezoidal",
                              {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "2"}, {F::D1, "10"}, {F::L1, "1"}},
                              "meter",
                              {"a= 2 (meter)", "b= 4 (meter)", "Height(H)= 2 (meter)", "Length(L)= 10 (meter)",
                               "Level(h)= 1 (meter)"}}),
    [](const auto& info) { return std::string(info.param.id); });

// The one place the tests state what an item's block looks like (the golden file item_block.txt, a line each);
// every other test takes its block from the code.
TEST(Report, AnItemBlockIsMaterialShapeQuantityWeightAndVolume)
{
    const std::vector<std::string> shapeLines = {"CUBE:", "A = 100 (millimeter)"};
    // The figures fit together: three 100 mm cubes are 0.003 m3, which at 7850 kg/m3 weigh 23550
    // gram, and 7850 kg/m3 is about 490.059 lb/ft3.
    ItemBlockParts parts;
    parts.materialName = "Steel, carbon";
    parts.densityLabel = "490.059";
    parts.densityUnit = 2;  // lb/ft3
    parts.shapeLines = shapeLines;
    parts.quantityText = "3";
    parts.massInUnit = 23550;
    parts.massUnit = "gram";
    parts.volumeInUnit = 0.003;
    parts.volumeUnit = "cubic meter";
    // Holds parts by reference, so the call after densityUnit is changed builds a new block from
    // the changed value.
    const auto block = [&parts] {
        return test_support::JoinedLines([&](const auto& line) { ItemBlock(parts, line); });
    };
    std::string text;
    for (const std::string& line : block())
        text += line + "\n";
    EXPECT_TRUE(test_support::MatchesGolden(text, "item_block.txt"));
    // No material selected: no material line.
    parts.densityUnit = -1;
    EXPECT_EQ(block().front(), shapeLines.front());
}

// The line end closes a line and does not just separate two: the last line has one as well, an
// empty line is a bare CRLF, and no lines at all give an empty text.
TEST(Report, FileTextEndsEveryLineWithCarriageReturnLineFeed)
{
    EXPECT_EQ(ReportFileText({}), "");
    EXPECT_EQ(ReportFileText({"+", "", "x"}), "+\r\n\r\nx\r\n");
}

// The old 4096 bytes are far longer than the new report, so overwriting without truncation would
// leave x characters behind. Mode 0640 must survive too: a new file renamed into place has its own
// mode unless the save carries the old one over.
TEST_F(ReportFile, SavingOverAnExistingFileReplacesAllOfIt)
{
    const fs::path target = dir_ / "report.txt";
    WriteBytes(target, std::string(4096, 'x'));
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);

    const std::vector<std::string> report = BuildReport({"+", "CUBE:"}, 1, "gram", 2, "liter");
    SaveReportFile(target.string(), report);

    EXPECT_EQ(ReadBytes(target), ReportFileText(report));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), std::vector<std::string>{"report.txt"});
}

// Paths that cannot be written, for root as well.
struct BadPathCase {
    const char* name;
    const char* relative;
    // The errno value whose strerror text must appear in the fault's message.
    int error;
};

void PrintTo(const BadPathCase& c, std::ostream* os)
{
    *os << c.name;
}

// ReportFile already derives from testing::Test, so the parameter is mixed in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ReportFileBadPath : public ReportFile, public testing::WithParamInterface<BadPathCase> {};

TEST_P(ReportFileBadPath, ThrowsFileWriteNamingTheFileAndTheReason)
{
    // The case table relies on these two entries: "plain/report.txt" meets a file where a folder
    // is needed, and "folder" is itself the target. Nothing creates "missing".
    WriteBytes(dir_ / "plain", "not a folder");
    fs::create_directory(dir_ / "folder");
    const std::string path = (dir_ / GetParam().relative).string();
    try {
        SaveReportFile(path, BuildReport({}, 0, "gram", 0, "liter"));
        // Reached when the save returns normally. An exception of another type passes the handler
        // below and is reported by GoogleTest as a failure.
        FAIL() << "no fault for " << path;
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::FileWrite);
        const std::string message = fault.what();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(std::strerror(GetParam().error)), std::string::npos) << message;
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "plain"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFileBadPath,
                         testing::Values(BadPathCase{"MissingFolder", "missing/report.txt", ENOENT},
                                         BadPathCase{"ParentIsAFile", "plain/report.txt", ENOTDIR},
                                         // Fails only at the rename, after the text was written aside.
                                         BadPathCase{"TargetIsAFolder", "folder", EISDIR}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFile, FailedSaveLeavesAnExistingFileByteIdentical)
{
    // No file may grow, whoever runs the test: the write fails after the temporary file was created.
    const fs::path target = dir_ / "report.txt";
    const std::string old = "old report\r\n";
    WriteBytes(target, old);

    {
        // The limit belongs to this object, and the block ends its life before the results are
        // checked.
        test_support::FileSizeLimit noRoom(0);
        EXPECT_THROW(SaveReportFile(target.string(), BuildReport({"+"}, 1, "gram", 1, "liter")), Fault);
    }
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"report.txt"});
}

// Renaming needs write permission on the folder and not on the file being replaced, so a rename
// alone would replace a file of mode 0444. The save must refuse such a target with a fault that
// names it.
TEST_F(ReportFile, ReadOnlyExistingFileIsNotReplaced)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: write permission bits are not enforced, so the file is writable";
    const fs::path target = dir_ / "report.txt";
    const std::string old = "old report\r\n";
    WriteBytes(target, old);
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);

    try {
        SaveReportFile(target.string(), BuildReport({"+"}, 1, "gram", 1, "liter"));
        FAIL() << "a read-only file was replaced";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::FileWrite);
        EXPECT_NE(std::string(fault.what()).find(target.string()), std::string::npos) << fault.what();
    }
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"report.txt"});
}

}  // namespace
}  // namespace quillet
