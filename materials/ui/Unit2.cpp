#include "materials/ui/Unit2.h"

#include "app/ui/Program.h"
#include "app/ui/Unit1.h"
#include "common/NumberFormat.h"
#include "common/ui/ErrorDisplay.h"
#include "common/ui/FillList.h"
#include "common/ui/ListenerNames.h"
#include "common/ui/Prompts.h"
#include "common/ui/TextFit.h"
#include "common/ui/WindowLook.h"
#include "materials/Materials.h"
#include "materials/UserMaterials.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace quillet::ui {

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("New material"));
    setFixedSize(326, 167);
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 16, 60, 24);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(80, 16, 230, 24);
    Label2 = new QLabel(QStringLiteral("Density"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 52, 60, 24);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(80, 52, 130, 24);
    ComboBox6 = new QComboBox(this);
    ComboBox6->setObjectName(QStringLiteral("ComboBox6"));
    ComboBox6->setGeometry(216, 52, 94, 24);
    FillList(ComboBox6, DensityUnits(), &DensityUnit::text);
    ComboBox6->setCurrentIndex(0);
    // What a screen reader calls the fields.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    SetListenerCaption(ComboBox6, QStringLiteral("Density unit"));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(130, 120, 86, 30);
    BitBtn1->setDefault(true);
    JvXPButton2 = new QPushButton(QStringLiteral("Cancel"), this);
    JvXPButton2->setObjectName(QStringLiteral("JvXPButton2"));
    JvXPButton2->setGeometry(224, 120, 86, 30);

    new TextFit(
        this, [this](QSize need) { setFixedSize(need); }, {}, TextFit::First::WhenShown);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(JvXPButton2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not on the main window, at every showing.
    CentreOnScreen(this);
}

void TForm2::BitBtn1Click()
{
    TForm1* main = AppWindows().Form1;
    // A pasted name with a line break would write lines of its own into user.ini (a second [Density] section, a
    // density nobody typed); the dialog stays open so the name can be mended.
    const QString typed = Edit1->text();
    const std::string refusal = MaterialNameRefusal(typed.toLocal8Bit().toStdString());
    if (!refusal.empty()) {
        Prompts::Ask(
            this,
            {QStringLiteral("New material"), QString::fromStdString(refusal), PromptIcon::Error, {PromptButton::Ok}});
        return;
    }
    // An unreadable density keeps the dialog open with the error shown, so the user can correct it.
    const bool ok = RunGuarded(this, [&] {
        const QString name = Edit1->text();
        const double value = ParseDecimal(Edit2->text().toStdString());
        main->NewMaterialName = name;
        main->NewMaterialDensity = DensityFromUnit(value, ComboBox6->currentIndex());
    });
    if (ok)
        accept();
}

}  // namespace quillet::ui
