// The Cut Plan window while plans are solved (offscreen): 10,000 booked items, one piece each (round bars of 17
// sections: 16 of workshop lists, and a hard one of 600 pieces, triplets that fill 200 bars exactly), then the window
// opened from the menu, the hard group chosen, its stock and offcuts edited, its plan started, the window's own work
// while the plan is solved (the progress polls and repaints, and the window resized now and then as a user would),
// Cancel, the plan started again and solved to its end and drawn, the window closed and opened again. Every event
// the application hands to a window is timed at the outermost level (QApplication::notify), and the handlers the
// benchmark calls directly around the call; each stage prints how many it timed, the slowest and what that was,
// against the goal: no handler over 50 ms while a plan is solved.
//   quillet_cut_window_bench [rounds, default 3]
#include "app/ui/Program.h"
#include "app/ui/Unit1.h"
#include "bench/CutLists.h"
#include "bench/OpenWindow.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "cutting/CutLengthText.h"
#include "cutting/ui/frmCutPlan.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMetaEnum>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace quillet;
using namespace quillet::bench;
using namespace quillet::ui;

constexpr double kGoalMs = 50;

struct Stage {
    std::string name;
    long handlers = 0;
    qint64 slowest = 0;  // nanoseconds
    std::string what;
};

std::vector<Stage> stages;
Stage* current = nullptr;

void Record(qint64 ns, const std::function<std::string()>& what)
{
    if (!current)
        return;
    ++current->handlers;
    if (ns > current->slowest) {
        current->slowest = ns;
        current->what = what();
    }
}

// Every event a window is handed, timed from its delivery to the end of its handling; the events sent while one is
// handled are part of it.
class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (depth_ > 0 || !current)
            return QApplication::notify(receiver, event);
        ++depth_;
        const QEvent::Type type = event->type();
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 ns = timer.nsecsElapsed();
        --depth_;
        Record(ns, [&] {
            const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
            const QString who = receiver->objectName().isEmpty()
                                    ? QString::fromLatin1(receiver->metaObject()->className())
                                    : receiver->objectName();
            return std::string(name ? name : "event") + " to " + who.toStdString();
        });
        return handled;
    }

private:
    int depth_ = 0;
};

void Begin(const std::string& name)
{
    stages.push_back({name});
    current = &stages.back();
}

// A handler the benchmark calls itself, as the user's action would.
void Call(const std::string& what, const std::function<void()>& handler)
{
    QElapsedTimer timer;
    timer.start();
    Stage* stage = current;
    current = nullptr;  // what the handler sends on the way is part of it
    handler();
    current = stage;
    Record(timer.nsecsElapsed(), [&] { return what; });
}

// The events waiting, and those that come within `ms` (the repaints after a change).
void Settle(int ms = 30)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, ms);
}

// Runs the event loop while the plan is solved, for at most `seconds`; every `resizeMs` the window is resized by a
// few pixels, as a user dragging its corner. The seconds it ran.
double WhileSolving(TfrmCutPlan* window, double seconds, int resizeMs)
{
    QElapsedTimer timer;
    timer.start();
    qint64 lastResize = 0;
    int step = 0;
    while (window->Solving() && timer.elapsed() < seconds * 1000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        if (resizeMs > 0 && timer.elapsed() - lastResize >= resizeMs) {
            lastResize = timer.elapsed();
            const int d = (++step % 2) ? 24 : -24;
            Call("a resize of the window", [&] { window->resize(window->width() + d, window->height() + d / 2); });
        }
    }
    return static_cast<double>(timer.elapsed()) / 1000;
}

