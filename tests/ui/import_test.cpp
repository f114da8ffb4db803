// Importing item lists in the window, and the same lists weighed on the command line without a display.
#include "tests/ui/UiFixture.h"

#include "common/Csv.h"

#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/stat.h>

namespace quillet::ui::testing {
namespace {

// Drives the import through the real menu action. The fixture's answer fields stand in for the
// user and have to be set before the action is triggered, since each test reads the outcome as
// soon as the helper returns.
class ImportTest : public UiTest {
public:
    // Gives a test an item booked before the import, so that it can check that a refused list
    // leaves the total and the Undo of earlier work alone.
    void BookCube()
    {
        ChooseShape("Cube");
        Type("EditA1", QStringLiteral("100"));
        Click("btnAddObject");
    }

    // Imports a file as the user does; the one message at the end is answered OK.
    void Import(const QString& path, std::function<bool(int, int)> progress = {})
    {
        openAnswer = path;
        progressAnswer = std::move(progress);
        // Leaves only this import's messages in the list, which is why the tests can expect a size
        // of one and read asked[0] even after several imports.
        asked.clear();
        answers = {PromptButton::Ok};
        Action("ImportItems1")->trigger();
        // A cancelled import shows no message and leaves the OK unused; dropping it keeps it from
        // answering some later prompt.
        answers.clear();
    }

    QByteArray SavedReport()
    {
        saveAnswer = folder.filePath(QStringLiteral("saved-report.txt"));
        // Two reports in one test share this path. Without the removal, a save that wrote nothing
        // would hand back the earlier report and could pass.
        QFile::remove(saveAnswer);
        Click("btnSave");
        return ReadFile(saveAnswer);
    }

