// Interaction costs of the real windows, offscreen, with 0, 1,000 and 10,000 items already booked: one ADD press (a
// cube, both result lists refreshed), one keystroke in each conversion dialog, one shape chosen in the picker and one
// material category change. Each step includes the repaint of what it changed, as the event loop would do before
// the next frame. A frame is 16 ms; the cost should grow no faster than the number of items.
#include "app/ui/Program.h"
#include "app/ui/Unit1.h"
#include "bench/OpenWindow.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "conversion/ui/frmMassConversion.h"
#include "conversion/ui/frmVolumeConversion.h"
#include "shapes/ui/frmSelectShape.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

using namespace quillet::ui;

// The main window, shown and activated, a cube of 10 chosen and `items` of them booked.
TForm1* OpenWithItems(int64_t items)
{
    TForm1* form = OpenMainWindow(kCubeShape);
    form->EditA1->setText(QStringLiteral("10"));
    for (int64_t i = 0; i < items; ++i)
        form->Calculate(form->btnAddObject);
    QApplication::processEvents();
    return form;
}

void Close(benchmark::State& state)
{
    state.SetLabel(std::to_string(state.range(0)) + " items booked");
    DestroyWindows();
}

void AddPress(benchmark::State& state)
{
    TForm1* form = OpenWithItems(state.range(0));
    for (auto _ : state) {
        form->btnAddObject->click();
        form->MassListBox->repaint();
        form->VolumeListBox->repaint();
        state.PauseTiming();
        form->Undo();  // keep the item count fixed
        state.ResumeTiming();
    }
    Close(state);
}

// One key typed into the quantity field, the next one takes it away again: every iteration is one keystroke and
// one conversion.
void Keystroke(benchmark::State& state, ConversionDialog* dialog)
{
    dialog->show();
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(dialog->Edit1, typed ? Qt::Key_Backspace : Qt::Key_7);
        typed = !typed;
        dialog->Edit1->repaint();
        dialog->Edit2->repaint();
    }
    dialog->hide();
}

void VolumeConversionKeystroke(benchmark::State& state)
{
    OpenWithItems(state.range(0));
    Keystroke(state, AppWindows().frmVolumeConv());
    Close(state);
}

void MassConversionKeystroke(benchmark::State& state)
{
    OpenWithItems(state.range(0));
    Keystroke(state, AppWindows().frmMassConv());
    Close(state);
}

// A shape selected in the picker and OK pressed: the main window's shape panel and picture change.
void PickerShapeChange(benchmark::State& state)
{
    TForm1* form = OpenWithItems(state.range(0));
    TfrmShape* picker = AppWindows().frmShape();
    int shape = 0;
    for (auto _ : state) {
        shape = (shape + 7) % 62;
        picker->MView->setCurrentRow(shape);
        picker->btOKClick();
        form->ShapeGroup->repaint();
    }
    Close(state);
}

void MaterialCategoryChange(benchmark::State& state)
{
    TForm1* form = OpenWithItems(state.range(0));
    int category = 0;
    for (auto _ : state) {
        category = category == 0 ? 2 : 0;
        form->MaterialType->setCurrentIndex(category);
        form->MaterialTypeChange();
        form->MaterialGroup->repaint();
    }
    Close(state);
}

// The first opening of a dialog or of a list's popup in a fresh set of windows: whatever start-up leaves for later
// (fitting a dialog's texts, drawing the picker's pictures, making a popup) is paid here. Each iteration makes the
// windows anew, untimed, and times the opening with its first paint.
struct Opening {
    const char* name;  // a dialog's or a list's objectName
    bool isList;
    const char* dialog;  // the dialog that holds the list; nullptr: the main window
};
constexpr Opening kOpenings[] = {
    {"AboutBox", false, nullptr},
    {"Form2", false, nullptr},
    {"frmVolumeConv", false, nullptr},
    {"frmMassConv", false, nullptr},
    {"frmShape", false, nullptr},
    {"MaterialType", true, nullptr},
    {"ComboBox1", true, nullptr},
    {"ComboBox3", true, nullptr},
    {"ComboBox4", true, nullptr},
    {"ComboBox6", true, nullptr},
    {"ComboBox11", true, nullptr},
    {"CommonUnitMass", true, nullptr},
    {"AllUnitMass", true, nullptr},
    {"ComboBox16", true, nullptr},
    {"ComboBox2", true, nullptr},
    {"ComboBox5", true, nullptr},
    {"ComboBox7", true, nullptr},
    // The conversion dialogs' unit lists make their popup when first opened.
    {"ComboBox1", true, "frmVolumeConv"},
    {"ComboBox1", true, "frmMassConv"},
};

void FirstOpening(benchmark::State& state)
{
    const Opening& opening = kOpenings[state.range(0)];
    state.SetLabel(opening.dialog ? std::string(opening.dialog) + "." + opening.name : std::string(opening.name));
    for (auto _ : state) {
        TForm1* form = OpenMainWindow(kCubeShape);
        // The main window's own lists: a dialog has a ComboBox6 of its own.
        QWidget* holder = form->centralWidget();
        if (opening.dialog) {
            holder = form->findChild<QWidget*>(QLatin1String(opening.dialog));
            holder->show();  // untimed: the dialog's own first opening is timed on its own
        }
        QElapsedTimer timer;
        timer.start();
        if (opening.isList) {
            auto* list = holder->findChild<QComboBox*>(QLatin1String(opening.name));
            list->showPopup();
            list->view()->repaint();
            state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
            list->hidePopup();
            if (opening.dialog)
                holder->hide();
        } else {
            auto* window = form->findChild<QWidget*>(QLatin1String(opening.name));
            window->show();
            window->repaint();
            state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
            window->hide();
        }
        DestroyWindows();
    }
}
// Ten openings a run: each one makes every window anew, which costs far more than the opening.
BENCHMARK(FirstOpening)
    ->DenseRange(0, std::size(kOpenings) - 1)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

#define QUILLET_INTERACTION(name) BENCHMARK(name)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)

QUILLET_INTERACTION(AddPress);
QUILLET_INTERACTION(VolumeConversionKeystroke);
QUILLET_INTERACTION(MassConversionKeystroke);
QUILLET_INTERACTION(PickerShapeChange);
QUILLET_INTERACTION(MaterialCategoryChange);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitialiseApplication();
    quillet::SetDecimalSeparator(".");
    // Benchmarks answer every prompt with OK.
    Prompts::Handlers handlers;
    handlers.ask = [](const Prompt&) { return PromptButton::Ok; };
    Prompts::SetHandlers(handlers);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
