// Results leaving the window: the report on the clipboard, the item list as CSV, numbers out of the result lists,
// the lists' tool tips, where the save dialogs start and the PDF route of Print.
#include "tests/ui/UiFixture.h"

#include "common/Csv.h"
#include "lists/ItemsCsv.h"

#include <QClipboard>
#include <QListView>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <charconv>
#include <iostream>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::ui::testing {
namespace {

constexpr int kUserCategory = 10;

// Adds to the window fixture a longer booking session with awkward input, a one-cube booking for
// tests that need just something to save, and the folder where save dialogs start.
class ResultsOutTest : public UiTest {
public:
    void AddUserMaterial(const QString& name, const QString& density)
    {
        // Has to be in place before the click, which opens the dialog and runs this function in
        // place of a user. The result is set to 0 first, so that what is returned comes from the
        // button and not from an earlier showing.
        dialogAnswer = [&](QDialog* dialog) {
            dialog->setResult(0);
            dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(name);
            dialog->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(density);
            dialog->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
            return dialog->result();
        };
        Click("btAdd");
        // The function holds references to this method's parameters, so it must not outlive the
        // call.
        dialogAnswer = nullptr;
    }

    // ADD, SUBTRACT and its Undo, a length-unit switch, a standard-size beam, a material whose name needs quoting,
    // and the mass unit switched to kilogram at the end.
    void BookSession()
    {
        // The quotes and the comma inside the name are what a CSV reader would trip over if the
        // field were written bare.
        AddUserMaterial(QStringLiteral("Alloy \"A\", cast"), QStringLiteral("2712.5"));
        ChooseShape("Cube");  // Cube, keeps the category
        Type("EditA1", QStringLiteral("100"));
        Click("btnAddObject");
        ChooseShape("Bar_Round");  // Bar_Round, back to the first category
        Type("EditP2", QStringLiteral("10"));
        Type("EditPL", QStringLiteral("1000"));
        Type("QuantityEdit", QStringLiteral("2"));
        Click("btnAddAperture");
        // Takes back the first bars, so that three items remain at the end: cube, bars, beam, with
        // the signs +, - and +. The tests below count on three.
        Click("btnUndo");
        Choose("ComboBox11", QStringLiteral("centimeter"));
        Type("EditPL", QStringLiteral("150"));
        // A decimal comma is typed on purpose. The quantity is still 2 from the booking that was
        // undone.
        Type("EditP2", QStringLiteral("2,5"));
        Click("btnAddAperture");
        ChooseShape("I-Beam");  // I-Beam, first family and size
        // The unit is still centimeter, so this length is booked as 6000 cm, as the tool tip test
        // expects.
        Type("EditLL", QStringLiteral("6000"));
        Click("btnAddObject");
        // Comes after the last booking, so it changes the unit of the totals while the items were
        // booked in the earlier one.
        Choose("CommonUnitMass", QStringLiteral("kilogram"));
    }

    void BookCube()
    {
        ChooseShape("Cube");
        Type("EditA1", QStringLiteral("100"));
        Click("btnAddObject");
    }

