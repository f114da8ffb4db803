#pragma once

#include <QWidget>

namespace quillet::ui {

// Holder of the profile tables, never shown: it reads the main window's shape caption and family list and writes its
// size list.
class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    void FillControl1();
    // Unit weight in kg/m of the selected size of the current shape; 0 when none matches.
    double CalcWeight() const;
};

}  // namespace quillet::ui
