/*
 * Maps a catalogue field to the main form's edit box and label for it, so the panel code and the
 * calculation can work from Field values instead of naming widgets. Both lookups return the form's
 * own pointers; nothing is created or owned here.
 */
#pragma once

#include "app/ui/Unit1.h"
#include "common/ui/QtText.h"
#include "shapes/ShapeCatalogue.h"

#include <QLabel>
#include <QLineEdit>

namespace quillet::ui {

inline QLineEdit* FieldEdit(const TForm1& form, Field field)
{
    switch (field) {
    case Field::A1:
        return form.EditA1;
    case Field::B1:
        return form.EditB1;
    case Field::C1:
        return form.EditC1;
    case Field::D1:
        return form.EditD1;
    case Field::L1:
        return form.EditL1;
    case Field::P1:
        return form.EditP1;
    case Field::P2:
        return form.EditP2;
    case Field::P3:
        return form.EditP3;
    case Field::P4:
        return form.EditP4;
    case Field::PL:
        return form.EditPL;
    }
    // Without a default case a compiler can warn when a new Field is not handled; callers use the
    // pointer unchecked.
    return nullptr;
}

inline QLabel* FieldLabel(const TForm1& form, Field field)
{
    switch (field) {
    case Field::A1:
        return form.LabelA1;
    case Field::B1:
        return form.LabelB1;
    case Field::C1:
        return form.LabelC1;
    case Field::D1:
        return form.LabelD1;
    case Field::L1:
        return form.LabelL1;
    case Field::P1:
        return form.LabelP1;
    case Field::P2:
        return form.LabelP2;
    case Field::P3:
        return form.LabelP3;
    case Field::P4:
        return form.LabelP4;
    case Field::PL:
        return form.LabelPL;
    }
    return nullptr;
}

}  // namespace quillet::ui
