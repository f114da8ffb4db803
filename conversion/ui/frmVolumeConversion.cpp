#include "conversion/ui/frmVolumeConversion.h"

#include <QToolButton>

namespace quillet::ui {

TfrmVolumeConv::TfrmVolumeConv(QWidget* parent)
    : ConversionDialog(parent, QStringLiteral("frmVolumeConv"), QStringLiteral("Volume Conversion "), VolumeUnitTable(),
                       kCubicMeterRow, QStringLiteral("SpeedButton1"))
{
    SpeedButton1 = InfoButton;
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TfrmVolumeConv::SpeedButton1Click()
{
    ShowInformation();
}

}  // namespace quillet::ui
