#include "app/ui/Program.h"

#include "app/ui/CommandLine.h"
#include "app/ui/Unit1.h"
#include "app/ui/about.h"
#include "common/NumberFormat.h"
#include "conversion/ui/frmMassConversion.h"
#include "conversion/ui/frmVolumeConversion.h"
#include "materials/ui/Unit2.h"
#include "profiles/ui/Unit3.h"
#include "shapes/ui/frmSelectShape.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

namespace quillet::ui {

Windows& AppWindows()
{
    static Windows windows;
    return windows;
}

int& ShapeIndex()
{
    static int index = 1;
    return index;
}

void InitialiseApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillet.svg")));
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

void CreateWindows()
{
    Windows& w = AppWindows();
    w.Form1 = new TForm1;
    w.AboutBox = new TAboutBox(w.Form1);
    w.Form2 = new TForm2(w.Form1);
    w.frmVolumeConv = new TfrmVolumeConv(w.Form1);
    w.frmMassConv = new TfrmMassConv(w.Form1);
    w.Form3 = new TForm3(w.Form1);
    w.frmShape = new TfrmShape(w.Form1);
}

void DestroyWindows()
{
    delete AppWindows().Form1;  // owns the others
    AppWindows() = Windows{};
}

int RunProgram(int argc, char** argv)
{
    // --help and --version answer before the window system starts, so they work without a display.
    if (int exitCode = 0; HandleCommandLine(argc, argv, exitCode))
        return exitCode;
    QApplication app(argc, argv);
    InitialiseApplication();
    CreateWindows();
    AppWindows().Form1->show();
    const int result = app.exec();
    DestroyWindows();
    return result;
}

}  // namespace quillet::ui
