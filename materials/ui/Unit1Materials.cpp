// Material selection, density units and the user's own materials: the main window's handlers.
#include "app/ui/Program.h"
#include "app/ui/Settings.h"
#include "app/ui/Unit1.h"
#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "common/ui/ConfirmWrite.h"
#include "common/ui/ErrorDisplay.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "materials/MaterialList.h"
#include "materials/Materials.h"
#include "materials/UserMaterials.h"
#include "materials/ui/MaterialListModel.h"
#include "materials/ui/Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace quillet::ui {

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

// The material commands' error box answers with a single "Yes" where "OK" would be usual: the customer chose it, and
// their users know the box by it. Its text is fixed; the reason (a lock another program holds, a file that cannot
// be read or written) goes under it.
void ShowErrorBox(QWidget* parent, const QString& text, const Fault& fault)
{
    Prompt prompt{QStringLiteral("Error"), text, PromptIcon::Error, {PromptButton::Yes}};
    prompt.details = QString::fromLocal8Bit(fault.what());
    Prompts::Ask(parent, prompt);
}

// Keeps the busy cursor up for the length of a handler, whatever way it ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// While another program holds user.ini's lock (up to ten seconds): after a second, a line over the window says what
// the command waits for, and goes when the wait ends. The window's own events (painting, its timers) go on
// meanwhile; the user's input waits, so no other handler runs in the middle of this one.
class LockWait {
public:
    LockWait(QWidget* window, const QString& file) : window_(window), file_(file)
    {
        timer_ = new QTimer(window);
        timer_->setObjectName(QStringLiteral("LockWaitTimer"));
        timer_->setSingleShot(true);
        timer_->setInterval(1000);
        QObject::connect(timer_, &QTimer::timeout, window, [this] { ShowNotice(); });
    }
    ~LockWait()
    {
        delete timer_;
        delete notice_;
    }
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

    // What the core calls between its tries.
    UpdateLock::Waiting Waiting()
    {
        return [this] {
            if (!notice_ && !timer_->isActive())
                timer_->start();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    }

private:
    void ShowNotice()
    {
        notice_ = new QLabel(QStringLiteral("Waiting for another program to let go of \"") +
                                 QDir::toNativeSeparators(file_) + QStringLiteral("\"..."),
                             window_);
        notice_->setObjectName(QStringLiteral("LockWaitNotice"));
        notice_->setTextFormat(Qt::PlainText);
        notice_->setFrameStyle(QFrame::Box | QFrame::Plain);
        notice_->setAutoFillBackground(true);
        notice_->setMargin(6);
        notice_->adjustSize();
        notice_->move(std::max(0, (window_->width() - notice_->width()) / 2), 8);
        notice_->show();
        notice_->raise();
    }

    QWidget* window_;
    QString file_;
    QTimer* timer_ = nullptr;
    QLabel* notice_ = nullptr;
};

}  // namespace

void TForm1::ShowUserList(const std::vector<std::string>& names)
{
    MaterialNames->Show(std::make_shared<const MaterialList>(names));
    ListedCategory = -1;
}

void TForm1::MaterialTypeChange()
{
    DensityLabel->setText(QStringLiteral("0"));
    const int category = MaterialType->currentIndex();
    if (category >= 0) {
        // The list of the file as it stands now is the one already listed when the file did not change: the list is
        // kept, however long, and only the default entry is selected again.
        const auto list = LoadMaterialList(Paths().CategoryFile(category));
        if (list != MaterialNames->List() || category != ListedCategory) {
            MaterialNames->Show(list);
            ListedCategory = category;
        }
        const int defaultEntry = MaterialCategories()[category].defaultEntry;
        ComboBox1->setCurrentIndex(defaultEntry < ComboBox1->count() ? defaultEntry : -1);
    } else {
        MaterialNames->Show(nullptr);
        ListedCategory = -1;
    }
    ComboBox1Change();
    MaterialType->setToolTip(MaterialType->currentText());
}

