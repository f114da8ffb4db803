// The cut plan's solver against first-fit decreasing, on lists made with a fixed seed, in one run:
//   (a) workshop lists: up to 1,000 pieces of up to 60 lengths at 1 mm, 6 m or 12 m bars (every fifth list both),
//       kerf 3 mm;
//   (b) hard lists whose optimum is known by construction: triplets that fill every bar exactly (kerf included),
//       and bars cut whole into 500+ pieces of 200+ lengths.
// Lengths are given in micrometres, as the window and --cut give them. Prints, per set, the share of lists whose plan
// meets its own bound, the share at the known optimum, bars over it, the worst and median time per list (one thread),
// and how the plan compares with first-fit decreasing.
//   quillet_cut_plan_bench [workshop lists, default 160] [hard lists of each kind, default 40]
#include "bench/CutLists.h"
#include "cutting/FirstFitDecreasing.h"
#include "cutting/solver/CutSolver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace quillet;
using namespace quillet::bench;

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Row {
    bool severalLengths = false;  // compared with first-fit decreasing by the stock length bought
    bool meets = false;
    std::int64_t bars = 0, ffdBars = 0, optimum = -1;
    CutLength bought = 0, ffdBought = 0;
    double seconds = 0, cpu = 0;
    bool timedOut = false;
};

void Report(const char* title, const std::vector<Row>& rows)
{
    if (rows.empty())
        return;
    std::fflush(stdout);
    const auto n = static_cast<double>(rows.size());
    int meets = 0, atOptimum = 0, known = 0, worse = 0, better = 0, timedOut = 0, single = 0, several = 0;
    std::int64_t over = 0, mostOver = 0, bars = 0, ffdBars = 0;
    CutLength bought = 0, ffdBought = 0;
    std::vector<double> cpu, wall;
    for (const Row& r : rows) {
        meets += r.meets;
        if (r.optimum >= 0) {
            ++known;
            atOptimum += r.bars == r.optimum;
            over += r.bars - r.optimum;
            mostOver = std::max(mostOver, r.bars - r.optimum);
        }
        // Several stock lengths: compared by the stock length bought, the plan's objective.
        const bool planWorse = r.bought > r.ffdBought || (r.bought == r.ffdBought && r.bars > r.ffdBars);
        const bool planBetter = r.bought < r.ffdBought;
        worse += planWorse;
        better += planBetter;
        if (r.severalLengths) {
            ++several;
            bought += r.bought;
            ffdBought += r.ffdBought;
        } else {
            ++single;
            bars += r.bars;
            ffdBars += r.ffdBars;
        }
        timedOut += r.timedOut;
        cpu.push_back(r.cpu);
        wall.push_back(r.seconds);
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    std::printf("%s: %zu lists\n", title, rows.size());
    std::printf("  plan meets its own bound (proven best): %d of %zu (%.1f %%)\n", meets, rows.size(), 100 * meets / n);
    if (known > 0)
        std::printf("  plan at the known optimum: %d of %d (%.1f %%); bars over it: %lld in all, at most %lld on a "
                    "list\n",
                    atOptimum, known, 100.0 * atOptimum / known, static_cast<long long>(over),
                    static_cast<long long>(mostOver));
    std::printf("  time per list, one thread (CPU): median %.3f s, worst %.3f s; wall: median %.3f s, worst %.3f s\n",
                cpu[cpu.size() / 2], cpu.back(), wall[wall.size() / 2], wall.back());
    std::printf("  stopped by the time limit: %d\n", timedOut);
    std::printf("  against first-fit decreasing: plan better on %d lists, worse on %d\n", better, worse);
    if (single > 0)
        std::printf("    %d lists of one stock length: %lld bars against %lld (first-fit takes %+.2f %%)\n", single,
                    static_cast<long long>(bars), static_cast<long long>(ffdBars),
                    100.0 * static_cast<double>(ffdBars - bars) / static_cast<double>(bars));
    if (several > 0)
        std::printf("    %d lists of 6 m and 12 m: %.0f m bought against %.0f m (first-fit takes %+.2f %%)\n", several,
                    static_cast<double>(bought) / 1e6, static_cast<double>(ffdBought) / 1e6,
                    100.0 * static_cast<double>(ffdBought - bought) / static_cast<double>(bought));
}

Row Solve(const List& list)
{
    Row row;
    row.optimum = list.optimum;
    row.severalLengths = list.group.stock.size() > 1;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadSeconds();
    CutSolveStats stats;
    const CutPlan plan = SolveCutPlan(list.group, {}, &stats);
    if (!plan.meetsBound && std::getenv("CUT_BENCH_MISSES"))
        std::fprintf(stderr, "missed: %zu lengths, %lld bars (first-fit %s), bound %lld, relaxation %.4f\n",
                     list.group.pieces.size(), static_cast<long long>(plan.totals.bars),
                     stats.firstFitMet ? "met it" : "did not", static_cast<long long>(stats.lowerBound), stats.lpValue);
    row.cpu = ThreadSeconds() - cpuStart;
    row.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    row.meets = plan.meetsBound;
    row.bars = plan.totals.bars;
    row.bought = plan.totals.bought;
    row.timedOut = plan.stoppedByTimeLimit;
    const CutInstance instance = PrepareCutGroup(list.group);
    const auto ffd = FirstFitDecreasing(instance);
    const CutPlan ffdPlan = MakeCutPlan(list.group, instance, *ffd, 0, false);
    row.ffdBars = ffdPlan.totals.bars;
    row.ffdBought = ffdPlan.totals.bought;
    return row;
}

}  // namespace

int main(int argc, char** argv)
{
    const int workshopLists = argc > 1 ? std::atoi(argv[1]) : 160;
    const int hardLists = argc > 2 ? std::atoi(argv[2]) : 40;
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average before: %.2f %.2f %.2f\n", load[0], load[1], load[2]);

    FixedRandom random(20270103);
    std::vector<Row> workshop, triplets, whole;
    std::int64_t pieces = 0;
    for (int i = 0; i < workshopLists; ++i) {
        const List list = Workshop(random, i);
        for (const CutPiece& p : list.group.pieces)
            pieces += p.count;
        workshop.push_back(Solve(list));
    }
    if (workshopLists > 0)
        std::printf("(workshop lists: %lld pieces in all)\n", static_cast<long long>(pieces));
    Report("(a) workshop lists", workshop);
    for (int i = 0; i < hardLists; ++i)
        triplets.push_back(Solve(Triplets(random, static_cast<int>(random.Between(60, 200)))));
    Report("(b) triplets filling every bar exactly (180 to 600 pieces)", triplets);
    std::size_t fewestPieces = 1'000'000, fewestLengths = 1'000'000;
    for (int i = 0; i < hardLists; ++i) {
        const List list = BarsCutWhole(random, static_cast<int>(random.Between(120, 170)));
        std::vector<CutLength> distinct;
        for (const CutPiece& p : list.group.pieces)
            distinct.push_back(p.length);
        std::sort(distinct.begin(), distinct.end());
        const auto lengths = static_cast<std::size_t>(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
        fewestPieces = std::min(fewestPieces, list.group.pieces.size());
        fewestLengths = std::min(fewestLengths, lengths);
        whole.push_back(Solve(list));
    }
    if (hardLists > 0)
        std::printf("(bars cut whole: at least %zu pieces of %zu lengths a list)\n", fewestPieces, fewestLengths);
    Report("(b) bars cut whole into many pieces of many lengths", whole);
    if (getloadavg(load, 3) == 3)
        std::printf("load average after: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    return 0;
}
