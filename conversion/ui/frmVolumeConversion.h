#pragma once

#include "conversion/ui/ConversionDialog.h"

namespace quillet::ui {

// "Volume Conversion": any of the volume units of the main window's volume list into any other.
class TfrmVolumeConv : public ConversionDialog {
    Q_OBJECT

public:
    explicit TfrmVolumeConv(QWidget* parent);

    void SpeedButton1Click();

    QToolButton* SpeedButton1 = nullptr;
};

}  // namespace quillet::ui