void TForm1::KeepChosenMaterial(int entry, const QString& name)
{
    int keep = -1;
    if (entry < ComboBox1->count() && ComboBox1->itemText(entry) == name)
        keep = entry;
    else if (MaterialNames->List())
        keep = MaterialNames->List()->Find(ToLocal(name));
    if (keep < 0 || keep == ComboBox1->currentIndex())
        return;
    ComboBox1->setCurrentIndex(keep);
    ComboBox1Change();
}

void TForm1::ComboBox1Change()
{
    DensityLabel->setText(QStringLiteral("0"));
    const int category = MaterialType->currentIndex();
    const int entry = ComboBox1->currentIndex();
    DensityReading reading;
    if (entry >= 0 && category >= 0) {
        const auto file = KeyFile::LoadShared(Paths().CategoryFile(category));
        reading = ReadMaterialDensity(*file, category, entry, ComboBox6->currentIndex());
        DensityLabel->setText(ToQString(reading.label));
    }
    ComboBox1->setToolTip(ComboBox1->currentText());
    CurrentDensity = static_cast<float>(reading.kgPerCubicMetre);
}

void TForm1::ComboBox6Change()
{
    DensityLabel->setText(ToQString(DensityUnitLabel(CurrentDensity, ComboBox6->currentIndex())));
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

    // Written as user.ini stands now, under its lock: another instance may have changed it while the dialog was
    // open, and its entries must stay. The list then shows the file as written.
    UserMaterialList list;
    try {
        const QString path = UserMaterialsFile();
        const std::optional<ReplaceOptions> options = ConfirmWrite(this, path, false);
        if (!options)
            return;
        const BusyCursor busy;
        LockWait wait(this, path);
        list = AddUserMaterial(PathOf(path), ToLocal(NewMaterialName), NewMaterialDensity, *options, wait.Waiting());
    } catch (const Fault& fault) {
        ShowErrorBox(this, QStringLiteral("Error at addition of a material"), fault);
        MaterialTypeChange();  // no phantom entry stays listed
        return;
    }
    ShowUserList(list.names);
    UserDensities = std::move(list.densities);
    ComboBox6->setCurrentIndex(dialog->ComboBox6->currentIndex());

    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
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
    const PromptButton answer = Prompts::Ask(this, {QStringLiteral("Confirm"),
                                                    QStringLiteral("This material will be deleted. Are you sure?"),
                                                    PromptIcon::Question,
                                                    {PromptButton::Yes, PromptButton::No}});
    if (answer != PromptButton::Yes)
        return;

    // The entry the user selected, as user.ini stands now: another instance may have changed the file since the
    // list was loaded, so the entry is found by its name and density, and nothing is removed if it is gone.
    UserMaterialRemoval removal;
    try {
        const QString shown = ComboBox1->currentText();
        LockWait wait(this, UserMaterialsFile());
        removal = RemoveUserMaterial(
            PathOf(UserMaterialsFile()), [&](const std::string& name) { return FromLocal(name) == shown; },
            CurrentDensity, ComboBox1->currentIndex(), wait.Waiting());
    } catch (const Fault& fault) {
        ShowErrorBox(this, QStringLiteral("Error at removing of a material"), fault);
        return;
    }
    if (!removal.removed)
        Prompts::Ask(this, {QStringLiteral("Information"),
                            QStringLiteral("This material was changed or removed by another program meanwhile; "
                                           "nothing was deleted."),
                            PromptIcon::Information,
                            {PromptButton::Ok}});

    UserDensities = std::move(removal.list.densities);
    ShowUserList(removal.list.names);
    const bool any = ComboBox1->count() > 0;
    if (any) {
        ComboBox1->setCurrentIndex(0);
        DensityLabel->setText(ToQString(UserDensityLabel(UserDensities[0], ComboBox6->currentIndex())));
        CurrentDensity = static_cast<float>(UserDensities[0]);
        ComboBox1->setToolTip(ComboBox1->currentText());
    } else {
        DensityLabel->setText(QStringLiteral("0"));
        CurrentDensity = 0;
        ComboBox1->setToolTip(QString());
    }
}

}  // namespace quillet::ui
