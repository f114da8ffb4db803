// The size page: side of a cube or length of a bar from a mass or a volume.
#include "app/ui/Unit1.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "common/ui/TableListModel.h"
#include "sizecalc/SizeCalculation.h"
#include "units/LengthUnits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace quillet::ui {

void TForm1::ComboBox2Change()
{
    if (ComboBox2->currentText() == QLatin1String("Mass"))
        ShowTable(ComboBox5, SizeMassUnits(), &SizeSourceUnit::name);
    else if (ComboBox2->currentText() == QLatin1String("Volume"))
        ShowTable(ComboBox5, SizeVolumeUnits(), &SizeSourceUnit::name);
    ComboBox5->setCurrentIndex(0);
}

void TForm1::btnCalcLClick()
{
    SizeRequest request;
    QWidget* const page = ShapeType->currentWidget();
    request.shape = page == ShapeTypeBar         ? SizeShape::Bar
                    : page == ShapeTypeRoundBar  ? SizeShape::RoundBar
                    : page == ShapeTypeRoundTube ? SizeShape::RoundTube
                                                 : SizeShape::Cube;
    request.source = ComboBox2->currentIndex() == 0 ? SizeSource::Mass : SizeSource::Volume;
    request.value = Edit1->text().toStdString();
    request.sourceUnit = ComboBox5->currentIndex();
    // The cross-section from the fields of the page shown.
    if (request.shape == SizeShape::RoundBar) {
        request.sideA = RoundBarDiameter->text().toStdString();
    } else if (request.shape == SizeShape::RoundTube) {
        request.sideA = RoundTubeDiameter->text().toStdString();
        request.sideB = RoundTubeWall->text().toStdString();
    } else {
        request.sideA = Edit2->text().toStdString();
        request.sideB = Edit3->text().toStdString();
    }
    request.lengthUnit = LengthUnitAtRow(ComboBox7->currentIndex());
    const SizeAnswer answer = SizeFromRequest(request, [this] {
        ComboBox1Change();
        return CurrentDensity;
    });
    switch (answer.status) {
    case SizeAnswer::Status::Computed:
        Edit4->setText(ToQString(FormatFixed(answer.size, 12, 5)));
        break;
    case SizeAnswer::Status::Missing:
        Edit4->clear();
        Prompts::Ask(
            this, {QStringLiteral("Missing Data"), ToQString(kMissingSizeData), PromptIcon::None, {PromptButton::Ok}});
        break;
    case SizeAnswer::Status::Refused:
        // No result stays on show for dimensions that were refused.
        Edit4->clear();
        Prompts::Ask(
            this,
            {QStringLiteral("Wrong Dimensions"), ToQString(answer.refusal), PromptIcon::None, {PromptButton::Ok}});
        break;
    }
}

void TForm1::ShapeTypeChange()
{
    QWidget* const page = ShapeType->currentWidget();
    Label12->setText(page == ShapeTypeCube ? QStringLiteral("A =") : QStringLiteral("L ="));
    QString hint;
    if (page == ShapeTypeBar)
        hint = QStringLiteral("Calculates the length if both A and B is known.");
    else if (page == ShapeTypeRoundBar)
        hint = QStringLiteral("Calculates the length if D is known.");
    else if (page == ShapeTypeRoundTube)
        hint = QStringLiteral("Calculates the length if both D and T are known.");
    btnCalcL->setToolTip(hint);
    Edit4->clear();
}

void TForm1::ComboBox7Change()
{
    Edit4->clear();
    ShowCrossSectionUnit();
}

void TForm1::ShowCrossSectionUnit()
{
    const QString symbol = ToQString(LengthUnitInfo(LengthUnitAtRow(ComboBox7->currentIndex())).symbol);
    for (QLabel* unit : {Edit2Unit, Edit3Unit, RoundBarDiameterUnit, RoundTubeDiameterUnit, RoundTubeWallUnit})
        unit->setText(symbol);
}

void TForm1::btnResetClick()
{
    Edit4->clear();
}

}  // namespace quillet::ui