// The booked items as an item list: every piece of the lists one row, a diameter for each list.
std::string ItemList(const std::vector<List>& lists)
{
    std::string text = "sign,category,material,shape,dimensions,unit,quantity\r\n";
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (const CutPiece& piece : lists[i].group.pieces)
            for (std::int64_t n = 0; n < piece.count; ++n)
                text += "+,Metal & Alloy,\"Steel, carbon\",Bar_Round,Diameter=" + std::to_string(10 + i) +
                        "; Length=" + CutDecimal(piece.length, kCutMillimetres) + ",millimeter,1\r\n";
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    InitialiseApplication();
    SetDecimalSeparator(".");
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average before: %.2f %.2f %.2f\n", load[0], load[1], load[2]);

    // The hard group first, so that it is the first group listed; then workshop groups up to 10,000 pieces.
    FixedRandom random(20270104);
    std::vector<List> lists{Triplets(random, 200)};
    std::size_t pieces = lists[0].group.pieces.size();
    for (int i = 0; pieces < 10'000; ++i) {
        List list = Workshop(random, i);
        for (CutPiece& piece : list.group.pieces) {
            piece.count = std::min<std::int64_t>(piece.count, static_cast<std::int64_t>(10'000 - pieces));
            pieces += static_cast<std::size_t>(piece.count);
        }
        lists.push_back(std::move(list));
    }
    QTemporaryDir folder;
    const QString listFile = folder.filePath(QStringLiteral("pieces.csv"));
    {
        QFile file(listFile);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QByteArray::fromStdString(ItemList(lists)));
    }
    Prompts::Handlers handlers;
    handlers.ask = [](const Prompt& prompt) {
        std::fprintf(stderr, "prompt: %s\n", prompt.text.toStdString().c_str());
        return PromptButton::Ok;
    };
    handlers.openFileName = [&](const SaveRequest&) { return listFile; };
    // The window is shown and left to the benchmark's event loop rather than a modal one of its own.
    handlers.exec = [](QDialog* dialog) {
        dialog->show();
        return 0;
    };
    Prompts::SetHandlers(handlers);
    TForm1* form = OpenMainWindow(kCubeShape);
    form->ImportItems1Click();
    std::printf("%zu items booked in %zu groups; the hard one: %zu pieces filling %lld bars of 6 m exactly\n",
                form->Totals.ItemRecords().size(), lists.size(), lists[0].group.pieces.size(),
                static_cast<long long>(lists[0].optimum));

    Begin("Edit > Cut Plan, first opening (the window made), and its first paint");
    Call("Edit > Cut Plan", [&] { form->CutPlan1->trigger(); });
    Settle();
    TfrmCutPlan* window = form->CutPlanWindow;
    if (!window || window->GroupList->count() != static_cast<int>(lists.size())) {
        std::fprintf(stderr, "the window lists no groups as expected\n");
        return 1;
    }
    double solveSeconds = 0, cancelSeconds = 0;
    for (int round = 0; round < rounds; ++round) {
        Begin("a group chosen, then the hard one");
        Call("a group chosen", [&] { window->GroupList->setCurrentRow(1); });
        Settle();
        Call("a group chosen", [&] { window->GroupList->setCurrentRow(0); });
        Settle();

        Begin("the stock and the offcuts edited");
        Call("a price typed", [&] { window->StockTable->item(0, 2)->setText(QStringLiteral("38.50")); });
        Settle();
        Call("a stock length typed", [&] { window->StockTable->item(0, 0)->setText(QStringLiteral("6000")); });
        Settle();
        Call("an offcut typed",
             [&] { window->OffcutTable->setItem(0, 0, new QTableWidgetItem(QStringLiteral("900"))); });
        Settle();
        Call("an offcut taken away", [&] { window->OffcutTable->item(0, 0)->setText(QString()); });
        Settle();

        Begin("Plan pressed (the hard group)");
        QTest::mouseClick(window->PlanButton, Qt::LeftButton);
        Begin("while the plan is solved: progress polls, repaints, the window resized every 200 ms");
        WhileSolving(window, 1.5, 200);
        if (!window->Solving()) {
            std::fprintf(stderr, "the hard plan was solved before Cancel\n");
            return 1;
        }
        Begin("Cancel pressed");
        QTest::mouseClick(window->CancelButton, Qt::LeftButton);
        Begin("after Cancel, until the window is free again");
        cancelSeconds = std::max(cancelSeconds, WhileSolving(window, 30, 0));
        Settle();

        Begin("Plan pressed again, and the plan solved to its end, shown and drawn");
        QTest::mouseClick(window->PlanButton, Qt::LeftButton);
        solveSeconds = std::max(solveSeconds, WhileSolving(window, 60, 200));
        Settle(100);
        if (!window->Plan()) {
            std::fprintf(stderr, "no plan\n");
            return 1;
        }

        Begin("closed, and opened again over the same items");
        Call("Close", [&] { window->CloseButton->click(); });
        Settle();
        Call("Edit > Cut Plan", [&] { form->CutPlan1->trigger(); });
        Settle();
    }
    current = nullptr;
    if (getloadavg(load, 3) == 3)
        std::printf("load average after: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    const CutPlan& plan = *window->Plan();
    std::printf("the hard plan: solved in at most %.2f s (%lld bars, bound %lld, known optimum %lld%s); Cancel freed "
                "the window within %.3f s\n",
                solveSeconds, static_cast<long long>(plan.totals.bars), static_cast<long long>(plan.lowerBound),
                static_cast<long long>(lists[0].optimum), plan.stoppedByTimeLimit ? ", stopped by the time limit" : "",
                cancelSeconds);

    // Each stage over the rounds: the handlers timed, and the slowest of them.
    std::vector<Stage> merged;
    for (const Stage& stage : stages) {
        auto found = std::find_if(merged.begin(), merged.end(), [&](const Stage& m) { return m.name == stage.name; });
        if (found == merged.end()) {
            merged.push_back(stage);
            continue;
        }
        found->handlers += stage.handlers;
        if (stage.slowest > found->slowest) {
            found->slowest = stage.slowest;
            found->what = stage.what;
        }
    }
    double slowest = 0;
    std::printf("%-84s %8s %10s  %s\n", "stage", "handlers", "slowest", "the slowest");
    for (const Stage& stage : merged) {
        const double ms = static_cast<double>(stage.slowest) / 1e6;
        slowest = std::max(slowest, ms);
        std::printf("%-84s %8ld %7.2f ms  %s\n", stage.name.c_str(), stage.handlers, ms, stage.what.c_str());
    }
    std::printf("slowest handler: %.2f ms, goal under %.0f ms: %s\n", slowest, kGoalMs,
                slowest < kGoalMs ? "met" : "missed");
    DestroyWindows();
    return 0;
}