    QString Documents() const { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
};

TEST_F(ResultsOutTest, CopyReportPutsTheSavedBytesOnTheClipboard)
{
    // With nothing booked there is nothing to copy or export; the same two checks are repeated
    // after the reset at the end.
    EXPECT_FALSE(Action("CopyReport1")->isEnabled());
    EXPECT_FALSE(Action("ExportItems1")->isEnabled());
    BookSession();
    EXPECT_TRUE(Action("CopyReport1")->isEnabled());
    EXPECT_TRUE(Action("ExportItems1")->isEnabled());
    Action("CopyReport1")->trigger();
    EXPECT_EQ(Find<QListWidget>("ListBox")->count(), 0) << "the report buffer is emptied";
    saveAnswer = folder.filePath(QStringLiteral("report.txt"));
    Click("btnSave");
    const QByteArray saved = ReadFile(saveAnswer);
    ASSERT_FALSE(saved.isEmpty());
    // Compared as bytes, so the clipboard text must keep the CR LF line ends of the file too.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), saved);

    Click("SpeedButton1");  // Reset
    EXPECT_FALSE(Action("CopyReport1")->isEnabled());
    EXPECT_FALSE(Action("ExportItems1")->isEnabled());
}

TEST_F(ResultsOutTest, ExportMatchesTheGoldenFileAndReadsBackToTheSameNumbers)
{
    BookSession();
    saveAnswer = folder.filePath(QStringLiteral("items.csv"));
    Action("ExportItems1")->trigger();
    ASSERT_EQ(saveRequests.size(), 1u);
    EXPECT_EQ(saveRequests[0].filter, QStringLiteral("CSV files (*.csv)"));
    EXPECT_EQ(saveRequests[0].defaultSuffix, QStringLiteral("csv"));
    const QByteArray bytes = ReadFile(saveAnswer);
    EXPECT_TRUE(test_support::MatchesGolden(bytes.toStdString(), "items_window_session.csv"));

    const auto rows = ParseCsv(bytes.toStdString());
    const Accumulator& totals = form->Totals;
    // One row for the header and one for the totals, besides the items: three items make five
    // rows.
    ASSERT_EQ(rows.size(), totals.ItemCount() + 2);
    // Reads a cell as a double whatever the locale. The end pointer must reach the end of the
    // text, so a cell such as "12 kg" fails instead of being read as 12.
    const auto number = [](const std::string& text) {
        double value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
        return value;
    };
    // Finds a column by its header, so the test does not depend on the column order. The name has
    // to be in the header, or the index lies past the last column.
    const auto column = [&rows](std::string_view name) {
        return static_cast<std::size_t>(std::find(rows[0].begin(), rows[0].end(), name) - rows[0].begin());
    };
    const std::size_t volume = column("volume_m3"), mass = column("mass_kg"), massInUnit = column("mass");
    // A row's results carry its sign, so that a column sums to the totals line.
    for (size_t i = 0; i < totals.ItemCount(); ++i) {
        // Row 0 is the header, so item i stands in row i + 1.
        EXPECT_EQ(rows[i + 1][1], std::string(1, totals.MassSigns()[i]));
        const double sign = totals.MassSigns()[i] == '-' ? -1 : 1;
        // The comparison is exact, with no tolerance: the file must hold enough digits for each
        // double to read back as the same value. The stored volumes carry no sign, so a subtracted
        // item is negated here.
        EXPECT_EQ(number(rows[i + 1][volume]), sign * totals.ItemVolumes()[i]) << "row " << i + 1;
        EXPECT_EQ(number(rows[i + 1][mass]), sign * totals.ItemMasses()[i]) << "row " << i + 1;
    }
    EXPECT_EQ(number(rows.back()[volume]), totals.TotalVolume());
    EXPECT_EQ(number(rows.back()[mass]), totals.TotalMass());
    // This column follows the mass unit selected in the window, while mass_kg stays in kilograms.
    EXPECT_EQ(number(rows.back()[massInUnit]), form->TotalMassInUnit);
    EXPECT_EQ(rows[1][3], "Alloy \"A\", cast");
}

TEST_F(ResultsOutTest, ExportAsksBeforeReplacingAndCancelWritesNothing)
{
    BookCube();
    // The dialog is cancelled, so the command ends before there is a file to ask about.
    saveAnswer.clear();
    Action("ExportItems1")->trigger();
    EXPECT_TRUE(asked.empty());

    WriteProgramFile(QStringLiteral("items.csv"), "old");
    saveAnswer = ProgramFilePath(QStringLiteral("items.csv"));
    answers = {PromptButton::No};
    Action("ExportItems1")->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Confirm"));
    EXPECT_EQ(ReadFile(saveAnswer), QByteArray("old"));
    answers = {PromptButton::Yes};
    Action("ExportItems1")->trigger();
    EXPECT_TRUE(ReadFile(saveAnswer).startsWith("index,sign,"));
}

// A link at the chosen name that leads where nothing is: the file it would create may lie outside the folder the
// user chose, so each command asks first, saying where; No writes nothing, Yes writes there and keeps the link.
TEST_F(ResultsOutTest, SaveAndExportAskBeforeWritingThroughALinkToNothing)
{
    BookCube();
    // What differs between the two commands: the name for the failure trace, the file to write and
    // the way to start it. Each has its own file, so the second command does not find the target
    // the first one made.
    const struct {
        const char* name;
        const char* file;
        std::function<void()> run;
    } commands[] = {
        {"Save", "report.txt", [this] { Click("btnSave"); }},
        {"Export", "items.csv", [this] { Action("ExportItems1")->trigger(); }},
    };
    // The folder must exist, so that only the file itself is missing and Yes can create it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("elsewhere")));
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        const QString link = folder.filePath(QLatin1String(command.file));
        const QString target = folder.filePath(QStringLiteral("elsewhere/") + QLatin1String(command.file));
        // The first argument is what the link points to, the second is the link itself; the link
        // can be made although its target does not exist.
        ASSERT_TRUE(QFile::link(target, link));
        saveAnswer = link;
        // No has to come first: Yes creates the target, and after that the link no longer leads to
        // nothing and this question would not fit.
        for (const PromptButton answer : {PromptButton::No, PromptButton::Yes}) {
            asked.clear();
            answers = {answer};
            command.run();
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].caption, QStringLiteral("Confirm"));
            EXPECT_EQ(asked[0].icon, PromptIcon::Question);
            EXPECT_EQ(asked[0].text, link + QStringLiteral(" is a link to ") + target +
                                         QStringLiteral(", which does not exist.\r\nDo you want to create ") + target +
                                         QStringLiteral("?"));
            // QFileInfo::exists looks at the target, whereas isSymLink looks at the link, so the
            // two checks together show that the file was created without the link being replaced.
            EXPECT_EQ(QFileInfo::exists(target), answer == PromptButton::Yes);
            EXPECT_TRUE(QFileInfo(link).isSymLink());
        }
    }
}

