// Importing an item list of 10,000 and 100,000 rows in the main window, offscreen: the file read, every row computed,
// all of them booked and both result lists refreshed and repainted. Goal: under 2 s. The core's part alone (reading and
// computing the rows, booking them) is measured beside it.
#include "app/ui/Program.h"
#include "app/ui/Settings.h"
#include "app/ui/Unit1.h"
#include "bench/ItemListText.h"
#include "bench/OpenWindow.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "lists/ItemImport.h"
#include "materials/Materials.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace quillet;
using namespace quillet::ui;

// Google Benchmark may call this several times for one row count while it settles the number of
// passes, so the list file, the handlers and the window are made afresh on each call, outside the
// timed loop.
void WindowImport(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("items.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(bench::ItemListText(state.range(0))));
    // Closing flushes the buffered rows, so the import reads the whole list.
    file.close();

    // These stand in for the dialogs, which would otherwise wait for a user. The file name handler
    // holds a reference to the local path, so the handlers are reset before this function returns.
    Prompts::Handlers handlers;
    handlers.openFileName = [&](const SaveRequest&) { return path; };
    handlers.ask = [](const Prompt&) { return PromptButton::Ok; };
    handlers.progress = [](int, int) { return true; };
    Prompts::SetHandlers(handlers);
    TForm1* form = OpenMainWindow();
    for (auto _ : state) {
        form->ImportItems1Click();
        // A repaint draws at once, where an update would wait for the event loop and fall outside
        // the measured time.
        form->MassListBox->repaint();
        form->VolumeListBox->repaint();
        state.PauseTiming();
        if (form->Totals.ItemCount() != static_cast<size_t>(state.range(0)))
            state.SkipWithError("the import booked a different number of items");
        // Each pass must start with no items: the count check expects exactly one list's rows,
        // 10,000 and not 20,000 on the second pass.
        form->Reset();
        state.ResumeTiming();
    }
    DestroyWindows();
    Prompts::ResetHandlers();
    state.SetLabel(std::to_string(state.range(0)) + " rows");
}

// The text is built once, untimed; each pass parses and books it into a new accumulator, with no
// file or window involved.
void CoreImport(benchmark::State& state)
{
    const std::string text = bench::ItemListText(state.range(0));
    ImportSettings settings;
    settings.categoryFile = [](int category) { return Paths().CategoryFile(category); };
    const DisplayUnits units{"gram", 0.001, "cubic millimeter", 1e-9};
    for (auto _ : state) {
        Accumulator totals;
        quillet::ItemList list(text);
        ImportItemList(totals, list, settings, units);
        // Using the total keeps the compiler from dropping the work as unused.
        benchmark::DoNotOptimize(totals.TotalMass());
    }
    state.SetLabel(std::to_string(state.range(0)) + " rows");
}

// Wall time is what a user waits for; the core's run below keeps the default, CPU time.
BENCHMARK(WindowImport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CoreImport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is made, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitialiseApplication();
    SetDecimalSeparator(".");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
