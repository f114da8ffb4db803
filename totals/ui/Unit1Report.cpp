// Saving, copying and printing the report.
#include "app/ui/Unit1.h"
#include "common/ui/ConfirmWrite.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "items/Report.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

#include <optional>
#include <span>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace quillet::ui {

namespace {

// Empties the report buffer however the command ends.
struct ClearOnExit {
    QListWidget* list;
    ~ClearOnExit() { list->clear(); }
};

// A descriptor closed however the command ends.
struct OwnedDescriptor {
    int fd;
    ~OwnedDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

std::vector<std::string> TForm1::ReportFooterLines()
{
    UpdateMassFactor();
    UpdateVolumeFactor();
    return ReportFooter(TotalMassInUnit, SelectedMassUnitName().toStdString(), TotalVolumeInUnit,
                        ComboBox16->currentText().toStdString());
}

void TForm1::BuildReport()
{
    ListBox->clear();
    const std::vector<std::string> footer = ReportFooterLines();
    QStringList items;
    items.reserve(static_cast<qsizetype>(Totals.ReportLines().size() + footer.size()));
    for (const auto& part : {std::span<const std::string>(Totals.ReportLines()), std::span<const std::string>(footer)})
        for (const std::string& line : part)
            items << ToQString(line);
    ListBox->addItems(items);
}

// Save and Copy Report take the lines from the totals as they were booked, and only the footer is made now: the
// report of a million items is written line by line, or put together once for the clipboard, without passing
// through the report buffer (a list widget, which holds a copy of every line in its own form).
void TForm1::btnSaveClick()
{
    const std::vector<std::string> footer = ReportFooterLines();
    const std::optional<SaveTarget> target =
        AskWhereToSave(this, LastReportFile, QStringLiteral("report.txt"), QStringLiteral("Text files (*.txt)"),
                       QStringLiteral("txt"), &LastFileFolder);
    if (!target)
        return;
    SaveReportFile(QFile::encodeName(target->path).toStdString(), Totals.ReportLines(), footer, target->options);
}

void TForm1::CopyReport1Click()
{
    // Decoded into the clipboard's text a megabyte at a time, so that the report's bytes are never held whole
    // beside it.
    const std::vector<std::string> footer = ReportFooterLines();
    std::size_t size = 0;
    ReportFilePieces(Totals.ReportLines(), footer, [&size](std::string_view piece) { size += piece.size(); });
    QString text;
    text.reserve(static_cast<qsizetype>(size));  // a UTF-8 byte never makes more than one UTF-16 unit
    std::string bytes;
    const auto decode = [&] {
        text += ToQString(bytes);
        bytes.clear();
    };
    ReportFilePieces(Totals.ReportLines(), footer, [&](std::string_view piece) {
        // Between two pieces, never inside one: a line's characters are decoded together.
        if (bytes.size() + piece.size() > (std::size_t{1} << 20))
            decode();
        bytes += piece;
    });
    decode();
    QGuiApplication::clipboard()->setText(text);
}

void TForm1::btnPrintClick()
{
    ClearOnExit clear{ListBox};
    BuildReport();
    QStringList lines;
    for (int i = 0; i < ListBox->count(); ++i)
        lines << ListBox->item(i)->text();
    PrintLines(lines);
}

void TForm1::PrintLines(const QStringList& lines)
{
    std::unique_ptr<QPrinter> printer = Prompts::DefaultPrinter();
    // Without a printer the pages can go to a PDF file: Qt's PDF printer lays them out the same way.
    QString pdfPath;
    std::optional<ReplaceOptions> pdfOptions;
    OwnedDescriptor pages{-1};
    if (!printer) {
        const PromptButton answer = Prompts::Ask(
            this, {QStringLiteral("Print"),
                   QStringLiteral("There is no default printer.\r\nDo you want to save the pages as a PDF file?"),
                   PromptIcon::Question,
                   {PromptButton::Yes, PromptButton::No}});
        if (answer != PromptButton::Yes)
            throw std::runtime_error("There is no default printer.");
        pdfPath = Prompts::AskSaveFileName(this, {ProposedPath(LastReportFile, QStringLiteral("report.pdf")),
                                                  QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")});
        if (pdfPath.isEmpty())
            return;
        LastFileFolder = QFileInfo(pdfPath).absolutePath();
        pdfOptions = ConfirmWrite(this, pdfPath, true);
        if (!pdfOptions)
            return;
        // Qt writes the PDF itself, to a file it opens by name. It is given the name the system has for an unnamed
        // file (gone with the program however it ends, half-written pages and all), and the pages then replace the
        // chosen file through the program's own writer.
        pages.fd = OpenUnnamedTemporaryFile();
        const QString pagesName = QStringLiteral("/proc/self/fd/%1").arg(pages.fd);
        if (pages.fd < 0 || !QFileInfo::exists(pagesName))
            throw std::runtime_error("Cannot create a temporary file for the PDF file.");
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pagesName);
    }
    printer->setDocName(QString());
    const auto printingError = [this] {
        Prompts::Ask(
            this,
            {QStringLiteral("Error"), QStringLiteral("Error Printing text."), PromptIcon::Error, {PromptButton::Ok}});
    };
    QPainter painter;
    if (!painter.begin(printer.get())) {
        printingError();
        return;
    }
    const QFontMetrics metrics(painter.font(), printer.get());
    const int width = printer->width();
    const int height = printer->height();
    int y = 0;
    bool pageFull = false;
    // A new page is begun only when a line is to go on it; false when the printer refuses the page.
    const auto startLine = [&] {
        if (pageFull) {
            if (!printer->newPage())
                return false;
            y = 0;
            pageFull = false;
        }
        return true;
    };
    const auto printAll = [&] {
        for (const QString& line : lines) {
            if (line.isEmpty()) {
                if (!startLine())
                    return false;
                y += metrics.height();
                pageFull = y > height;
                continue;
            }
            // A line wider than the page breaks after the last character that fits.
            QString rest = line;
            while (!rest.isEmpty()) {
                int fit = rest.size();
                while (fit > 1 && metrics.horizontalAdvance(rest.left(fit)) > width)
                    --fit;
                if (!startLine())
                    return false;
                painter.drawText(0, y + metrics.ascent(), rest.left(fit));
                const int advance = metrics.height() + 2;
                y += advance;
                pageFull = height - y < 2 * advance;
                rest = rest.mid(fit);
            }
        }
        return true;
    };
    const bool printed = printAll();
    if (!painter.end() || !printed) {
        printingError();
        return;
    }
    if (!pdfPath.isEmpty()) {
        struct stat written {};
        if (::fstat(pages.fd, &written) != 0)
            throw std::runtime_error("Error Printing text.");
        WriteWholeTextFile(
            QFile::encodeName(pdfPath).toStdString(), [&pages](int fd) { return CopyFileContents(pages.fd, fd); },
            static_cast<std::size_t>(written.st_size), *pdfOptions);
    }
}

}  // namespace quillet::ui