// Another user's link at the chosen name, and anything but a plain file there, are refused before any question, with
// a message that names the link or says what is there; nothing is written.
TEST_F(ResultsOutTest, SaveRefusesAnotherUsersLinkAndAnythingButAPlainFile)
{
    BookCube();
    WriteProgramFile(QStringLiteral("private.txt"), "own bytes");
    const QString link = ProgramFilePath(QStringLiteral("planted.txt"));
    ASSERT_TRUE(QFile::link(ProgramFilePath(QStringLiteral("private.txt")), link));
    const QString fifo = ProgramFilePath(QStringLiteral("pipe.txt"));
    // Opening a pipe for writing normally waits for a reader, so a save that did not refuse it
    // beforehand could hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // A chosen path and the words the refusal must contain besides that path.
    struct Case {
        QString path;
        QString says;
    };
    std::vector<Case> cases{{fifo, QStringLiteral("it is a named pipe (FIFO), not a plain file.")}};
    // Giving a file to another user takes root rights. lchown changes the owner of the link and
    // not of the file it points to, which stays the tester's own.
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
        cases.push_back({link, QStringLiteral("the link \"") + link + QStringLiteral("\" belongs to another user")});
    } else {
        // A printed note instead of GTEST_SKIP, which would end the test and lose the pipe case as
        // well.
        std::cout << "[ SKIPPED  ] another user's link: only root can give a link to another user\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        asked.clear();
        answers = {PromptButton::Ok};
        saveAnswer = c.path;
        Click("btnSave");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].caption, QStringLiteral("Quillet"));
        EXPECT_EQ(asked[0].icon, PromptIcon::Error);
        EXPECT_TRUE(asked[0].text.contains(c.path)) << asked[0].text.toStdString();
        EXPECT_TRUE(asked[0].text.contains(c.says)) << asked[0].text.toStdString();
    }
    // The link's target still has its bytes, so nothing was written through the link.
    EXPECT_EQ(ReadFile(ProgramFilePath(QStringLiteral("private.txt"))), QByteArray("own bytes"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    struct stat st {};
    // lstat looks at the entry without opening it; the pipe must still be a pipe and not have been
    // replaced by a plain file.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ResultsOutTest, SaveDialogsStartInTheLastFolderElseInDocuments)
{
    BookCube();
    // Both dialogs are cancelled, so no folder is remembered yet and the proposals start in
    // Documents.
    saveAnswer.clear();
    Click("btnSave");
    Action("ExportItems1")->trigger();
    ASSERT_EQ(saveRequests.size(), 2u);
    EXPECT_EQ(saveRequests[0].proposedPath, QDir(Documents()).filePath(QStringLiteral("report.txt")));
    EXPECT_EQ(saveRequests[1].proposedPath, QDir(Documents()).filePath(QStringLiteral("items.csv")));

    QDir(folder.path()).mkdir(QStringLiteral("out"));
    saveAnswer = folder.filePath(QStringLiteral("out/mine.txt"));
    Click("btnSave");
    saveAnswer = folder.filePath(QStringLiteral("csv.csv"));
    Action("ExportItems1")->trigger();
    saveAnswer.clear();
    Click("btnSave");
    Action("ExportItems1")->trigger();
    // Requests 0 and 1 were the first cancelled pair, 2 and 3 the saves, 4 and 5 the pair after
    // them. Each command remembers its own folder but proposes its usual name: after out/mine.txt
    // the report is offered as out/report.txt.
    EXPECT_EQ(saveRequests[4].proposedPath, folder.filePath(QStringLiteral("out/report.txt")));
    EXPECT_EQ(saveRequests[5].proposedPath, folder.filePath(QStringLiteral("items.csv")));
}

TEST_F(ResultsOutTest, CtrlCCopiesTheSelectedLinesAsNumbers)
{
    BookCube();
    Type("EditA1", QStringLiteral("10"));
    Click("btnAddAperture");
    for (const char* name : {"MassListBox", "VolumeListBox"}) {
        auto* view = Find<QListView>(name);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        // Two items, a line between, and the total make four rows.
        EXPECT_EQ(view->selectionModel()->selectedRows().size(), 4) << name;
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = Lines(name);
        // The copy leaves out row 2, the line between items and total, and cuts "Total: " off the
        // last one, so that only numbers are pasted.
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  lines[0] + u'\n' + lines[1] + u'\n' + lines[3].mid(QStringLiteral("Total: ").size()))
            << name;
    }
    // The loop ends with the volume list, so these are volumes: 100 cubed, less 10 cubed, leaves
    // 999000.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("+1000000.00000\n-1000.00000\n999000.00000"));

    auto* view = Find<QListView>("MassListBox");
    // Replaces the selection of all rows by row 1, the subtracted cube: 1000 cubic millimeters
    // weigh 7.85 g, shown with a minus.
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("-7.85000"));
}

