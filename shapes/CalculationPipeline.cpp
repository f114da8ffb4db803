// ADD and SUBTRACT: from the panel's texts to a committed item and its report block.
#include "app/Program.h"
#include "app/Unit1.h"
#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "common/Prompts.h"
#include "profiles/ProfileTable.h"
#include "profiles/Unit3.h"
#include "shapes/ItemBlock.h"
#include "shapes/LengthUnits.h"
#include "shapes/PanelFields.h"
#include "shapes/VolumeFormulas.h"

#include <QComboBox>
#include <QPushButton>

namespace quillet::ui {

namespace {

constexpr std::string_view kMissingDimensions = "Unable to calculate.\r\nPlease recheck all your data and try again.";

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

    const std::string shapeName = Label1->text().toStdString();
    const int unit = ComboBox11->currentIndex();
    const std::string unitName = ComboBox11->currentText().toStdString();

    bool computed = false;
    double volume = 0;
    std::vector<std::string> shapeLines;
    ItemInputs inputs;
    inputs.sign = SignChar(sign);
    inputs.shape = shapeName;
    inputs.unit = unitName;
    inputs.quantity = quantity;
    if (const ShapeInfo* shape = FindShape(shapeName)) {
        const std::string family = ComboBox3->currentText().toStdString();
        if (shape->kind == PanelKind::Profile)
            inputs.family = family;
        if (shape->kind == PanelKind::Profile && family != kFreeSizeFamily) {
            const QString lengthText = EditLL->text();
            if (!lengthText.isEmpty()) {
                computed = true;
                inputs.size = ComboBox4->currentText().toStdString();
                inputs.dimensions.emplace_back(DimensionName(Label17->text().toStdString()),
                                               lengthText.toStdString());
                const double length = ParseDecimal(lengthText.toStdString());
                volume = StandardSizeVolume(AppWindows().Form3->CalcWeight(), length, unit, quantity);
                shapeLines = StandardSizeLines(shape->name, ComboBox4->currentText().toStdString(),
                                               lengthText.toStdString(), unitName);
            }
        } else {
            const FieldText text = [this](Field field) { return FieldEdit(*this, field)->text().toStdString(); };
            const VolumeOutcome outcome = ComputeVolume(*shape, text, quantity);
            if (outcome.status == VolumeOutcome::Status::Warning) {
                Message(this, QStringLiteral("Warning"), outcome.warning);
                return;
            }
            if (outcome.status == VolumeOutcome::Status::Computed) {
                computed = true;
                volume = outcome.volume;
                shapeLines.emplace_back(shape->heading);
                for (std::string& line : DimensionLines(*shape, text, unitName))
                    shapeLines.push_back(std::move(line));
                for (const PanelRow& row : shape->rows)
                    inputs.dimensions.emplace_back(DimensionName(row.caption), text(row.field));
            }
        }
    }
    if (!computed) {
        Message(this, QStringLiteral("Missing Dimensions"), kMissingDimensions);
        return;
    }

    const double cubicMetres = Checked([&] { return CubicUnitToCubicMetres(volume, unit); });
    CommitItem(cubicMetres, sign);
    inputs.category = MaterialType->currentText().toStdString();
    inputs.material = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText().toStdString() : std::string();
    inputs.density = CurrentDensity;
    RecordItem(std::move(inputs));

    ItemBlockParts parts;
    parts.materialName = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText().toStdString() : std::string();
    parts.densityLabel = DensityLabel->text().toStdString();
    parts.densityUnit = ComboBox6->currentIndex();
    parts.shapeLines = std::move(shapeLines);
    parts.quantityText = QuantityEdit->text().toStdString();
    parts.massInUnit = ItemMassInUnit;
    parts.massUnit = SelectedMassUnitName().toStdString();
    parts.volumeInUnit = ItemVolumeInUnit;
    parts.volumeUnit = ComboBox16->currentText().toStdString();
    for (std::string& line : ItemBlock(parts))
        Totals.AppendReportLine(std::move(line));
}

}  // namespace quillet::ui
