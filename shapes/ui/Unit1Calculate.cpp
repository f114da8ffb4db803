// ADD and SUBTRACT: from the panel's texts to a committed item and its report block. The calculation itself is the
// core's (CalculatePanel), shared with the import of item lists and the command line.
#include "app/ui/Unit1.h"
#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "shapes/ItemBlock.h"
#include "shapes/LengthUnits.h"
#include "shapes/PanelCalculation.h"
#include "shapes/ui/PanelFields.h"

#include <QComboBox>
#include <QPushButton>

namespace quillet::ui {

namespace {

void Message(QWidget* parent, const QString& caption, std::string_view text)
{
    Prompts::Ask(parent, {caption, ToQString(text), PromptIcon::None, {PromptButton::Ok}});
}

}  // namespace

void TForm1::Calculate(QObject* sender)
{
    const Sign sign = sender == static_cast<QObject*>(btnAddAperture) ? Sign::Subtract : Sign::Add;

    // The quantity is normalised on every press, also when the calculation then fails.
    const int32_t quantity = ParseQuantity(QuantityEdit->text().toStdString());
    QuantityEdit->setText(QString::number(quantity));

    PanelState panel;
    panel.shapeName = Label1->text().toStdString();
    panel.family = ComboBox3->currentText().toStdString();
    panel.size = ComboBox4->currentText().toStdString();
    panel.lengthCaption = Label17->text().toStdString();
    panel.lengthText = EditLL->text().toStdString();
    panel.text = [this](Field field) { return FieldEdit(*this, field)->text().toStdString(); };
    panel.unit = LengthUnitAtRow(ComboBox11->currentIndex());
    panel.unitName = ComboBox11->currentText().toStdString();
    panel.quantity = quantity;
    PanelItem item = CalculatePanel(panel);
    if (item.status == VolumeOutcome::Status::Warning) {
        Message(this, QStringLiteral("Warning"), item.warning);
        return;
    }
    if (item.status != VolumeOutcome::Status::Computed) {
        Message(this, QStringLiteral("Missing Dimensions"), kMissingDimensions);
        return;
    }

    const double cubicMetres = Checked([&] { return CubicUnitToCubicMetres(item.volume, panel.unit); });
    const ItemInUnits committed = CommitItem(cubicMetres, sign);
    ItemInputs inputs = std::move(item.inputs);
    inputs.sign = SignChar(sign);
    inputs.category = MaterialType->currentText().toStdString();
    inputs.material = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText().toStdString() : std::string();
    inputs.density = CurrentDensity;
    RecordItem(std::move(inputs));

    ItemBlockParts parts;
    parts.materialName = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText().toStdString() : std::string();
    parts.densityLabel = DensityLabel->text().toStdString();
    parts.densityUnit = ComboBox6->currentIndex();
    parts.shapeLines = std::move(item.shapeLines);
    parts.quantityText = QuantityEdit->text().toStdString();
    parts.massInUnit = committed.mass;
    parts.massUnit = SelectedMassUnitName().toStdString();
    parts.volumeInUnit = committed.volume;
    parts.volumeUnit = ComboBox16->currentText().toStdString();
    for (std::string& line : ItemBlock(parts))
        Totals.AppendReportLine(std::move(line));
}

}  // namespace quillet::ui