TEST_F(ResultsOutTest, ListLinesNameTheirItem)
{
    BookSession();
    // The values appear as typed, decimal comma included, with the unit of the time of booking.
    // The beam's size is read from its box, which still shows it because the beam was the last
    // shape chosen.
    const QStringList expected = {
        QStringLiteral("CUBE: A = 100 mm, \u00D71"),
        QStringLiteral("BAR(Round): Diameter = 2,5, Length = 150 cm, \u00D72"),
        QStringLiteral("I-Beam: ") + Find<QComboBox>("ComboBox4")->currentText() +
            QStringLiteral(" mm, 6000 cm, \u00D71"),
    };
    for (const char* name : {"MassListBox", "VolumeListBox"}) {
        const QAbstractItemModel* model = Find<QAbstractItemView>(name)->model();
        // Three items, the line between and the total, which is therefore row 4.
        ASSERT_EQ(model->rowCount(), 5);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(model->data(model->index(row, 0), Qt::ToolTipRole).toString(), expected[row]) << name;
        EXPECT_TRUE(model->data(model->index(4, 0), Qt::ToolTipRole).isNull()) << "the total names no item";
    }
}

class PdfRouteTest : public ResultsOutTest {
public:
    void SetUp() override
    {
        // Runs before the check for the tool, so that a skipped test still has a complete fixture
        // to tear down.
        ResultsOutTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }

    // Prints with the given stand-in for the default printer; prompts are answered from the fixture's queue.
    void PrintWith(std::function<std::unique_ptr<QPrinter>()> printer)
    {
        printerAnswer = std::move(printer);
        Click("btnPrint");
    }

    // Takes the path as an argument because one test compares two PDF files.
    static QString PdfText(const QString& pdf)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(PdfRouteTest, NoPrinterOffersAPdfWithThePrintedPages)
{
    BookSession();
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    // The first run has a printer, which writes a PDF of its own to serve as the pattern for the
    // second run.
    PrintWith([&] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return printer;
    });
    ASSERT_TRUE(asked.empty());

