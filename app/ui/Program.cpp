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

namespace {

// The window at `slot`, made with the main window as its parent the first time it is asked for.
template <class Window>
Window* MadeOnce(Window*& slot, TForm1* owner)
{
    if (!slot && owner)
        slot = new Window(owner);
    return slot;
}

}  // namespace

TAboutBox* Windows::AboutBox()
{
    return MadeOnce(aboutBox_, Form1);
}

TForm2* Windows::Form2()
{
    return MadeOnce(form2_, Form1);
}

TfrmVolumeConv* Windows::frmVolumeConv()
{
    return MadeOnce(frmVolumeConv_, Form1);
}

TfrmMassConv* Windows::frmMassConv()
{
    return MadeOnce(frmMassConv_, Form1);
}

TForm3* Windows::Form3()
{
    return MadeOnce(form3_, Form1);
}

TfrmShape* Windows::frmShape()
{
    return MadeOnce(frmShape_, Form1);
}

void CreateWindows()
{
    AppWindows().Form1 = new TForm1;
}

void DestroyWindows()
{
    delete AppWindows().Form1;  // owns the others
    AppWindows().Clear();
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
