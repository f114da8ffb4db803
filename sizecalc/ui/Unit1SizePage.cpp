// The size page: side of a cube or length of a bar from a mass or a volume.
#include "app/ui/Unit1.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "sizecalc/SizeCalculation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace quillet::ui {

namespace {

void FillSourceUnits(QComboBox* list, std::span<const SizeSourceUnit> table)
{
    list->clear();
    for (const SizeSourceUnit& unit : table)
        list->addItem(ToQString(unit.name));
}

}  // namespace

void TForm1::ComboBox2Change()
{
    if (ComboBox2->currentText() == QLatin1String("Mass"))
        FillSourceUnits(ComboBox5, SizeMassUnits());
    else if (ComboBox2->currentText() == QLatin1String("Volume"))
        FillSourceUnits(ComboBox5, SizeVolumeUnits());
    ComboBox5->setCurrentIndex(0);
}

void TForm1::btnCalcLClick()
{
    bool ok = false;
    double x = 0;
    const int lengthUnit = ComboBox7->currentIndex();
    const bool mass = ComboBox2->currentIndex() == 0;
    // The source value in kg or m3; the mass case reads the selected material's density anew.
    const auto source = [&] {
        const double v = ParseDecimal(Edit1->text().toStdString());
        if (mass) {
            const double m = ToBaseUnit(SizeMassUnits(), ComboBox5->currentIndex(), v);
            ComboBox1Change();
            return m;
        }
        return ToBaseUnit(SizeVolumeUnits(), ComboBox5->currentIndex(), v);
    };
    if (ShapeType->currentWidget() == ShapeTypeCube && !Edit1->text().isEmpty()) {
        ok = true;
        const double value = source();
        x = mass ? CubeSideFromMass(value, CurrentDensity, lengthUnit) : CubeSide(value, lengthUnit);
    }
    if (ShapeType->currentWidget() == ShapeTypeBar && !Edit1->text().isEmpty() && !Edit2->text().isEmpty() &&
        !Edit3->text().isEmpty()) {
        ok = true;
        const double a = SideInMetres(ParseDecimal(Edit2->text().toStdString()), lengthUnit);
        const double b = SideInMetres(ParseDecimal(Edit3->text().toStdString()), lengthUnit);
        const double value = source();
        x = mass ? BarLengthFromMass(value, a, b, CurrentDensity, lengthUnit) : BarLength(value, a, b, lengthUnit);
    }
    if (!ok) {
        Edit4->clear();
        Prompts::Ask(
            this, {QStringLiteral("Missing Data"), ToQString(kMissingSizeData), PromptIcon::None, {PromptButton::Ok}});
        return;
    }
    Edit4->setText(QString::fromStdString(FormatFixed(x, 12, 5)));
}

void TForm1::ShapeTypeChange()
{
    const bool bar = ShapeType->currentWidget() == ShapeTypeBar;
    Label12->setText(bar ? QStringLiteral("L =") : QStringLiteral("A ="));
    btnCalcL->setToolTip(bar ? QStringLiteral("Calculates the length if both A and B is known.") : QString());
    Edit4->clear();
}

void TForm1::ComboBox7Change()
{
    Edit4->clear();
}

void TForm1::btnResetClick()
{
    Edit4->clear();
}

}  // namespace quillet::ui
