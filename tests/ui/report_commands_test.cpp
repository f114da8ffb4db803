/*
 * Drives the main window's Save, Copy Report and Print commands and checks the bytes, prompts and
 * pages that come out. A test books items through the window's own controls, sets the fixture's
 * replies (saveAnswer, answers, printerAnswer) before the click that uses them, then reads what
 * was written and what the fixture recorded in saveRequests and asked. Print output goes to a PDF
 * file, whose text pdftotext turns back into lines to compare with the report.
 */
#include "tests/ui/UiFixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace quillet::ui::testing {
namespace {

class ReportCommandsTest : public UiTest {
public:
    // Leaves two bookings: a cube of 100 x 100 x 100 = 1000000, less two round bars of together
    // 157080, which gives the 842920 of the volume footer. The golden report and the totals
    // expected below rest on these inputs, so they change together.
    void BookSession()
    {
        ChooseShape("Cube");
        Type("EditA1", QStringLiteral("100"));
        Click("btnAddObject");
        ChooseShape("Bar_Round");
        Type("EditP2", QStringLiteral("10"));
        Type("EditPL", QStringLiteral("1000"));
        Type("QuantityEdit", QStringLiteral("2"));
        Click("btnAddAperture");
    }

    QString ReportPath() const { return folder.filePath(QStringLiteral("report.txt")); }
};

TEST_F(ReportCommandsTest, SavedReportMatchesTheGoldenFile)
{
    BookSession();
    saveAnswer = ReportPath();
    Click("btnSave");
    ASSERT_EQ(saveRequests.size(), 1u);
    EXPECT_EQ(saveRequests[0].filter, QStringLiteral("Text files (*.txt)"));
    EXPECT_EQ(saveRequests[0].defaultSuffix, QStringLiteral("txt"));
    EXPECT_TRUE(test_support::MatchesGolden(ReadFile(ReportPath()).toStdString(), "report_window_session.txt"));
    EXPECT_EQ(Find<QListWidget>("ListBox")->count(), 0) << "the report buffer is emptied";
}

// Save and Copy Report write the booked lines as they are: the report of a million items took gigabytes when each
// of its lines went through the report buffer (a list widget) and back.
TEST_F(ReportCommandsTest, SaveAndCopyPutNoLineThroughTheReportBuffer)
{
    BookSession();
    // The row count after a command cannot show this, as the buffer is emptied at the end anyway;
    // only the model's insert signals tell whether lines passed through it.
    const QAbstractItemModel* buffer = Find<QListWidget>("ListBox")->model();
    int inserted = 0;
    // The signal's range includes both ends: first 0 and last 14 are 15 rows.
    QObject::connect(buffer, &QAbstractItemModel::rowsInserted, buffer,
                     [&inserted](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    saveAnswer = ReportPath();
    Click("btnSave");
    Action("CopyReport1")->trigger();

    EXPECT_EQ(inserted, 0);
    EXPECT_TRUE(test_support::MatchesGolden(ReadFile(ReportPath()).toStdString(), "report_window_session.txt"));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), ReadFile(ReportPath()));
}

TEST_F(ReportCommandsTest, FooterFollowsTheUnitsSelectedNow)
{
    BookSession();
    Choose("CommonUnitMass", QStringLiteral("kilogram"));
    Choose("ComboBox16", QStringLiteral("liter"));
    saveAnswer = ReportPath();
    Click("btnSave");
    // Report lines end in CR LF, so splitting at LF leaves a CR on each piece; the expected lines
    // carry it too.
    const QList<QByteArray> lines = ReadFile(ReportPath()).split('\n');
    // The booking was made in grams and cubic millimeters: 6616.922 g is 6.616922 kg, and 842920
    // cubic millimeters are 0.84292 liter.
    EXPECT_TRUE(lines.contains("WEIGHT TOTAL: 6.616922 (kilogram)\r")) << ReadFile(ReportPath()).toStdString();
    EXPECT_TRUE(lines.contains("VOLUME TOTAL: 0.84292 (liter)\r"));
    // The item blocks keep the units they were booked in.
    for (const std::string& body : form->Totals.ReportLines())
        EXPECT_TRUE(lines.contains(QByteArray::fromStdString(body + "\r"))) << body;
}

TEST_F(ReportCommandsTest, OverwriteQuestion)
{
    BookSession();
    WriteProgramFile(QStringLiteral("report.txt"), "old content");
    saveAnswer = ReportPath();
    // One queued answer for the one question expected. No must leave the old bytes alone; the
    // second click then asks again and replaces them.
    answers = {PromptButton::No};
    Click("btnSave");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Confirm"));
    EXPECT_EQ(asked[0].text,
              ReportPath() + QStringLiteral(" already exists.\r\nDo you want to replace the existing file?"));
    EXPECT_EQ(asked[0].icon, PromptIcon::Question);
    EXPECT_EQ(ReadFile(ReportPath()), QByteArray("old content"));

    answers = {PromptButton::Yes};
    Click("btnSave");
    EXPECT_TRUE(test_support::MatchesGolden(ReadFile(ReportPath()).toStdString(), "report_window_session.txt"));
    EXPECT_EQ(saveRequests.back().proposedPath, ReportPath()) << "the last name is proposed again";
}

TEST_F(ReportCommandsTest, CancelWritesNothing)
{
    BookSession();
    // An empty path stands for a cancelled save dialog.
    saveAnswer.clear();
    Click("btnSave");
    EXPECT_FALSE(QFile::exists(ReportPath()));
    EXPECT_TRUE(asked.empty());
}

TEST_F(ReportCommandsTest, UnwritablePathReportsAndLosesNothing)
{
    BookSession();
    // The folder is missing, so the file cannot be created; the single Ok closes the error
    // message.
    saveAnswer = folder.filePath(QStringLiteral("no-such-folder/report.txt"));
    answers = {PromptButton::Ok};
    Click("btnSave");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Quillet"));
    EXPECT_EQ(asked[0].icon, PromptIcon::Error);
    EXPECT_TRUE(asked[0].text.contains(saveAnswer)) << asked[0].text.toStdString();
    // The 15 lines of both bookings are still there, so the user can save again under another
    // name.
    EXPECT_EQ(form->Totals.ReportLines().size(), 15u);
    EXPECT_TRUE(Find<QWidget>("btnSave")->isEnabled());
}

TEST_F(ReportCommandsTest, SaveAfterUndoOfTheOnlyItemHoldsTheFooter)
{
    ChooseShape("Cube");
    Type("EditA1", QStringLiteral("10"));
    Click("btnAddObject");
    Click("btnUndo");
    saveAnswer = ReportPath();
    Click("btnSave");
    // With no item left the report is the footer alone, its totals a plain 0 in the units selected
    // at the start.
    EXPECT_EQ(ReadFile(ReportPath()),
              QByteArray("----------\r\n\r\nRESULTS\r\n----------\r\n"
                         "WEIGHT TOTAL: 0 (gram)\r\nVOLUME TOTAL: 0 (cubic millimeter)\r\n\r\n"));
}

class PrintTest : public ReportCommandsTest {
public:
    void SetUp() override
    {
        // The base fixture is set up first, since its teardown runs even when the test is skipped
        // here. A skip in SetUp keeps the test body from running.
        ReportCommandsTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }

