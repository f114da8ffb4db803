#pragma once

#include <QDialog>

class QLabel;

namespace quillet::ui {

// The About box: the program's picture, name and version, the rights notice and the maker's two addresses as links.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent);

    // Open the home page / a mail "Information request" to the support address with the user's default programs.
    void Label24Click();
    void Label26Click();

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Label23 = nullptr;  // "Home Page:"
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;  // "E-mail:"
    QLabel* Label26 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quillet::ui
