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
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>

namespace quillet::ui {

namespace {

// Empties the report buffer however the command ends.
struct ClearOnExit {
    QListWidget* list;
    ~ClearOnExit() { list->clear(); }
};

std::vector<std::string> BufferLines(const QListWidget* list)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
    return lines;
}

// Writes bytes through the report file's writer, so every file the program saves is replaced the same safe way.
// The writer ends each line with CR LF: splitting at CR LF gives the bytes back exactly, plus one CR LF at the end,
// which a PDF reader ignores after its end marker.
void SaveBytes(const QString& path, const QByteArray& bytes, const ReplaceOptions& options)
{
    std::vector<std::string> parts;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = bytes.indexOf("\r\n", from);
        if (at < 0) {
            parts.emplace_back(bytes.constData() + from, static_cast<size_t>(bytes.size() - from));
            break;
        }
        parts.emplace_back(bytes.constData() + from, static_cast<size_t>(at - from));
        from = at + 2;
    }
    SaveReportFile(QFile::encodeName(path).toStdString(), parts, options);
}

}  // namespace

void TForm1::BuildReport()
{
    ListBox->clear();
    UpdateMassFactor();
    UpdateVolumeFactor();
    const std::vector<std::string> lines =
        quillet::BuildReport(Totals.ReportLines(), TotalMassInUnit, SelectedMassUnitName().toStdString(),
                             TotalVolumeInUnit, ComboBox16->currentText().toStdString());
    QStringList items;
    items.reserve(static_cast<int>(lines.size()));
    for (const std::string& line : lines)
        items << ToQString(line);
    ListBox->addItems(items);
}

void TForm1::btnSaveClick()
{
    ClearOnExit clear{ListBox};
    BuildReport();
    const std::optional<SaveTarget> target =
        AskWhereToSave(this, LastReportFile, QStringLiteral("report.txt"), QStringLiteral("Text files (*.txt)"),
                       QStringLiteral("txt"), &LastFileFolder);
    if (!target)
        return;
    SaveReportFile(QFile::encodeName(target->path).toStdString(), BufferLines(ListBox), target->options);
}

void TForm1::CopyReport1Click()
{
    ClearOnExit clear{ListBox};
    BuildReport();
    QGuiApplication::clipboard()->setText(ToQString(ReportFileText(BufferLines(ListBox))));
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
    std::unique_ptr<QTemporaryDir> pdfFolder;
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
        // Qt writes the PDF itself; it goes to a private folder first and then replaces the chosen file through
        // the program's own writer.
        pdfFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quillet-XXXXXX"));
        if (!pdfFolder->isValid())
            throw std::runtime_error("Cannot create a temporary folder for the PDF file.");
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFolder->filePath(QStringLiteral("pages.pdf")));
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
        QFile pages(printer->outputFileName());
        if (!pages.open(QIODevice::ReadOnly))
            throw std::runtime_error("Error Printing text.");
        SaveBytes(pdfPath, pages.readAll(), *pdfOptions);
    }
}

}  // namespace quillet::ui
