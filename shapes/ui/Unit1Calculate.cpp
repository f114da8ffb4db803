// ADD and SUBTRACT: from the panel's texts to a committed item and its report block. The item's calculation and
// booking are the core's (items/Item.h), shared with the import of item lists and the command line.
#include "app/ui/Unit1.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "shapes/ui/PanelFields.h"
#include "units/LengthUnits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

    PanelTexts panel;
    panel.shape = Label1->text().toStdString();
    panel.family = ComboBox3->currentText().toStdString();
    panel.size = ComboBox4->currentText().toStdString();
    panel.lengthText = EditLL->text().toStdString();
    panel.text = [this](Field field) { return FieldEdit(*this, field)->text().toStdString(); };
    panel.unit = LengthUnitAtRow(ComboBox11->currentIndex());
    panel.quantity = quantity;
    ItemInputs inputs = PanelInputs(panel);
    const ComputedItem item = ComputeItem(inputs);
    if (item.status == VolumeOutcome::Status::Warning) {
        Message(this, QStringLiteral("Warning"), item.warning);
        return;
    }
    if (item.status != VolumeOutcome::Status::Computed) {
        Message(this, QStringLiteral("Missing Dimensions"), kMissingDimensions);
        return;
    }
    inputs.sign = SignChar(sign);
    CommitItem(std::move(inputs), item);
    KeepBookedTexts();
}

}  // namespace quillet::ui
