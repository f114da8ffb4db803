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

#include <algorithm>
#include <memory>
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
    items.reserve(static_cast<qsizetype>(Totals.ReportLines().size()) + static_cast<qsizetype>(footer.size()));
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

namespace {

// Where the pages go when there is no printer: a PDF file the user chose, laid out by Qt's PDF printer in an unnamed
// file first. Qt writes the PDF itself, to a file it opens by name; it is given the name the system has for the
// unnamed file (gone with the program however it ends, half-written pages and all), and the pages then replace the
// chosen file through the program's own writer.
struct PdfRoute {
    QString path;
    ReplaceOptions options;
    OwnedDescriptor pages{-1};
    std::unique_ptr<QPrinter> printer;
};

// Asks whether and where to save the pages, proposing `name` in the folder of the last report; nothing when the user
// declines to choose a file or to replace it.
std::unique_ptr<PdfRoute> AskForPdf(TForm1* form, const QString& name)
{
    const PromptButton answer = Prompts::Ask(
        form, {QStringLiteral("Print"),
               QStringLiteral("There is no default printer.\r\nDo you want to save the pages as a PDF file?"),
               PromptIcon::Question,
               {PromptButton::Yes, PromptButton::No}});
    if (answer != PromptButton::Yes)
        throw std::runtime_error("There is no default printer.");
    auto route = std::make_unique<PdfRoute>();
    route->path = Prompts::AskSaveFileName(
        form, {ProposedPath(form->LastReportFile, name), QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")});
    if (route->path.isEmpty())
        return nullptr;
    form->LastFileFolder = QFileInfo(route->path).absolutePath();
    const std::optional<ReplaceOptions> options = ConfirmWrite(form, route->path, true);
    if (!options)
        return nullptr;
    route->options = *options;
    route->pages.fd = OpenUnnamedTemporaryFile();
    const QString pagesName = QStringLiteral("/proc/self/fd/%1").arg(route->pages.fd);
    if (route->pages.fd < 0 || !QFileInfo::exists(pagesName))
        throw std::runtime_error("Cannot create a temporary file for the PDF file.");
    route->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    route->printer->setOutputFormat(QPrinter::PdfFormat);
    route->printer->setOutputFileName(pagesName);
    return route;
}

// Lines laid out down the pages. A new page is begun only when a line is to go on it; a line wider than the page
// breaks after the last character that fits.
class PageLines {
public:
    PageLines(QPainter& painter, QPrinter& printer)
        : painter_(painter), printer_(printer), metrics_(painter.font(), &printer), width_(printer.width()),
          height_(printer.height())
    {}

    // False when the printer refuses a new page.
    bool Print(const QString& line)
    {
        if (line.isEmpty()) {
            if (!StartLine())
                return false;
            y_ += metrics_.height();
            pageFull_ = y_ > height_;
            return true;
        }
        for (QString rest = line; !rest.isEmpty();) {
            qsizetype fit = rest.size();
            while (fit > 1 && metrics_.horizontalAdvance(rest.left(fit)) > width_)
                --fit;
            if (!StartLine())
                return false;
            painter_.drawText(0, y_ + metrics_.ascent(), rest.left(fit));
            const int advance = metrics_.height() + 2;
            y_ += advance;
            pageFull_ = height_ - y_ < 2 * advance;
            rest = rest.mid(fit);
        }
        return true;
    }

private:
    bool StartLine()
    {
        if (pageFull_) {
            if (!printer_.newPage())
                return false;
            y_ = 0;
            pageFull_ = false;
        }
        return true;
    }

    QPainter& painter_;
    QPrinter& printer_;
    const QFontMetrics metrics_;
    const int width_;
    const int height_;
    int y_ = 0;
    bool pageFull_ = false;
};

}  // namespace

void TForm1::PrintLines(const QStringList& lines)
{
    PrintPages(QStringLiteral("report.pdf"), [&lines](QPainter& painter, QPrinter& printer) {
        PageLines pages(painter, printer);
        return std::all_of(lines.begin(), lines.end(), [&pages](const QString& line) { return pages.Print(line); });
    });
}

void TForm1::PrintPages(const QString& pdfName, const std::function<bool(QPainter&, QPrinter&)>& draw)
{
    std::unique_ptr<QPrinter> printer = Prompts::DefaultPrinter();
    // Without a printer the pages can go to a PDF file: Qt's PDF printer lays them out the same way.
    std::unique_ptr<PdfRoute> pdf;
    if (!printer) {
        pdf = AskForPdf(this, pdfName);
        if (!pdf)
            return;
    }
    QPrinter& output = pdf ? *pdf->printer : *printer;
    output.setDocName(QString());
    const auto printingError = [this] {
        Prompts::Ask(
            this,
            {QStringLiteral("Error"), QStringLiteral("Error Printing text."), PromptIcon::Error, {PromptButton::Ok}});
    };
    QPainter painter;
    if (!painter.begin(&output)) {
        printingError();
        return;
    }
    const bool printed = draw(painter, output);
    if (!painter.end() || !printed) {
        printingError();
        return;
    }
    if (pdf) {
        struct stat written {};
        if (::fstat(pdf->pages.fd, &written) != 0)
            throw std::runtime_error("Error Printing text.");
        WriteWholeTextFile(
            QFile::encodeName(pdf->path).toStdString(), [&pdf](int fd) { return CopyFileContents(pdf->pages.fd, fd); },
            static_cast<std::size_t>(written.st_size), pdf->options);
    }
}

}  // namespace quillet::ui
