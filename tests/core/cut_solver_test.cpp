/*
 * Builds cutting groups whose best plan is known beforehand and compares what SolveCutPlan returns
 * or throws with it. BarsCutWhole and Triplets cut whole bars into pieces, so the number of bars
 * they start from is the optimum; WorkshopList has no known optimum and serves to compare runs
 * with each other. PlanIsFeasible is asked beside the totals, because a right bar count alone
 * would not show that the pieces fit. The last tests go through SolveCutPlanInModule instead.
 */
#include "cutting/CutLengthText.h"
#include "cutting/CutPlanText.h"
#include "cutting/CutSolverModule.h"
#include "cutting/FirstFitDecreasing.h"
#include "cutting/FixedRandom.h"
#include "cutting/solver/CutSolver.h"

#include "CutPlanCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>

namespace quillet {
namespace {

using testing_cut::PlanIsFeasible;

CutGroup Group(std::vector<CutPiece> pieces, std::vector<CutStock> stock, CutLength kerf = 0, CutLength trim = 0)
{
    CutGroup group;
    // The refusal test expects each message to begin with this name. Offcuts stay empty here;
    // tests that need them set group.offcuts afterwards.
    group.name = "Flat 40 x 5";
    group.pieces = std::move(pieces);
    group.stock = std::move(stock);
    group.kerf = kerf;
    group.trim = trim;
    return group;
}

// k bars each cut whole into random pieces, kerf and trims included: no plan can use fewer than k bars, and k do.
CutGroup BarsCutWhole(std::uint64_t seed, int bars, CutLength length, CutLength kerf, CutLength trim, int most)
{
    FixedRandom random(seed);
    std::vector<CutPiece> pieces;
    for (int b = 0; b < bars; ++b) {
        // Both ends lose the trim, so 6000 with trim 5 leaves 5990 to cut. A kerf is taken after
        // each piece but the last, hence pieces plus kerfs add up to exactly this.
        CutLength left = length - 2 * trim;
        const int n = static_cast<int>(random.Between(1, most));
        // A piece takes at most half of what is left, so this condition keeps at least 50 for the
        // last one: with kerf 3 and 107 left, a piece of 53 leaves 51.
        for (int i = 1; i < n && left > 2 * (kerf + 50); ++i) {
            const CutLength piece = random.Between(50, std::max<CutLength>(50, left / 2));
            pieces.push_back({piece, 1, "Row " + std::to_string(pieces.size() + 1)});
            left -= piece + kerf;
        }
        pieces.push_back({left, 1, "Row " + std::to_string(pieces.size() + 1)});
    }
    return Group(std::move(pieces), {{length}}, kerf, trim);
}

// Triplets that fill a bar exactly, each piece between a quarter and a half of the bar: first-fit decreasing pairs
// the long ones and leaves room it cannot fill.
CutGroup Triplets(std::uint64_t seed, int bars, CutLength length)
{
    FixedRandom random(seed);
    std::vector<CutPiece> pieces;
    for (int b = 0; b < bars; ++b) {
        const CutLength first = random.Between(length / 4 + 1, length / 2 - 1);
        CutLength second = 0, third = 0;
        do {
            second = random.Between(length / 4 + 1, length / 2 - 1);
            third = length - first - second;
        } while (third <= length / 4 || third >= length / 2);
        for (const CutLength piece : {first, second, third})
            pieces.push_back({piece, 1, "Row " + std::to_string(pieces.size() + 1)});
    }
    // With no kerf or trim the pieces add up to exactly bars times length, so no plan can use
    // fewer bars. A bar holds three pieces at most: at length 1000, four of 251 already need 1004.
    return Group(std::move(pieces), {{length}});
}

std::int64_t FirstFitBars(const CutGroup& group)
{
    const auto bars = FirstFitDecreasing(PrepareCutGroup(group));
    // -1 stands for first-fit decreasing finding no plan. It is below any bar count, so the
    // comparison in the triplet test does not take it for a worse plan.
    return bars ? static_cast<std::int64_t>(bars->size()) : -1;
}

TEST(CutSolver, FindsTheKnownOptimumOfBarsCutWhole)
{
    const struct {
        std::uint64_t seed;
        int bars;
        CutLength length, kerf, trim;
        int most;
    } cases[] = {
        {1, 12, 6000, 3, 0, 6}, {2, 30, 6000, 3, 5, 5}, {3, 20, 12000, 4, 10, 9},
        {4, 8, 6000, 0, 0, 4},  {5, 40, 6000, 3, 0, 3}, {6, 25, 1000, 2, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const CutGroup group = BarsCutWhole(c.seed, c.bars, c.length, c.kerf, c.trim, c.most);
        const CutPlan plan = SolveCutPlan(group);
        EXPECT_TRUE(PlanIsFeasible(group, plan));
        EXPECT_EQ(plan.totals.bars, c.bars);
        EXPECT_EQ(plan.lowerBound, c.bars);
        EXPECT_TRUE(plan.meetsBound);
        // Only the two trims of each bar count as scrap here, not the kerfs: seed 2, with 30 bars
        // and trim 5, gives 300.
        EXPECT_EQ(plan.totals.scrap, 2 * c.trim * c.bars);
    }
}

TEST(CutSolver, FillsTripletsExactlyWhereFirstFitDecreasingCannot)
{
    int firstFitWorse = 0;
    for (const std::uint64_t seed : {11, 12, 13, 14}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const int bars = 20;
        const CutGroup group = Triplets(seed, bars, 1000);
        const CutPlan plan = SolveCutPlan(group);
        EXPECT_TRUE(PlanIsFeasible(group, plan));
        EXPECT_EQ(plan.totals.bars, bars);
        EXPECT_TRUE(plan.meetsBound);
        firstFitWorse += FirstFitBars(group) > bars;
    }
    // The fixture only shows something when the usual method misses.
    EXPECT_GT(firstFitWorse, 0);
}

TEST(CutSolver, KerfAndTrimEdges)
{
    // A bar must hold its pieces, one kerf between neighbours and a trim at both ends. So 494 + 2
    // + 494 + 5 + 5 just fills 1000, while three pieces of 330 with kerf 10 need 990 + 20 = 1010
    // and go on to a second bar.
    const struct {
        const char* what;
        std::vector<CutLength> pieces;
        CutLength bar, kerf, trim;
        // -1 means that SolveCutPlan must refuse the group.
        std::int64_t bars;
        CutLength remainder;  // of the first pattern
    } cases[] = {
        {"a piece exactly the bar between its trims", {990}, 1000, 3, 5, 1, 0},
        {"two pieces that fit with the kerf between them", {495, 495}, 1000, 10, 0, 1, 0},
        {"three that would need the last kerf as well", {330, 330, 330}, 1000, 10, 0, 2, 660 - 670 + 340},
        {"no kerf: four quarters in one bar", {250, 250, 250, 250}, 1000, 0, 0, 1, 0},
        {"one micrometre over with the trims", {991}, 1000, 3, 5, -1, 0},
        {"the trims alone decide", {494, 494}, 1000, 2, 5, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CutPiece> pieces;
        for (const CutLength length : c.pieces)
            pieces.push_back({length, 1, "Row 1"});
        const CutGroup group = Group(pieces, {{c.bar}}, c.kerf, c.trim);
        if (c.bars < 0) {
            EXPECT_THROW(SolveCutPlan(group), CutPlanRefused);
            continue;
        }
        const CutPlan plan = SolveCutPlan(group);
        EXPECT_TRUE(PlanIsFeasible(group, plan));
        EXPECT_EQ(plan.totals.bars, c.bars);
        EXPECT_TRUE(plan.meetsBound);
    }
}

TEST(CutSolver, SeveralStockLengthsWithCountsOnHand)
{
    const std::vector<CutPiece> pieces = {{4000, 5, "Row 1"}};
    const struct {
        const char* what;
        // A stock length without a count may be used as often as needed, as the five 6000 bars of
        // the second case show; a count of 0 means there is none. The expected barsOfStock follow
        // the order of this list.
        std::vector<CutStock> stock;
        CutLength bought;
        std::vector<std::int64_t> barsOfStock;
    } cases[] = {
        // A 12 m bar holds three pieces, two 6 m bars two: the long bar is cheaper per piece while there is one.
        {"one long bar on hand", {{6000}, {12000, 1}}, 24000, {2, 1}},
        {"none on hand", {{6000}, {12000, 0}}, 30000, {5, 0}},
        // 24000 mm either way; two long bars are fewer bars than one long and two short.
        {"plenty of long bars", {{12000}, {6000}}, 24000, {2, 0}},
        {"only two long ones, nothing else", {{12000, 2}}, 24000, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CutGroup group = Group(pieces, c.stock);
        const CutPlan plan = SolveCutPlan(group);
        EXPECT_TRUE(PlanIsFeasible(group, plan));
        EXPECT_EQ(plan.totals.bought, c.bought);
        EXPECT_EQ(plan.barsOfStock, c.barsOfStock);
        EXPECT_TRUE(plan.meetsBound);
    }
}

TEST(CutSolver, OffcutsOnHandAreCutFirst)
{
    CutGroup group = Group({{2400, 2, "Row 1"}, {1000, 3, "Row 2"}}, {{6000}}, 3);
    const CutPlan without = SolveCutPlan(group);
    EXPECT_EQ(without.totals.bars, 2);
    // A 2500 offcut takes one 2400 piece, and 700 is too short for either length, so the second
    // kind must stay unused.
    group.offcuts = {{2500, 2}, {700, 4}};
    const CutPlan with = SolveCutPlan(group);
    EXPECT_TRUE(PlanIsFeasible(group, with));
    EXPECT_EQ(with.totals.bars, 1);
    // One bar and a single offcut would hold everything too, since 2400 + 3 x 1000 and three kerfs
    // need 5409; both offcuts are expected to be used all the same.
    EXPECT_EQ(with.offcutsOfHand, (std::vector<std::int64_t>{2, 0}));
    EXPECT_TRUE(with.meetsBound);
    // Nothing but offcuts: no new bar at all.
    group.stock.clear();
    // Each 2500 takes a 2400, and the three of 1000 with two kerfs need 3006 of the 3100, so all
    // three offcuts are needed.
    group.offcuts = {{2500, 2}, {3100, 1}};
    const CutPlan offcutsOnly = SolveCutPlan(group);
    EXPECT_TRUE(PlanIsFeasible(group, offcutsOnly));
    EXPECT_EQ(offcutsOnly.totals.bars, 0);
    EXPECT_EQ(offcutsOnly.totals.offcutsUsed, 3);
}

TEST(CutSolver, RefusalsNameWhatIsWrong)
{
    // In the first case 5990 is the longest bar, 6000, less two trims of 5, and Row 7 is named
    // because Row 3 would fit. In the third, three 6000 bars hold one 4000 piece each, which
    // leaves two of the five without a bar.
    const struct {
        const char* what;
        CutGroup group;
        std::vector<const char*> says;
    } cases[] = {
        {"a piece longer than every bar",
         Group({{1000, 2, "Row 3"}, {6200, 1, "Row 7"}}, {{6000}, {5000}}, 3, 5),
         {"Row 7", "6200 mm", "5990 mm"}},
        {"the trims leave nothing", Group({{10, 1, "Row 1"}}, {{10}}, 0, 5), {"Row 1", "trims"}},
        {"too little stock on hand",
         Group({{4000, 5, "Row 2"}}, {{6000, 3}, {12000, 0}}),
         {"3 bars of 6000 mm", "4000 mm", "Row 2"}},
        {"a length of nothing", Group({{0, 1, "Row 4"}}, {{6000}}), {"Row 4", "0 mm", "out of range"}},
        {"a count below one", Group({{100, -2, "Row 5"}}, {{6000}}), {"Row 5", "-2"}},
        {"a kerf beyond range", Group({{100, 1, "Row 1"}}, {{6000}}, kCutMaxLength + 1), {"kerf"}},
        {"a stock length twice", Group({{100, 1, "Row 1"}}, {{6000}, {6000, 2}}), {"6000 mm", "twice"}},
        {"no stock", Group({{100, 1, "Row 1"}}, {}), {"no stock"}},
        {"more pieces than a plan takes",
         Group({{100, kCutMaxPieces, "Row 1"}, {100, 1, "Row 2"}}, {{6000}}),
         {"more than"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            SolveCutPlan(c.group);
            ADD_FAILURE() << "no refusal";
        } catch (const CutPlanRefused& refused) {
            const std::string message = refused.what();
            // rfind from position 0 can match only at the start, so this checks that the message
            // begins with the group's name.
            EXPECT_EQ(message.rfind("Flat 40 x 5: ", 0), 0u) << message;
            for (const char* part : c.says)
                EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
        }
    }
}

// A list as a workshop has them: a few dozen lengths, a few of each.
CutGroup WorkshopList(std::uint64_t seed)
{
    FixedRandom random(seed);
    std::vector<CutPiece> pieces;
    const int lengths = static_cast<int>(random.Between(10, 30));
    // A braced list is evaluated left to right, so the length is drawn before the count. As plain
    // function arguments the order would be open, and one seed could give different lists.
    for (int i = 0; i < lengths; ++i)
        pieces.push_back({random.Between(150, 2800), random.Between(1, 12), "Row " + std::to_string(i + 1)});
    return Group(std::move(pieces), {{6000}}, 3, 0);
}

TEST(CutSolver, TheSamePlanWhateverTheOrderOfTheInput)
{
    for (const std::uint64_t seed : {21, 22, 23}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CutGroup group = WorkshopList(seed);
        group.stock.push_back({12000, 4});
        group.offcuts = {{1500, 2}, {3000, 1}};
        const CutPlan first = SolveCutPlan(group);
        EXPECT_TRUE(PlanIsFeasible(group, first));
        // Plans are compared as report lines and CSV rows, not member by member: barsOfStock
        // follows the order of the stock and so may change when that is reversed.
        const std::vector<std::string> text = CutPlanReportLines(first);
        const std::vector<std::string> csv = CutPlanCsvRows(std::span(&first, 1));
        const CutPlan again = SolveCutPlan(group);
        EXPECT_EQ(CutPlanReportLines(again), text);
        std::reverse(group.pieces.begin(), group.pieces.end());
        std::rotate(group.pieces.begin(), group.pieces.begin() + 3, group.pieces.end());
        std::reverse(group.stock.begin(), group.stock.end());
        std::reverse(group.offcuts.begin(), group.offcuts.end());
        const CutPlan shuffled = SolveCutPlan(group);
        EXPECT_EQ(CutPlanReportLines(shuffled), text);
        // The CSV names stock by length, so it reads the same too.
        EXPECT_EQ(CutPlanCsvRows(std::span(&shuffled, 1)), csv);
    }
}

TEST(CutSolver, ProgressIsToldAndCanStopTheSolve)
{
    const CutGroup group = Triplets(31, 30, 1000);
    int calls = 0;
    CutSolveOptions options;
    options.progress = [&](const CutProgress& progress) {
        EXPECT_GE(progress.done, 0.0);
        EXPECT_LE(progress.done, 1.0);
        // The third call returns false, which asks the solver to stop. The count of exactly 3
        // afterwards shows that the callback was not called again.
        return ++calls < 3;
    };
    EXPECT_THROW(SolveCutPlan(group, options), CutSolveCancelled);
    EXPECT_EQ(calls, 3);
}

TEST(CutSolver, APlanCutShortByTheTimeLimitSaysSo)
{
    const CutGroup group = Triplets(41, 30, 1000);
    CutSolveOptions options;
    options.timeLimitSeconds = 0;  // stops at the first look at the clock, after first-fit decreasing
    const CutPlan plan = SolveCutPlan(group, options);
    EXPECT_TRUE(PlanIsFeasible(group, plan));
    EXPECT_TRUE(plan.stoppedByTimeLimit);
    const std::vector<std::string> lines = CutPlanReportLines(plan);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("time limit") != std::string::npos; }));
}

TEST(CutSolver, ASmallWorkLimitStillGivesAPlanAndAValidBound)
{
    const CutGroup group = Triplets(42, 30, 1000);
    CutSolveOptions options;
    options.workLimit = 1;
    const CutPlan plan = SolveCutPlan(group, options);
    EXPECT_TRUE(PlanIsFeasible(group, plan));
    EXPECT_FALSE(plan.stoppedByTimeLimit);
    // 30 bars suffice by construction, so a higher bound would be false. The bar count itself is
    // left open, as so little work may not find the best plan.
    EXPECT_LE(plan.lowerBound, 30);
}

TEST(CutSolver, RoomsBeyondTheTableAreSearched)
{
    // Micrometres with nothing in common: the table would have twelve million rooms a row.
    const CutGroup group =
        Group({{4'000'001, 3, "Row 1"}, {3'999'999, 3, "Row 2"}, {1'234'567, 2, "Row 3"}}, {{12'000'003}});
    const CutPlan plan = SolveCutPlan(group);
    EXPECT_TRUE(PlanIsFeasible(group, plan));
    // Three pieces of 4000001 fill a bar to the last unit and three of 3999999 leave 6, so the two
    // of 1234567 take a third bar. Two bars cannot do: the pieces add up to 26469134, against
    // 24000006.
    EXPECT_EQ(plan.totals.bars, 3);
    EXPECT_TRUE(plan.meetsBound);
}

TEST(CutSolverModule, SolvesThroughTheModuleBesideTheProgram)
{
    const CutGroup group = BarsCutWhole(51, 5, 6000, 3, 0, 4);
    const CutPlan plan = SolveCutPlanInModule(group, {});
    EXPECT_TRUE(PlanIsFeasible(group, plan));
    EXPECT_EQ(plan.totals.bars, 5);
    EXPECT_EQ(CutPlanReportLines(plan), CutPlanReportLines(SolveCutPlan(group)));
    // Refusals come back as refusals.
    EXPECT_THROW(SolveCutPlanInModule(Group({{7000, 1, "Row 1"}}, {{6000}}), {}), CutPlanRefused);
}

TEST(CutSolverModule, AMissingModuleIsSaidWithItsPath)
{
    const std::string folder = ::testing::TempDir() + "no-cut-solver";
    std::filesystem::create_directories(folder);
    try {
        // The folder exists but nothing was put in it, so the error is about the module itself and
        // not about a missing directory.
        SolveCutPlanInModule(folder, BarsCutWhole(52, 2, 6000, 3, 0, 3), {});
        ADD_FAILURE() << "no error";
    } catch (const CutSolverMissing& missing) {
        EXPECT_NE(std::string(missing.what()).find(folder + "/" + kCutSolverModuleName), std::string::npos)
            << missing.what();
    }
}

}  // namespace
}  // namespace quillet
