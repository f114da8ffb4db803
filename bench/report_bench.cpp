// Save and Copy Report after the window has imported a list of a million items (offscreen), each beside its
// yardstick in the same process: the same report bytes, already in one string, written to a file the way Save
// writes one, and put on the clipboard. For each: the time, and the peak of the process's resident memory during the
// command above what it held before it, against the memory the items hold (the heap in use after the import, less
// before it). Goal: under 2 s, and under 1.5 times the items' memory (the command's extra under half of it).
//   quillet_report_bench [rows, default 1000000]
// Prints one "name value" line per figure; bench/large-report.sh runs it in fresh processes and makes the table.
#include "app/ui/Program.h"
#include "app/ui/Unit1.h"
#include "bench/ItemListText.h"
#include "bench/OpenWindow.h"
#include "common/FileIO.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <malloc.h>

namespace {

using namespace quillet;
using namespace quillet::ui;

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
double StatusMegabytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    return 0;
}

double HeapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Runs a command and prints its time and the peak of resident memory above the memory held before it. Memory the
// allocator holds free is given back first, so that the peak counts what the command takes, not what it reuses.
void Measure(const char* name, const std::function<void()>& command)
{
    malloc_trim(0);
    {
        std::ofstream("/proc/self/clear_refs") << "5";
    }  // the peak starts again from here
    const double before = StatusMegabytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    command();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%s.seconds %.3f\n%s.extra_mb %.1f\n", name, took.count(), name, StatusMegabytes("VmHWM") - before);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    QApplication app(argc, argv);
    InitialiseApplication();
    SetDecimalSeparator(".");
    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("items.csv"));
    const QString report = folder.filePath(QStringLiteral("report.txt"));
    {
        QFile file(list);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(bench::ItemListText(rows))) < 0)
            return 1;
    }
    Prompts::Handlers handlers;
    handlers.openFileName = [&](const SaveRequest&) { return list; };
    handlers.saveFileName = [&](const SaveRequest&) { return report; };
    handlers.ask = [](const Prompt& prompt) {
        std::fprintf(stderr, "%s\n", prompt.text.toStdString().c_str());
        return PromptButton::Yes;
    };
    handlers.progress = [](int, int) { return true; };
    Prompts::SetHandlers(handlers);
    TForm1* form = OpenMainWindow();

    malloc_trim(0);
    const double heapBefore = HeapMegabytes();
    const double rssBefore = StatusMegabytes("VmRSS");
    Measure("import", [form] { form->ImportItems1Click(); });
    if (form->Totals.ItemCount() != static_cast<std::size_t>(rows)) {
        std::fprintf(stderr, "the import booked %zu items\n", form->Totals.ItemCount());
        return 1;
    }
    malloc_trim(0);
    std::printf("items.heap_mb %.1f\nitems.rss_mb %.1f\n", HeapMegabytes() - heapBefore,
                StatusMegabytes("VmRSS") - rssBefore);

    Measure("save", [form] { form->btnSaveClick(); });
    Measure("copy", [form] { form->CopyReport1Click(); });
    QGuiApplication::clipboard()->clear();

    // The yardsticks: the same bytes, in one string already.
    std::string bytes;
    {
        std::ifstream in(report.toStdString(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::printf("report.mb %.1f\n", static_cast<double>(bytes.size()) / (1024.0 * 1024.0));
    const std::string copy = folder.filePath(QStringLiteral("copy.txt")).toStdString();
    Measure("save_yardstick", [&] { WriteWholeTextFile(copy, bytes); });
    Measure("copy_yardstick", [&] { QGuiApplication::clipboard()->setText(QString::fromUtf8(bytes)); });
    QGuiApplication::clipboard()->clear();
    DestroyWindows();
    Prompts::ResetHandlers();
    return 0;
}
