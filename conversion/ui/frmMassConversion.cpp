#include "conversion/ui/frmMassConversion.h"

#include <QToolButton>

namespace quillet::ui {

// The full mass table, not the common one: a conversion may need any of its units.
TfrmMassConv::TfrmMassConv(QWidget* parent)
    : ConversionDialog(parent, QStringLiteral("frmMassConv"), QStringLiteral("Weight Conversion "), MassUnitTable(),
                       kKilogramRow, QStringLiteral("SpeedButton2"))
{
    SpeedButton2 = InfoButton;
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

void TfrmMassConv::SpeedButton2Click()
{
    ShowInformation();
}

}  // namespace quillet::ui
