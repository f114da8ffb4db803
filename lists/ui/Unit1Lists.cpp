// The item list in and out of the window: Import books every row as ADD or SUBTRACT would book it, or none at all;
// Export writes every booked item with its inputs and results.
#include "app/ui/Settings.h"
#include "app/ui/Unit1.h"
#include "common/ui/ConfirmWrite.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "items/Report.h"
#include "lists/ItemImport.h"
#include "lists/ItemsCsv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace quillet::ui {

namespace {

void ImportMessage(QWidget* parent, const QString& text, PromptIcon icon)
{
    Prompts::Ask(parent, {QStringLiteral("Import Items"), text, icon, {PromptButton::Ok}});
}

}  // namespace

void TForm1::ImportItems1Click()
{
    // The dialog opens in a folder that exists: given a missing one, it would type the folder's last part into the
    // name field as a file name to open.
    QString folder = LastFileFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (QString up;
         !folder.isEmpty() && !QFileInfo(folder).isDir() && (up = QFileInfo(folder).absolutePath()) != folder;)
        folder = up;
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString path = Prompts::AskOpenFileName(
        this, {folder, QStringLiteral("CSV files (*.csv);;All files (*)"), QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    LastFileFolder = QFileInfo(path).absolutePath();

    ImportSettings settings;
    settings.categoryFile = [](int category) { return Paths().CategoryFile(category); };
    settings.densityUnit = ComboBox6->currentIndex();
    std::unique_ptr<ProgressPrompt> progress;
    settings.progress = [&](std::size_t done, std::size_t total) {
        // Bytes: a list of a gigabyte still counts in an int.
        if (!progress)
            progress =
                std::make_unique<ProgressPrompt>(this, QStringLiteral("Reading the items..."), static_cast<int>(total));
        return progress->Update(static_cast<int>(done));
    };
    UpdateMassFactor();
    UpdateVolumeFactor();
    std::size_t count = 0;
    try {
        ItemList list = ItemList::OpenFile(QFile::encodeName(path).toStdString());
        count = ImportItemList(Totals, list, settings, SelectedUnits(), kImportMaxRows, &LastListFormat);
    } catch (const ImportCancelled&) {
        return;
    } catch (const ImportError& error) {
        progress.reset();
        ImportMessage(this, ToQString(error.what()) + QStringLiteral("\r\nNo item was added."), PromptIcon::Error);
        return;
    }
    progress.reset();
    ShowTotals();
    ImportMessage(this, QStringLiteral("%1 items added.\r\nUndo takes back the last of them only.").arg(count),
                  PromptIcon::Information);
}

void TForm1::ExportItems1Click()
{
    const std::optional<SaveTarget> target =
        AskWhereToSave(this, LastExportFile, QStringLiteral("items.csv"), QStringLiteral("CSV files (*.csv)"),
                       QStringLiteral("csv"), &LastFileFolder);
    if (!target)
        return;
    UpdateMassFactor();
    UpdateVolumeFactor();
    // A price list that cannot be read stops the export: its costs would read as items without a price.
    const PriceList& prices = CurrentPrices();
    if (!PricesProblem.isEmpty())
        throw std::runtime_error(PricesProblem.toStdString());
    const std::vector<std::string> rows = ItemsCsvRows(
        Totals.ItemRecords(), Totals.ItemMasses(), Totals.ItemVolumes(), Totals.TotalMass(), Totals.TotalVolume(),
        SelectedUnits(), Totals.ItemAreas(), Totals.TotalArea().Known(), prices, LastListFormat);
    SaveReportFile(QFile::encodeName(target->path).toStdString(), rows, target->options);
}

}  // namespace quillet::ui
