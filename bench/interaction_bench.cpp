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
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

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
    Keystroke(state, AppWindows().frmVolumeConv);
    Close(state);
}

void MassConversionKeystroke(benchmark::State& state)
{
    OpenWithItems(state.range(0));
    Keystroke(state, AppWindows().frmMassConv);
    Close(state);
}

// A shape selected in the picker and OK pressed: the main window's shape panel and picture change.
void PickerShapeChange(benchmark::State& state)
{
    TForm1* form = OpenWithItems(state.range(0));
    TfrmShape* picker = AppWindows().frmShape;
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
