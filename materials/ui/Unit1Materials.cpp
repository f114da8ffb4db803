// Material selection, density units and the user's own materials: the main window's handlers.
#include "app/ui/Program.h"
#include "app/ui/Settings.h"
#include "app/ui/Unit1.h"
#include "common/ui/ErrorDisplay.h"
#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "materials/Materials.h"
#include "materials/ui/Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace quillet::ui {

QString CategoryFile(int category)
{
    if (category == kUserCategory)
        return UserMaterialsFile();
    return ProgramFile(QString::fromUtf8(MaterialCategories()[category].file.data(),
                                         static_cast<int>(MaterialCategories()[category].file.size())));
}

namespace {

QString FromLocal(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size()));
}

std::string ToLocal(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

std::string PathOf(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

void ShowErrorBox(QWidget* parent, const QString& text)
{
    Prompts::Ask(parent, {QStringLiteral("Error"), text, PromptIcon::Error, {PromptButton::Yes}});
}

// Keeps the busy cursor up for the length of a handler, whatever way it ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void TForm1::MaterialTypeChange()
{
    ComboBox1->clear();
    DensityLabel->setText(QStringLiteral("0"));
    const int category = MaterialType->currentIndex();
    if (category >= 0) {
        const KeyFile file = KeyFile::Load(PathOf(CategoryFile(category)));
        const std::vector<std::string> names = ReadMaterialNames(file);
        QStringList items;
        items.reserve(static_cast<int>(names.size()));
        for (const std::string& name : names)
            items << FromLocal(name);
        ComboBox1->addItems(items);
        const int defaultEntry = MaterialCategories()[category].defaultEntry;
        ComboBox1->setCurrentIndex(defaultEntry < ComboBox1->count() ? defaultEntry : -1);
    }
    ComboBox1Change();
    MaterialType->setToolTip(MaterialType->currentText());
}

void TForm1::ComboBox1Change()
{
    DensityLabel->setText(QStringLiteral("0"));
    const int category = MaterialType->currentIndex();
    const int entry = ComboBox1->currentIndex();
    DensityReading reading;
    if (entry >= 0 && category >= 0) {
        const KeyFile file = KeyFile::Load(PathOf(CategoryFile(category)));
        reading = ReadMaterialDensity(file, category, entry, ComboBox6->currentIndex());
        DensityLabel->setText(QString::fromStdString(reading.label));
    }
    ComboBox1->setToolTip(ComboBox1->currentText());
    CurrentDensity = static_cast<float>(reading.kgPerCubicMetre);
}

void TForm1::ComboBox6Change()
{
    DensityLabel->setText(QString::fromStdString(DensityUnitLabel(CurrentDensity, ComboBox6->currentIndex())));
}

void TForm1::Add()
{
    MaterialType->setCurrentIndex(kUserCategory);
    MaterialTypeChange();

    TForm2* dialog = AppWindows().Form2;
    dialog->Edit1->clear();
    dialog->Edit2->clear();
    if (Prompts::Exec(dialog) != QDialog::Accepted)
        return;

    // The whole new content is built in memory and replaces user.ini in one step, so a failed write leaves the file
    // as it was. Densities are rewritten from the file as it stands, not from what was loaded at start-up, so entries
    // another program added meanwhile keep theirs.
    const std::string path = PathOf(UserMaterialsFile());
    KeyFile file = KeyFile::Load(path);
    const int n = ComboBox1->count() + 1;
    std::vector<double> densities;
    densities.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n - 1; ++i)
        densities.push_back(file.ReadFloat("Density", std::to_string(i), 1.0));
    densities.push_back(NewMaterialDensity);
    file.Write("Count", "Count", std::to_string(n));
    for (int i = 0; i < n; ++i) {
        const QString name = i < n - 1 ? ComboBox1->itemText(i) : NewMaterialName;
        file.Write("Name", std::to_string(i), ToLocal(name));
        file.Write("Density", std::to_string(i), FormatGeneral(densities[static_cast<size_t>(i)]));
    }
    try {
        file.Save(path);
    } catch (const Fault&) {
        ShowErrorBox(this, QStringLiteral("Error at addition of a material"));
        MaterialTypeChange();  // no phantom entry stays listed
        return;
    }
    ComboBox1->addItem(NewMaterialName);
    UserDensities = densities;
    ComboBox6->setCurrentIndex(dialog->ComboBox6->currentIndex());

    ComboBox1->setCurrentIndex(n - 1);
    ComboBox1Change();
}

void TForm1::Remove()
{
    BusyCursor busy;
    // The timer refreshes the button only twice a second, so a click can arrive just after another category was
    // chosen; that category's list must never be written into user.ini.
    if (MaterialType->currentIndex() != kUserCategory || ComboBox1->currentIndex() < 0)
        return;
    if (ComboBox1->count() == 0)
        return;
    const PromptButton answer =
        Prompts::Ask(this, {QStringLiteral("Confirm"), QStringLiteral("This material will be deleted. Are you sure?"),
                            PromptIcon::Question, {PromptButton::Yes, PromptButton::No}});
    if (answer != PromptButton::Yes)
        return;

    const int k = ComboBox1->currentIndex();
    const int n = ComboBox1->count();
    const std::string path = PathOf(UserMaterialsFile());
    KeyFile file = KeyFile::Load(path);
    file.Write("Count", "Count", std::to_string(n - 1));
    for (int j = k; j <= n - 2; ++j) {
        const std::string next = std::to_string(j + 1);
        file.Write("Name", std::to_string(j), file.ReadString("Name", next, ""));
        file.Write("Density", std::to_string(j), FormatGeneral(file.ReadFloat("Density", next, 0)));
    }
    file.DeleteKey("Name", std::to_string(n - 1));
    file.DeleteKey("Density", std::to_string(n - 1));
    try {
        file.Save(path);
    } catch (const Fault&) {
        ShowErrorBox(this, QStringLiteral("Error at removing of a material"));
        return;
    }

    ComboBox1->clear();
    const KeyFile saved = KeyFile::Load(path);
    UserDensities = ReadUserDensities(saved);
    QStringList items;
    for (const std::string& name : ReadMaterialNames(saved))
        items << FromLocal(name);
    ComboBox1->addItems(items);
    if (!items.isEmpty()) {
        ComboBox1->setCurrentIndex(0);
        DensityLabel->setText(QString::fromStdString(UserDensityLabel(UserDensities[0], ComboBox6->currentIndex())));
        CurrentDensity = static_cast<float>(UserDensities[0]);
        ComboBox1->setToolTip(ComboBox1->currentText());
    } else {
        DensityLabel->setText(QStringLiteral("0"));
        CurrentDensity = 0;
        ComboBox1->setToolTip(QString());
    }
}

}  // namespace quillet::ui