    // Each call replaces the previous list.csv. The file is closed, and so flushed, when the
    // function returns, before the caller can import it.
    QString WriteList(const QByteArray& text)
    {
        const QString path = folder.filePath(QStringLiteral("list.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
};

TEST_F(ImportTest, FixtureListImportsToTheGoldenReport)
{
    Import(DataFile("items_import.csv"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("5 items added.\r\nUndo takes back the last of them only."));
    EXPECT_EQ(form->Totals.ItemCount(), 5u);
    EXPECT_EQ(Lines("MassListBox").size(), 7);
    EXPECT_TRUE(test_support::MatchesGolden(SavedReport().toStdString(), "report_import.txt"));

    // Undo takes back the tank only.
    Click("btnUndo");
    EXPECT_EQ(form->Totals.ItemCount(), 4u);
    EXPECT_FALSE(Find<QWidget>("btnUndo")->isEnabled());
    EXPECT_FALSE(SavedReport().contains("TANK"));
}

TEST_F(ImportTest, OneBadRowCommitsNothingAndNamesTheRow)
{
    BookCube();
    // Compared exactly further down, so booking rows and subtracting them again would fail if it
    // left even a rounding error.
    const double total = form->Totals.TotalMass();
    QByteArray text = ReadFile(DataFile("items_import.csv"));
    // The replacement has capital letters O in place of the zeros. The header counts as row 1 in
    // the row numbers of the messages.
    text.replace("Length=2000", "Length=2OOO");
    Import(WriteList(text));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Import Items"));
    EXPECT_EQ(asked[0].icon, PromptIcon::Error);
    EXPECT_EQ(asked[0].text, QStringLiteral("Row 5: 'Length' is not a valid number ('2OOO')\r\nNo item was added."));
    EXPECT_EQ(form->Totals.ItemCount(), 1u);
    EXPECT_EQ(form->Totals.TotalMass(), total);
    EXPECT_TRUE(Find<QWidget>("btnUndo")->isEnabled()) << "the cube's Undo stays";

    // Rows that each compute but overflow the displays or the totals once booked: nothing is booked, where the
    // rows before the overflow used to stay booked behind a message.
    Import(WriteList("shape,dimensions,unit,density_kg_m3\r\nCube,A=10,meter,1\r\nCube,A=5e102,meter,1\r\n"
                     "Cube,A=5e102,meter,1\r\n"));
    ASSERT_EQ(asked.size(), 1u);
    // The row number is left open. Each large cube is 1.25e308 cubic metres, still below the
    // largest double of about 1.8e308, while two of them together make 2.5e308.
    EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("Row "))) << asked[0].text.toStdString();
    EXPECT_TRUE(asked[0].text.endsWith(QStringLiteral(": Floating point overflow.\r\nNo item was added.")))
        << asked[0].text.toStdString();
    EXPECT_EQ(form->Totals.ItemCount(), 1u);
    EXPECT_EQ(form->Totals.TotalMass(), total);

    // A FIFO is refused at once; opening it for reading used to wait for a writer for ever.
    const QString fifo = folder.filePath(QStringLiteral("fifo.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Import(fifo);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text,
              QStringLiteral("Cannot read the file \"%1\": it is not a regular file.\r\nNo item was added.").arg(fifo));
    EXPECT_EQ(form->Totals.ItemCount(), 1u);
}

TEST_F(ImportTest, CancelCommitsNothing)
{
    QByteArray text = "shape,dimensions,unit,density_kg_m3\r\n";
    for (int i = 0; i < 1000; ++i)
        text += "Cube,A=10,millimeter,7850\r\n";
    int calls = 0;
    // The progress counts bytes: the rows of a list are not known before it is read.
    Import(WriteList(text), [&](int, int total) {
        EXPECT_EQ(total, text.size());
        // The first call returns true and lets the import go on, the second returns false and
        // cancels it. A count of exactly 2 afterwards shows that nothing is reported once the user
        // has cancelled.
        return ++calls < 2;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(form->Totals.ItemCount(), 0u);
    EXPECT_FALSE(Find<QWidget>("btnSave")->isEnabled());
}

TEST_F(ImportTest, HostileFilesAreRefusedWithAMessage)
{
    // The NUL case passes its length because a QByteArray made from the bare literal would end at
    // the NUL: 18 bytes of header line, 7 of "Cube,A=" and the NUL make 26. In the formula case
    // the text is looked up as an ordinary material name.
    const struct {
        const char* name;
        QByteArray text;
        const char* message;
    } cases[] = {
        {"NUL byte", QByteArray("shape,dimensions\r\nCube,A=\0\r\n", 26), "Row 2: the file holds a NUL byte"},
        {"unbalanced quote", "shape,dimensions\r\n\"Cube,A=1\r\n", "Row 2: a quote is never closed"},
        {"10,000 columns", "shape" + QByteArray(10000, ','), "Row 1: more than 64 columns"},
        {"formula", "shape,dimensions,unit,material\r\nCube,A=1,meter,=1+1\r\n", "Row 2: unknown material '=1+1'"},
    };
    for (const auto& c : cases) {
        Import(WriteList(c.text));
        ASSERT_EQ(asked.size(), 1u) << c.name;
        // A refused name is followed by the nearest valid ones.
        EXPECT_TRUE(asked[0].text.startsWith(QString::fromUtf8(c.message))) << asked[0].text.toStdString();
        EXPECT_TRUE(asked[0].text.endsWith(QStringLiteral("\r\nNo item was added."))) << c.name;
    }

    // A gigabyte and a byte (a sparse file) is refused before a byte of it is read.
    const QString huge = folder.filePath(QStringLiteral("huge.csv"));
    {
        // The inner scope closes the file before it is imported.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize((qint64{1} << 30) + 1));
    }
    Import(huge);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("The file is larger than 1 GB.\r\nNo item was added."));
    EXPECT_EQ(form->Totals.ItemCount(), 0u);
}

TEST_F(ImportTest, ALongListRunsUnderTheRealProgressDialog)
{
    QByteArray text = "shape,dimensions,unit,density_kg_m3\r\n";
    for (int i = 0; i < 1000; ++i)
        text += "Cube,A=10,millimeter,7850\r\n";
    Import(WriteList(text));
    EXPECT_EQ(form->Totals.ItemCount(), 1000u);
    // A 10 mm cube is 1000 cubic millimetres, or 1e-6 cubic metres, and weighs 0.00785 kg. The
    // comparison is exact, so the order of the operations and the float density matter here.
    EXPECT_EQ(form->Totals.ItemMasses()[999], 1000 / 1e9 * static_cast<double>(7850.0f));
    // A thousand additions gather rounding errors, hence a tolerance where the single item above
    // needs none.
    EXPECT_NEAR(form->Totals.TotalMass(), 7.85, 1e-9);
}

// The open dialog starts in the folder of the list or report the user last read or wrote, and always in a folder
// that exists: given a missing one, the dialog would type its last part in as the name of a file to open.
TEST_F(ImportTest, OpenDialogStartsInTheFolderOfTheLastListOrReport)
{
    const auto startsIn = [this] {
        openAnswer.clear();
        openRequests.clear();
        Action("ImportItems1")->trigger();
        return openRequests.empty() ? QStringLiteral("(no dialog)") : openRequests.back().proposedPath;
    };
    const QDir top(folder.path());
    for (const char* sub : {"home", "config", "lists", "reports", "gone"})
        ASSERT_TRUE(top.mkdir(QLatin1String(sub)));

    {
        // Nothing read or written yet, and no documents folder.
        const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(top.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(top.filePath(QStringLiteral("config"))));
        EXPECT_EQ(startsIn(), top.filePath(QStringLiteral("home")));
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    }

    BookCube();
    saveAnswer = top.filePath(QStringLiteral("lists/items.csv"));
    Action("ExportItems1")->trigger();
    EXPECT_EQ(startsIn(), top.filePath(QStringLiteral("lists")));
    saveAnswer = top.filePath(QStringLiteral("reports/report.txt"));
    Click("btnSave");
    EXPECT_EQ(startsIn(), top.filePath(QStringLiteral("reports")));
    Import(WriteList(Golden("items_import.csv")));
    EXPECT_EQ(startsIn(), top.path());

    saveAnswer = top.filePath(QStringLiteral("gone/items.csv"));
    Action("ExportItems1")->trigger();
    ASSERT_TRUE(QDir(top.filePath(QStringLiteral("gone"))).removeRecursively());
    EXPECT_EQ(startsIn(), top.path());
}

TEST_F(ImportTest, ExportResetImportGivesTheSameTotalsAndBlocks)
{
    Import(DataFile("items_import.csv"));
    // Adds what the export must also carry: a decimal comma, a quantity, a subtracted item,
    // another length unit and an item without a material.
    ChooseShape("Cube");
    Type("EditA1", QStringLiteral("3,3"));
    Type("QuantityEdit", QStringLiteral("7"));
    Click("btnAddAperture");
    Choose("ComboBox11", QStringLiteral("inch"));
    Click("btnAddObject");
    Choose("MaterialType", 10);  // User defined, empty: no material selected
    Click("btnAddObject");
    const double mass = form->Totals.TotalMass();
    const double volume = form->Totals.TotalVolume();
    const QByteArray report = SavedReport();

    // Has to come after SavedReport(), which points saveAnswer at its own file.
    saveAnswer = folder.filePath(QStringLiteral("round.csv"));
    Action("ExportItems1")->trigger();
    Click("SpeedButton1");  // Reset
    Import(folder.filePath(QStringLiteral("round.csv")));
    // Exact equality: the exported numbers must read back without losing a digit that matters to
    // the totals.
    EXPECT_EQ(form->Totals.TotalMass(), mass);
    EXPECT_EQ(form->Totals.TotalVolume(), volume);
    EXPECT_EQ(SavedReport(), report);
}

// A list from a comma-decimal spreadsheet comes back from Export as it came: semicolons between the fields, decimal
// commas, and the same items when it is read again.
TEST_F(ImportTest, ExportWritesTheLastListsSeparators)
{
    Import(WriteList("sign;shape;dimensions;unit;quantity;density_kg_m3\r\n"
                     "+;Cube;A=2,5;mm;2;7850,5\r\n"
                     "-;Bar_Round;\"Diameter=1,5; Length=100\";mm;1;7850\r\n"));
    ASSERT_EQ(form->Totals.ItemCount(), 2u);
    const double mass = form->Totals.TotalMass();
    saveAnswer = folder.filePath(QStringLiteral("back.csv"));
    Action("ExportItems1")->trigger();
    const QByteArray exported = ReadFile(saveAnswer);
    const std::vector<std::vector<std::string>> rows = ParseCsv(exported.toStdString(), ';');
    ASSERT_EQ(rows.size(), 4u) << exported.toStdString();
    const auto cell = [&rows](std::size_t row, std::string_view name) {
        return rows[row][static_cast<std::size_t>(std::find(rows[0].begin(), rows[0].end(), name) - rows[0].begin())];
    };
    EXPECT_EQ(cell(1, "density_kg_m3"), "7850,5");
    EXPECT_EQ(cell(2, "mass_kg").front(), '-');
    EXPECT_EQ(cell(1, "mass_kg").find('.'), std::string::npos) << cell(1, "mass_kg");
    Click("SpeedButton1");  // Reset
    Import(saveAnswer);
    EXPECT_EQ(form->Totals.TotalMass(), mass);
}

TEST_F(ImportTest, WeighOnTheCommandLineNeedsNoDisplay)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quillet");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const auto run = [&](const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(30000));
        return std::make_tuple(process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError());
    };

    const auto [status, out, err] = run({QStringLiteral("--weigh"), DataFile("items_import.csv")});
    EXPECT_EQ(status, 0) << err.toStdString();
    // The report as Save writes it, with the line ends of a terminal or pipe.
    EXPECT_TRUE(
        test_support::SameText(out.toStdString(), Golden("report_import.txt").replace("\r\n", "\n").toStdString()));

    const auto [stdinStatus, stdinOut, stdinErr] =
        run({QStringLiteral("--weigh"), QStringLiteral("-"), QStringLiteral("--mass-unit"), QStringLiteral("kilogram"),
             QStringLiteral("--volume-unit"), QStringLiteral("liter")},
            ReadFile(DataFile("items_import.csv")));
    EXPECT_EQ(stdinStatus, 0) << stdinErr.toStdString();
    EXPECT_TRUE(stdinOut.contains("WEIGHT TOTAL: 870.20264410859 (kilogram)\n")) << stdinOut.toStdString();
    EXPECT_TRUE(stdinOut.contains("Weight: 7850 (gram)") == false);

    QByteArray bad = ReadFile(DataFile("items_import.csv"));
    bad.replace("Tank_Round", "Tank_Square");
    const auto [badStatus, badOut, badErr] = run({QStringLiteral("--weigh"), QStringLiteral("-")}, bad);
    EXPECT_NE(badStatus, 0);
    EXPECT_TRUE(badOut.isEmpty());
    EXPECT_TRUE(badErr.startsWith("quillet: Row 7: unknown shape 'Tank_Square'; nearest: 'Bar_Square'"))
        << badErr.toStdString();

    const auto [helpStatus, help, helpErr] = run({QStringLiteral("--help")});
    EXPECT_EQ(helpStatus, 0);
    EXPECT_TRUE(help.contains("--weigh <FILE>")) << help.toStdString();
}

}  // namespace
}  // namespace quillet::ui::testing