    saveAnswer = folder.filePath(QStringLiteral("pages.pdf"));
    answers = {PromptButton::Yes};
    PrintWith([] { return std::unique_ptr<QPrinter>(); });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Print"));
    EXPECT_EQ(asked[0].text,
              QStringLiteral("There is no default printer.\r\nDo you want to save the pages as a PDF file?"));
    // One request in all, so printing to a real printer opened no save dialog.
    ASSERT_EQ(saveRequests.size(), 1u);
    EXPECT_EQ(saveRequests[0].filter, QStringLiteral("PDF files (*.pdf)"));
    EXPECT_EQ(saveRequests[0].proposedPath, QDir(Documents()).filePath(QStringLiteral("report.pdf")));
    EXPECT_TRUE(ReadFile(saveAnswer).startsWith("%PDF"));
    const QString text = PdfText(saveAnswer);
    EXPECT_TRUE(text.contains(QStringLiteral("WEIGHT TOTAL:"))) << text.toStdString();
    // The extracted texts are compared and not the files, since PDF files made at different
    // moments can differ in their dates.
    EXPECT_EQ(text, PdfText(printed));
    EXPECT_EQ(Find<QListWidget>("ListBox")->count(), 0);
}

// The pages are laid out in a file of no name, gone with the program however it ends: a named one (and the folder
// made for it) stayed behind, partly written, when the program was killed while printing.
TEST_F(PdfRouteTest, ThePagesAreWrittenToNoNamedFileOnTheWay)
{
    BookSession();
    QTemporaryDir scratch;
    const QByteArray previous = qgetenv("TMPDIR");
    // Temporary files go to the watched folder from here on. The scratch folder was made before
    // this, and the old value is put back after printing.
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    // Non-blocking, so that the read below returns at once when there was no event instead of
    // waiting for one.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Reports each name created in the folder or moved into it, even one that is removed again
    // before printing ends.
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(scratch.path()).constData(), IN_CREATE | IN_MOVED_TO), 0);

    saveAnswer = folder.filePath(QStringLiteral("pages.pdf"));
    answers = {PromptButton::Yes};
    PrintWith([] { return std::unique_ptr<QPrinter>(); });

    // The buffer is read as inotify_event for the failure message, so it needs that type's
    // alignment.
    alignas(inotify_event) char events[4096];
    const ssize_t got = ::read(watch, events, sizeof events);
    ::close(watch);
    qputenv("TMPDIR", previous);
    // A negative result means that no event was waiting, which is the success here; a positive one
    // is the size of the events read.
    EXPECT_LT(got, 0) << "a name was made in the temporary folder: "
                      << (got > 0 ? reinterpret_cast<const inotify_event*>(events)->name : "");
    // Hidden and system entries are asked for as well, as a temporary file often has a name
    // starting with a dot.
    EXPECT_TRUE(QDir(scratch.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(PdfText(saveAnswer).contains(QStringLiteral("WEIGHT TOTAL:")));
}

TEST_F(PdfRouteTest, AsksBeforeWritingThroughALinkToNothing)
{
    BookCube();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("elsewhere")));
    const QString target = folder.filePath(QStringLiteral("elsewhere/pages.pdf"));
    saveAnswer = folder.filePath(QStringLiteral("pages.pdf"));
    ASSERT_TRUE(QFile::link(target, saveAnswer));
    // The first answer accepts the PDF, the second declines to create the link's target.
    answers = {PromptButton::Yes, PromptButton::No};
    PrintWith([] { return std::unique_ptr<QPrinter>(); });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].text.startsWith(saveAnswer + QStringLiteral(" is a link to ") + target))
        << asked[1].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));

    asked.clear();
    // The refusal left link and target as they were, so the same two questions come again.
    answers = {PromptButton::Yes, PromptButton::Yes};
    PrintWith([] { return std::unique_ptr<QPrinter>(); });
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(ReadFile(target).startsWith("%PDF"));
    EXPECT_TRUE(QFileInfo(saveAnswer).isSymLink());
}

TEST_F(PdfRouteTest, DecliningShowsTheOldErrorAndCancelWritesNothing)
{
    BookCube();
    // No declines the PDF, Ok closes the error that follows; no save dialog may open in between.
    answers = {PromptButton::No, PromptButton::Ok};
    PrintWith([] { return std::unique_ptr<QPrinter>(); });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].caption, QStringLiteral("Quillet"));
    EXPECT_EQ(asked[1].text, QStringLiteral("There is no default printer."));
    EXPECT_TRUE(saveRequests.empty());

    asked.clear();
    // Here the PDF is accepted but its save dialog is cancelled: one question, one request, and no
    // error after it.
    saveAnswer.clear();
    answers = {PromptButton::Yes};
    PrintWith([] { return std::unique_ptr<QPrinter>(); });
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(saveRequests.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

}  // namespace
}  // namespace quillet::ui::testing
