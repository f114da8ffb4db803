#pragma once

namespace quillet::ui {

class TForm1;
class TAboutBox;
class TForm2;
class TfrmVolumeConv;
class TfrmMassConv;
class TForm3;
class TfrmShape;

// The seven windows of the program. The main window is made by CreateWindows and runs its start-up steps; every
// other window is made, with the main window as its parent, when it is first asked for (its first showing, or the
// first handler that needs it), and lives from then until the program ends, keeping its controls' values between
// showings. Start-up makes nothing the first paint does not show.
class Windows {
public:
    TForm1* Form1 = nullptr;
    TAboutBox* AboutBox();
    TForm2* Form2();
    TfrmVolumeConv* frmVolumeConv();
    TfrmMassConv* frmMassConv();
    TForm3* Form3();
    TfrmShape* frmShape();
    // Forgets every window; the main window, which owns the others, is deleted by the caller.
    void Clear() { *this = Windows{}; }

private:
    TAboutBox* aboutBox_ = nullptr;
    TForm2* form2_ = nullptr;
    TfrmVolumeConv* frmVolumeConv_ = nullptr;
    TfrmMassConv* frmMassConv_ = nullptr;
    TForm3* form3_ = nullptr;
    TfrmShape* frmShape_ = nullptr;
};
Windows& AppWindows();

// The process-wide shape selector: index of the current shape (1 = "Bar_Rectangular").
int& ShapeIndex();

// The application title and the user's decimal separator; run once after the QApplication exists.
void InitialiseApplication();
// Creates the main window, whose creation runs its start-up steps.
void CreateWindows();
void DestroyWindows();

// The program entry: --help and --version print and return at once (app/CommandLine.h); otherwise the calculator
// reads no arguments and this returns when the main window closes.
int RunProgram(int argc, char** argv);

}  // namespace quillet::ui
