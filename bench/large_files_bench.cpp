// Large key files: the handlers with a 1,000,000-entry metal.ini (45 MB) selected (an ADD press, the category chosen
// again after another one, a material chosen, a shape that reloads the category, an ADD press with the file dated
// in the future and one right after the file was touched), the cost of reading that file when it did not change, one
// full parse of it, and an addition to a 10,000-entry user.ini whose density keys are all missing (every one of them
// is appended). The first window and --weigh with the large file are timed by bench/large-files.sh in fresh
// processes. The benchmarks use only the window's handlers, so the same source measures the program before a change.
//
//   quillet_large_files_bench FOLDER [benchmark options]
//
// FOLDER holds the program's data files with the large metal.ini, as bench/large-files.sh prepares it.
#include "app/ui/Program.h"
#include "app/ui/Settings.h"
#include "app/ui/Unit1.h"
#include "bench/OpenWindow.h"
#include "common/KeyFile.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "materials/UserMaterials.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace quillet::ui;

QString gFolder;

constexpr int kPlateShape = 18;  // Plate_Rectangular

std::string MetalPath()
{
    return QFile::encodeName(QDir(gFolder).filePath(QStringLiteral("metal.ini"))).toStdString();
}

TForm1* OpenWithMetal()
{
    SetProgramFolder(gFolder);
    TForm1* form = OpenMainWindow(kCubeShape);
    form->MaterialType->setCurrentIndex(0);
    form->MaterialTypeChange();
    form->EditA1->setText(QStringLiteral("10"));
    QApplication::processEvents();
    return form;
}

// One timed ADD press as a user sees it (the lists repainted), taken back untimed.
void TimedAddPress(benchmark::State& state, TForm1* form)
{
    form->btnAddObject->click();
    form->MassListBox->repaint();
    form->VolumeListBox->repaint();
    state.PauseTiming();
    form->Undo();
    state.ResumeTiming();
}

void AddPressWithLargeMetalFile(benchmark::State& state)
{
    TForm1* form = OpenWithMetal();
    state.SetLabel(std::to_string(form->ComboBox1->count()) + " metals listed");
    for (auto _ : state)
        TimedAddPress(state, form);
    DestroyWindows();
}

// Sets metal.ini's modification time (its change time becomes now).
void DateMetalFile(long long secondsFromNow)
{
    const timespec times[2] = {{::time(nullptr) + secondsFromNow, 0}, {::time(nullptr) + secondsFromNow, 0}};
    ::utimensat(AT_FDCWD, MetalPath().c_str(), times, 0);
}

// The file dated a day ahead (a machine whose clock was wrong when it was copied), left alone for a few seconds.
void AddPressWithFutureDatedMetalFile(benchmark::State& state)
{
    DateMetalFile(86400);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    TForm1* form = OpenWithMetal();
    for (auto _ : state)
        TimedAddPress(state, form);
    DestroyWindows();
    DateMetalFile(-3600);
    std::this_thread::sleep_for(std::chrono::seconds(3));
}

// An ADD press within the two seconds after the file was touched (same bytes, new change time).
void AddPressRightAfterTheFileWasTouched(benchmark::State& state)
{
    TForm1* form = OpenWithMetal();
    for (auto _ : state) {
        state.PauseTiming();
        DateMetalFile(-3600);
        state.ResumeTiming();
        TimedAddPress(state, form);
    }
    DestroyWindows();
    std::this_thread::sleep_for(std::chrono::seconds(3));
}

// Choosing "Metal & Alloy" again after another category: the file is parsed already.
void CategoryChangeToLargeMetalFile(benchmark::State& state)
{
    TForm1* form = OpenWithMetal();
    for (auto _ : state) {
        state.PauseTiming();
        form->MaterialType->setCurrentIndex(2);
        form->MaterialTypeChange();
        state.ResumeTiming();
        form->MaterialType->setCurrentIndex(0);
        form->MaterialTypeChange();
        form->MaterialGroup->repaint();
    }
    DestroyWindows();
}

// Choosing the last of the million metals.
void MaterialChoiceInLargeMetalFile(benchmark::State& state)
{
    TForm1* form = OpenWithMetal();
    for (auto _ : state) {
        form->ComboBox1->setCurrentIndex(form->ComboBox1->count() - 1);
        form->ComboBox1Change();
        form->MaterialGroup->repaint();
        state.PauseTiming();
        form->ComboBox1->setCurrentIndex(0);
        state.ResumeTiming();
    }
    DestroyWindows();
}

// Choosing a plate, which selects "Metal & Alloy" again and reloads it.
void ShapeChoiceWithLargeMetalFile(benchmark::State& state)
{
    TForm1* form = OpenWithMetal();
    for (auto _ : state) {
        ShapeIndex() = kPlateShape;
        form->ShowShapeParameters();
        form->repaint();
        state.PauseTiming();
        ShapeIndex() = kCubeShape;
        form->ShowShapeParameters();
        state.ResumeTiming();
    }
    DestroyWindows();
}

// Reading the unchanged file as a handler does: a stat and the parsed file kept from before.
void ReadUnchangedLargeFile(benchmark::State& state)
{
    const std::string path = MetalPath();
    quillet::KeyFile::LoadShared(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(quillet::KeyFile::LoadShared(path)->ReadInteger("Density", "999999", 0));
}

// Parsing the whole 36 MB once, as the first reading of a new or changed file does.
void ParseLargeFile(benchmark::State& state)
{
    std::ifstream in(MetalPath(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state)
        benchmark::DoNotOptimize(quillet::KeyFile::FromText(text));
}

// An addition to a user.ini of `entries` names and no densities: each of them gets its density key appended.
void AddToUserFileWithoutDensities(benchmark::State& state)
{
    const std::string path = QFile::encodeName(QDir(gFolder).filePath(QStringLiteral("bench-user.ini"))).toStdString();
    std::string text = "[Count]\r\nCount=" + std::to_string(state.range(0)) + "\r\n[Name]\r\n";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += std::to_string(i) + "=Material " + std::to_string(i) + "\r\n";
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        state.ResumeTiming();
        quillet::AddUserMaterial(path, "New", 1000);
    }
    std::remove(path.c_str());
    std::remove((path + ".lock").c_str());
}

BENCHMARK(AddPressWithLargeMetalFile)->Unit(benchmark::kMillisecond);
BENCHMARK(CategoryChangeToLargeMetalFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MaterialChoiceInLargeMetalFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ShapeChoiceWithLargeMetalFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AddPressWithFutureDatedMetalFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AddPressRightAfterTheFileWasTouched)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReadUnchangedLargeFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AddToUserFileWithoutDensities)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillet_large_files_bench FOLDER [benchmark options]\n");
        return 2;
    }
    QApplication app(argc, argv);
    gFolder = QString::fromLocal8Bit(argv[1]);
    InitialiseApplication();
    quillet::SetDecimalSeparator(".");
    Prompts::Handlers handlers;
    handlers.ask = [](const Prompt&) { return PromptButton::Ok; };
    Prompts::SetHandlers(handlers);
    argv[1] = argv[0];
    --argc;
    ++argv;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
