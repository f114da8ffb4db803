// The keyboard path through the main window: entering items one after another without the mouse and without
// adding to a value that was meant to be replaced.
#include "app/ui/Unit1.h"

#include "common/ui/ListSearch.h"
#include "common/ui/SelectOnFocus.h"
#include "profiles/ui/SizeNotes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace quillet::ui {

std::vector<QLineEdit*> TForm1::EntryFields() const
{
    return {EditA1, EditB1, EditC1, EditD1, EditL1, EditLL, EditP1, EditP2, EditP3, EditP4, EditPL};
}

void TForm1::SetUpKeyboardFlow()
{
    // Quantity and dimensions first, then the two commands, and only then the results and the other commands, so
    // that ADD is one Tab after the last field and Select Shape a few Shift+Tabs before the first. Hidden fields
    // are skipped.
    QWidget* const order[] = {btnShape,   QuantityEdit, ComboBox11,     EditA1,      EditB1,       EditC1,
                              EditD1,     EditL1,       ComboBox3,      ComboBox4,   EditLL,       EditP1,
                              EditP2,     EditP3,       EditP4,         EditPL,      btnAddObject, btnAddAperture,
                              Edit7,      MassListBox,  CommonUnitMass, AllUnitMass, Edit10,       VolumeListBox,
                              ComboBox16, btnUndo,      SpeedButton1,   btnSave,     btnPrint};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Return in the quantity or a dimension field presses ADD.
    const auto pressAdd = [this] { btnAddObject->click(); };
    SelectAllOnFocus(QuantityEdit);
    connect(QuantityEdit, &QLineEdit::returnPressed, this, pressAdd);
    for (QLineEdit* field : EntryFields()) {
        SelectAllOnFocus(field);
        connect(field, &QLineEdit::returnPressed, this, pressAdd);
    }
    // Runs after the calculation, which was connected first: ready for the next item of the same shape.
    for (QPushButton* command : {btnAddObject, btnAddAperture})
        connect(command, &QPushButton::clicked, this, [this] { FocusFirstField(); });

    for (QComboBox* units : {CommonUnitMass, AllUnitMass, ComboBox16, ComboBox5, ComboBox6, ComboBox7, ComboBox11})
        EnableTypeToFind(units, QStringLiteral("No unit matches \u201c%1\u201d"));
    // The toolkit's own type-ahead in a closed list stays on whatever the first keys found when the rest of the text
    // matches nothing: "Steel stainless" would leave carbon steel chosen, "Wox" the category "Wood".
    EnableTypeToFind(MaterialType, QStringLiteral("No category matches \u201c%1\u201d"));
    EnableTypeToFind(ComboBox1, QStringLiteral("No material matches \u201c%1\u201d"));
    EnableTypeToFind(ComboBox3, QStringLiteral("No type matches \u201c%1\u201d"));
    EnableTypeToFind(ComboBox2, QStringLiteral("No source matches \u201c%1\u201d"));
    ShowSizeNotes(ComboBox4, SizeNoteLabel);
}

void TForm1::FocusFirstField()
{
    for (QLineEdit* field : EntryFields()) {
        if (field->isVisibleTo(this) && field->isEnabled()) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            return;
        }
    }
}

}  // namespace quillet::ui
