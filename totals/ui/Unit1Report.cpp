// Saving and printing the report.
#include "app/ui/Unit1.h"
#include "common/ui/Prompts.h"
#include "totals/Report.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>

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
        items << QString::fromStdString(line);
    ListBox->addItems(items);
}

void TForm1::btnSaveClick()
{
    ClearOnExit clear{ListBox};
    BuildReport();
    const QString path = Prompts::AskSaveFileName(
        this, {LastReportFile, QStringLiteral("Text files (*.txt)"), QStringLiteral("txt")});
    if (path.isEmpty())
        return;
    LastReportFile = path;
    if (QFileInfo::exists(path)) {
        const PromptButton answer = Prompts::Ask(
            this, {QStringLiteral("Confirm"),
                   QDir::toNativeSeparators(path) +
                       QStringLiteral(" already exists.\r\nDo you want to replace the existing file?"),
                   PromptIcon::Question,
                   {PromptButton::Yes, PromptButton::No}});
        if (answer != PromptButton::Yes)
            return;
    }
    SaveReportFile(QFile::encodeName(path).toStdString(), BufferLines(ListBox));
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
    if (!printer)
        throw std::runtime_error("There is no default printer.");
    printer->setDocName(QString());
    const auto printingError = [this] {
        Prompts::Ask(this, {QStringLiteral("Error"), QStringLiteral("Error Printing text."), PromptIcon::Error,
                            {PromptButton::Ok}});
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
    const auto startLine = [&] {
        if (pageFull) {
            if (!printer->newPage())
                throw std::runtime_error("Error Printing text.");
            y = 0;
            pageFull = false;
        }
    };
    bool failed = false;
    try {
        for (const QString& line : lines) {
            if (line.isEmpty()) {
                startLine();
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
                startLine();
                painter.drawText(0, y + metrics.ascent(), rest.left(fit));
                const int advance = metrics.height() + 2;
                y += advance;
                pageFull = height - y < 2 * advance;
                rest = rest.mid(fit);
            }
        }
    } catch (const std::runtime_error&) {
        failed = true;
    }
    if (!painter.end() || failed)
        printingError();
}

}  // namespace quillet::ui
