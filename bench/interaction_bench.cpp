// Interaction costs of the real main window, offscreen: one ADD press (a cube, both result lists refreshed) with
// 0, 1,000 and 10,000 items already booked. A frame is 16 ms.
#include "app/Program.h"
#include "app/Unit1.h"
#include "common/NumberFormat.h"
#include "common/Prompts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

using namespace quillet::ui;

void ChooseCube(TForm1* form)
{
    ShapeIndex() = 30;
    form->ShowShapeParameters();
    form->EditA1->setText(QStringLiteral("10"));
}

void AddPress(benchmark::State& state)
{
    CreateWindows();
    TForm1* form = AppWindows().Form1;
    form->show();
    form->FormActivate();
    ChooseCube(form);
    for (int64_t i = 0; i < state.range(0); ++i)
        form->Calculate(form->btnAddObject);
    QApplication::processEvents();
    for (auto _ : state) {
        form->btnAddObject->click();
        // Let the views lay out and paint what the refresh changed, as the event loop would before the next frame.
        form->MassListBox->repaint();
        form->VolumeListBox->repaint();
        state.PauseTiming();
        form->Undo();  // keep the item count fixed
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(state.range(0)) + " items booked");
    DestroyWindows();
}
BENCHMARK(AddPress)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void MaterialCategoryChange(benchmark::State& state)
{
    CreateWindows();
    TForm1* form = AppWindows().Form1;
    form->show();
    form->FormActivate();
    int category = 0;
    for (auto _ : state) {
        category = category == 0 ? 2 : 0;
        form->MaterialType->setCurrentIndex(category);
        form->MaterialTypeChange();
    }
    DestroyWindows();
}
BENCHMARK(MaterialCategoryChange)->Unit(benchmark::kMillisecond);

void ShapeChange(benchmark::State& state)
{
    CreateWindows();
    TForm1* form = AppWindows().Form1;
    form->show();
    form->FormActivate();
    int shape = 0;
    for (auto _ : state) {
        ShapeIndex() = shape;
        form->ShowShapeParameters();
        shape = (shape + 7) % 62;
    }
    DestroyWindows();
}
BENCHMARK(ShapeChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitialiseApplication();
    // Benchmarks answer no prompt; count any that would appear.
    Prompts::Handlers handlers;
    handlers.ask = [](const Prompt&) { return PromptButton::Ok; };
    Prompts::SetHandlers(handlers);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
