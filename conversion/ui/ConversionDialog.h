#pragma once

#include "units/UnitTables.h"

#include <QDialog>
#include <QStringList>

#include <span>

class QAbstractItemModel;
class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QToolButton;

namespace quillet::ui {

// The dialog both conversion dialogs are made of: a quantity, a "From:" and a "To:" unit of one unit table, and a
// result line meant for copying. It is created once and only hidden when closed, so its fields keep their values
// between showings.
class ConversionDialog : public QDialog {
    Q_OBJECT

public:
    // table: the main window's unit table whose names fill both lists and whose factors convert; initialRow: the row
    // both lists start at. infoButtonName: the object name of the button that shows the information message.
    ConversionDialog(QWidget* parent, const QString& objectName, const QString& caption, std::span<const UnitRow> table,
                     int initialRow, const QString& infoButtonName);

    // The conversion, run on every change of the quantity and of either list. Writes the result line into Edit2 and
    // its tool tip. An unreadable quantity or an overflow empties Edit2 (its placeholder says why) and goes to the
    // general error display; a list whose typed text names no unit empties Edit2 likewise and converts nothing.
    void ComboBox1Change();
    void Edit1Change();
    // The information message about the result line.
    void ShowInformation();

    // The row a list stands at: the selected row while its field shows that row's name, otherwise the row whose
    // name was typed in full, or -1 for text that names no unit.
    int SelectedRow(const QComboBox* list) const;

    std::span<const UnitRow> Table() const { return table_; }

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* InfoButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* MakeUnitList(const char* name, int y, int initialRow, QAbstractItemModel* names);
    // The names of the table that contain the text, exact and prefix matches first: what the list's search offers.
    QStringList RankedUnitNames(const QString& text) const;
    // Makes the list's completer offer the units that match `text`, best first. The completer's model is made here,
    // on the first keystroke or Return, not with the list: setting a completer's model costs as much as the list.
    void OfferMatches(QCompleter* completer, const QString& text) const;
    // Return in a list whose text the search narrows to one unit takes that unit, as picking it in the offer would
    // ("troy o" and Return). False, and the key goes on as usual, when the offer holds more or fewer units or the user
    // went to one of its rows.
    bool TakeOnlyOfferedUnit(QComboBox* list);
    void ShowNoResult(const QString& why);

    std::span<const UnitRow> table_;
    // Set while a conversion runs, including while its error box is open: a change that arrives then (a keystroke
    // the box let through, an event of a nested loop) must not convert again and open a second box.
    bool converting_ = false;
};

}  // namespace quillet::ui
