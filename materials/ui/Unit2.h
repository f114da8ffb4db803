#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet::ui {

// The New material dialog: a name and a density in one of the density units.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    void BitBtn1Click();

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* JvXPButton2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace quillet::ui
