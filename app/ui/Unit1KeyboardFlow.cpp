// The keyboard path through the main window: entering items one after another without the mouse and without
// adding to a value that was meant to be replaced.
#include "app/ui/Unit1.h"

#include "common/ui/ListSearch.h"
#include "common/ui/SelectOnFocus.h"
#include "profiles/ui/SizeNotes.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace quillet::ui {

namespace {

// A text field on this desktop also edits with a few keys of an old editor (Ctrl+E for the end of the line), and a
// field that has the keyboard would keep such a key from the menu item that shows it. The window's own keys come
// first in its fields: the field still has End for the end of the line.
class WindowKeysFirst : public QObject {
public:
    WindowKeysFirst(QObject* parent, QList<QKeySequence> keys) : QObject(parent), keys_(std::move(keys)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        // Left unaccepted, the key goes on to the window's shortcut.
        return keys_.contains(pressed);
    }

private:
    QList<QKeySequence> keys_;
};

}  // namespace

std::vector<QLineEdit*> TForm1::EntryFields() const
{
    return {EditA1, EditB1, EditC1, EditD1, EditL1, EditLL, EditP1, EditP2, EditP3, EditP4, EditPL};
}

void TForm1::SetUpKeyboardFlow()
{
    // Quantity and dimensions first, then the two commands, and only then the results and the other commands, so
    // that ADD is one Tab after the last field and Select Shape a few Shift+Tabs before the first. Hidden fields
    // are skipped.
    QWidget* const order[] = {btnShape,   QuantityEdit,    ComboBox11,       EditA1,      EditB1,       EditC1,
                              EditD1,     EditL1,          ComboBox3,        ComboBox4,   EditLL,       EditP1,
                              EditP2,     EditP3,          EditP4,           EditPL,      btnAddObject, btnAddAperture,
                              Edit7,      MassListBox,     CommonUnitMass,   AllUnitMass, Edit10,       VolumeListBox,
                              ComboBox16, SurfaceItemEdit, SurfaceTotalEdit, SurfaceUnit, btnUndo,      SpeedButton1,
                              btnSave,    btnPrint};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The size page as it reads, left to right and top to bottom: the shape and its cross-section on the left, then
    // the source value with its unit, CALCULATE with the length unit beside it, the result and Reset.
    QWidget* const sizeOrder[] = {ShapeType,     Edit2,     Edit3,   RoundBarDiameter, RoundTubeDiameter,
                                  RoundTubeWall, ComboBox2, Edit1,   ComboBox5,        btnCalcL,
                                  ComboBox7,     Edit4,     btnReset};
    for (size_t i = 1; i < std::size(sizeOrder); ++i)
        setTabOrder(sizeOrder[i - 1], sizeOrder[i]);

    // Return in the quantity or a dimension field presses ADD, Shift+Return presses SUBTRACT (ShiftReturnSubtracts).
    const auto pressAdd = [this] { btnAddObject->click(); };
    SelectAllOnFocus(QuantityEdit);
    connect(QuantityEdit, &QLineEdit::returnPressed, this, pressAdd);
    QuantityEdit->installEventFilter(this);
    for (QLineEdit* field : EntryFields()) {
        SelectAllOnFocus(field);
        connect(field, &QLineEdit::returnPressed, this, pressAdd);
        field->installEventFilter(this);
    }
    // Runs after the calculation, which was connected first: ready for the next item of the same shape.
    for (QPushButton* command : {btnAddObject, btnAddAperture})
        connect(command, &QPushButton::clicked, this, [this] { FocusFirstField(); });

    for (QComboBox* units :
         {CommonUnitMass, AllUnitMass, ComboBox16, SurfaceUnit, ComboBox5, ComboBox6, ComboBox7, ComboBox11})
        EnableTypeToFind(units, QStringLiteral("No unit matches \u201c%1\u201d"));
    // The toolkit's own type-ahead in a closed list stays on whatever the first keys found when the rest of the text
    // matches nothing: "Steel stainless" would leave carbon steel chosen, "Wox" the category "Wood".
    EnableTypeToFind(MaterialType, QStringLiteral("No category matches \u201c%1\u201d"));
    EnableTypeToFind(ComboBox1, QStringLiteral("No material matches \u201c%1\u201d"));
    EnableTypeToFind(ComboBox3, QStringLiteral("No type matches \u201c%1\u201d"));
    EnableTypeToFind(ComboBox2, QStringLiteral("No source matches \u201c%1\u201d"));
    ShowSizeNotes(ComboBox4, SizeNoteLabel);

    // The keys that no menu shows are named where the mouse would go instead.
    btnShape->setToolTip(QStringLiteral("Shows the list of shapes (F4)"));
    btnAddObject->setToolTip(QStringLiteral("Adds the item to the totals (Return in a field)"));
    btnAddAperture->setToolTip(QStringLiteral("Takes the item off the totals (Shift+Return in a field)"));

    // F4 opens the picker from anywhere, the size page included; a shape taken there hands the keyboard to its
    // first input.
    connect(SelectShapeKey, &QAction::triggered, this, [this] {
        MainPages->setCurrentIndex(0);
        btnShape->click();
    });

    QList<QKeySequence> windowKeys;
    for (const QAction* a : findChildren<QAction*>())
        if (!a->shortcut().isEmpty())
            windowKeys << a->shortcut();
    auto* keysFirst = new WindowKeysFirst(this, windowKeys);
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(keysFirst);

    // Return in any field of the size page presses CALCULATE.
    for (QLineEdit* field : {Edit1, Edit2, Edit3, RoundBarDiameter, RoundTubeDiameter, RoundTubeWall})
        connect(field, &QLineEdit::returnPressed, btnCalcL, &QPushButton::click);
}

bool TForm1::ShiftReturnSubtracts(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !qobject_cast<QLineEdit*>(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool ret = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!ret || !(key->modifiers() & Qt::ShiftModifier) || !static_cast<QWidget*>(watched)->isEnabled())
        return false;
    btnAddAperture->click();
    return true;
}

void TForm1::KeepBookedTexts()
{
    BookedTexts.clear();
    BookedTexts.emplace_back(QuantityEdit, QuantityEdit->text());
    for (QLineEdit* field : EntryFields())
        BookedTexts.emplace_back(field, field->text());
}

bool TForm1::CtrlZUndoesTheItem(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo))
        return false;
    const auto booked = std::find_if(BookedTexts.begin(), BookedTexts.end(),
                                     [watched](const auto& field) { return field.first == watched; });
    if (booked == BookedTexts.end() || booked->first->text() != booked->second || !Undo2->isEnabled())
        return false;
    Guarded([this] { Undo(); });
    return true;
}

void TForm1::FocusShapeInput()
{
    // A profile starts with its family list, every other shape with its first dimension.
    if (ComboBox3->isVisibleTo(this))
        ComboBox3->setFocus(Qt::OtherFocusReason);
    else
        FocusFirstField();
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
