#pragma once

#include "conversion/ui/ConversionDialog.h"

namespace quillet::ui {

// "Weight Conversion": any of the mass units of the main window's full mass list into any other.
class TfrmMassConv : public ConversionDialog {
    Q_OBJECT

public:
    explicit TfrmMassConv(QWidget* parent);

    void SpeedButton2Click();

    QToolButton* SpeedButton2 = nullptr;
};

}  // namespace quillet::ui
