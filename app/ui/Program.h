#pragma once

namespace quillet::ui {

class TForm1;
class TAboutBox;
class TForm2;
class TfrmVolumeConv;
class TfrmMassConv;
class TForm3;
class TfrmShape;

// The seven windows of the program, created at start-up in this order and alive until it ends. No handler runs
// before CreateWindows has returned (the main window's own start-up shows the rectangular bar, which needs no other
// window), so handlers use these pointers without checking them.
struct Windows {
    TForm1* Form1 = nullptr;
    TAboutBox* AboutBox = nullptr;
    TForm2* Form2 = nullptr;
    TfrmVolumeConv* frmVolumeConv = nullptr;
    TfrmMassConv* frmMassConv = nullptr;
    TForm3* Form3 = nullptr;
    TfrmShape* frmShape = nullptr;
};
Windows& AppWindows();

// The process-wide shape selector: index of the current shape (1 = "Bar_Rectangular").
int& ShapeIndex();

// The application title and the user's decimal separator; run once after the QApplication exists.
void InitialiseApplication();
// Creates the seven windows in order; the main window's creation runs its start-up steps.
void CreateWindows();
void DestroyWindows();

// The program entry: --help and --version print and return at once (app/CommandLine.h); otherwise the calculator
// reads no arguments and this returns when the main window closes.
int RunProgram(int argc, char** argv);

}  // namespace quillet::ui
