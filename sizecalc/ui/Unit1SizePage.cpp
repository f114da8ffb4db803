// The size page: side of a cube or length of a bar from a mass or a volume.
#include "app/ui/Unit1.h"
#include "common/NumberFormat.h"
#include "common/ui/FillList.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "sizecalc/SizeCalculation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace quillet::ui {

void TForm1::ComboBox2Change()
{
    if (ComboBox2->currentText() == QLatin1String("Mass"))
        FillList(ComboBox5, SizeMassUnits(), &SizeSourceUnit::name);
    else if (ComboBox2->currentText() == QLatin1String("Volume"))
        FillList(ComboBox5, SizeVolumeUnits(), &SizeSourceUnit::name);
    ComboBox5->setCurrentIndex(0);
}

void TForm1::btnCalcLClick()
{
    SizeRequest request;
    request.shape = ShapeType->currentWidget() == ShapeTypeBar ? SizeShape::Bar : SizeShape::Cube;
    request.source = ComboBox2->currentIndex() == 0 ? SizeSource::Mass : SizeSource::Volume;
    request.value = Edit1->text().toStdString();
    request.sourceUnit = ComboBox5->currentIndex();
    request.sideA = Edit2->text().toStdString();
    request.sideB = Edit3->text().toStdString();
    request.lengthUnit = LengthUnitAtRow(ComboBox7->currentIndex());
    const std::optional<double> size = SizeFromRequest(request, [this] {
        ComboBox1Change();
        return CurrentDensity;
    });
    if (!size) {
        Edit4->clear();
        Prompts::Ask(
            this, {QStringLiteral("Missing Data"), ToQString(kMissingSizeData), PromptIcon::None, {PromptButton::Ok}});
        return;
    }
    Edit4->setText(ToQString(FormatFixed(*size, 12, 5)));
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
