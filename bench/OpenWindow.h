#pragma once

#include "app/ui/Program.h"
#include "app/ui/Unit1.h"

#include <QApplication>
#include <QLineEdit>

namespace quillet::ui {

// The main window as a user finds it after start-up (made, shown, first activated), with `shapeIndex` chosen when it
// is not negative. The benchmarks measure from here.
inline TForm1* OpenMainWindow(int shapeIndex = -1)
{
    CreateWindows();
    TForm1* form = AppWindows().Form1;
    form->show();
    form->FormActivate();
    if (shapeIndex >= 0) {
        ShapeIndex() = shapeIndex;
        form->ShowShapeParameters();
    }
    QApplication::processEvents();
    return form;
}

inline constexpr int kCubeShape = 30;

}  // namespace quillet::ui