    // Presses Print with the given printer standing for the default one.
    void PrintWith(const std::function<std::unique_ptr<QPrinter>()>& printer)
    {
        printerAnswer = printer;
        Click("btnPrint");
    }

    static std::unique_ptr<QPrinter> PdfPrinter(const QString& path)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return printer;
    }

    void PrintToPdf()
    {
        // The path is kept in the member because PdfText reads the same file after the click.
        pdf = folder.filePath(QStringLiteral("report.pdf"));
        PrintWith([this] { return PdfPrinter(pdf); });
    }

    QString PdfText(const QString& option = QString()) const
    {
        QProcess process;
        // The option -layout keeps the words of a line side by side as printed, and the last
        // argument "-" sends the text to standard output instead of a file.
        QStringList args{QStringLiteral("-layout"), pdf, QStringLiteral("-")};
        if (!option.isEmpty())
            args.prepend(option);
        process.start(QStringLiteral("pdftotext"), args);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString pdf;
};

TEST_F(PrintTest, PrintedPageHoldsTheReportLinesInOrder)
{
    BookSession();
    PrintToPdf();
    EXPECT_TRUE(asked.empty());
    const QString text = PdfText();
    qsizetype at = 0;
    std::vector<std::string> printed = form->Totals.ReportLines();
    for (const char* footer : {"RESULTS", "WEIGHT TOTAL: 6616.922 (gram)", "VOLUME TOTAL: 842920 (cubic millimeter)"})
        printed.emplace_back(footer);
    for (const std::string& line : printed) {
        // Each search starts where the last line was found, so a line printed too early is missed.
        // A missing line leaves the position as it was, and the lines after it are still checked.
        const qsizetype found = text.indexOf(QString::fromStdString(line), at);
        EXPECT_GE(found, 0) << line << " in\n" << text.toStdString();
        if (found >= 0)
            at = found;
    }
    // pdftotext ends every page with a form feed, so their number is the number of pages.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
}

TEST_F(PrintTest, LongReportSpansPages)
{
    ChooseShape("Cube");
    Type("EditA1", QStringLiteral("10"));
    for (int i = 0; i < 40; ++i)
        Click("btnAddObject");
    PrintToPdf();
    EXPECT_GT(PdfText().count(QLatin1Char('\f')), 2);
}

TEST_F(PrintTest, NoPrinterGoesToTheErrorDisplay)
{
    BookSession();
    // The first Ok answers the PDF offer, where it counts as declining; the second closes the
    // error.
    answers = {PromptButton::Ok, PromptButton::Ok};
    PrintWith([] { return std::unique_ptr<QPrinter>(); });
    // The offer of a PDF file comes first; any answer but Yes still ends in the "no printer" error, by which a user
    // who declines the PDF knows that nothing was printed.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Print"));
    EXPECT_EQ(asked[1].caption, QStringLiteral("Quillet"));
    EXPECT_EQ(asked[1].icon, PromptIcon::Error);
}

TEST_F(PrintTest, AJobThatCannotStartShowsThePrintingError)
{
    BookSession();
    answers = {PromptButton::Ok};
    // There is a printer this time, so no PDF is offered; its output file lies in a missing folder
    // and the job fails as it starts.
    PrintWith([this] { return PdfPrinter(folder.filePath(QStringLiteral("no-such-folder/report.pdf"))); });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(asked[0].text, QStringLiteral("Error Printing text."));
    EXPECT_EQ(asked[0].icon, PromptIcon::Error);
}

}  // namespace
}  // namespace quillet::ui::testing
