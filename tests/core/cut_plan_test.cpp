/*
 * Checks a cut plan from model to printed text. PrepareCutGroup turns a group into distinct
 * lengths with demands and an ordered list of containers; MakeCutPlan joins that with bar
 * contents, a lower bound and a time-limit flag into patterns, totals and cost, which the report
 * and CSV functions write out. Most tests give the contents and the bound by hand, so each wording
 * can be reached without a search, and the last takes them from first-fit decreasing. Contents
 * name containers and lengths by index and so fit only the instance they were written for.
 */
#include "common/Csv.h"
#include "cutting/CutLengthText.h"
#include "cutting/CutPlan.h"
#include "cutting/CutPlanText.h"
#include "cutting/FirstFitDecreasing.h"

#include "CutPlanCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

namespace quillet {
namespace {

using testing_cut::PlanIsFeasible;

constexpr CutLength kMm = 1000;  // micrometres, as the window and --cut give lengths

TEST(CutLengthText, LengthsReadExactly)
{
    // The length is divided by the units in perUnit and written without trailing zeros: 1200500 at
    // 1000 is 1200.5. The last case is the lowest 64-bit value, whose magnitude has no positive
    // counterpart, so simply negating it would overflow.
    const struct {
        CutLength length;
        std::int64_t perUnit;
        const char* text;
    } cases[] = {
        {1200500, 1000, "1200.5"},
        {3000, 1000, "3"},
        {1, 1000, "0.001"},
        {-1500, 1000, "-1.5"},
        {0, 1000, "0"},
        {7, 1, "7"},
        {123456789, 1'000'000, "123.456789"},
        {std::numeric_limits<CutLength>::min(), 1, "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutDecimal(c.length, {c.perUnit, "mm"}), c.text) << c.length << " at " << c.perUnit;
    EXPECT_EQ(CutLengthText(2500 * kMm, {kMm, "mm"}), "2500 mm");
    // Only a power of ten gives every length an exact decimal.
    EXPECT_THROW(CutDecimal(1, {25, "in"}), std::invalid_argument);
    EXPECT_THROW(CutDecimal(1, {0, "mm"}), std::invalid_argument);
}

// Five pieces of 7800 mm together. The 1000 mm length is split over two rows and entered ahead of
// the longer one, so merging and sorting both show. Each 2500 mm offcut holds one 2400 mm piece.
CutGroup Sample()
{
    CutGroup group;
    group.name = "Flat 40 x 5";
    group.pieces = {{1000 * kMm, 2, "Row 2"}, {2400 * kMm, 2, "Row 1"}, {1000 * kMm, 1, "Row 3"}};
    group.stock = {{6000 * kMm}};
    group.offcuts = {{2500 * kMm, 2}};
    group.kerf = 3 * kMm;
    group.minOffcut = 500 * kMm;
    group.unit = {kMm, "mm", 1'000'000};
    return group;
}

TEST(CutPlanModel, PrepareMergesLengthsAndOrdersStock)
{
    CutGroup group = Sample();
    group.stock = {{6000 * kMm}, {900 * kMm}, {12000 * kMm, 0}, {12500 * kMm, 3}};
    const CutInstance instance = PrepareCutGroup(group);
    // Rows 2 and 3 both ask for 1000 mm, 2 and 1 pieces, and become one length with a demand of 3.
    // Lengths and demands share their index.
    EXPECT_EQ(instance.lengths, (std::vector<CutLength>{2400 * kMm, 1000 * kMm}));
    EXPECT_EQ(instance.demand, (std::vector<std::int64_t>{2, 3}));
    // Offcuts first, then stock longest first; none on hand and too short for any piece are left out.
    std::vector<CutLength> lengths;
    for (const CutContainer& c : instance.containers)
        lengths.push_back(c.length);
    EXPECT_EQ(lengths, (std::vector<CutLength>{2500 * kMm, 12500 * kMm, 6000 * kMm}));
    // One kerf more than the length lets each piece be charged its length plus a kerf although the
    // last needs none: 1248 and 1249 mm with one 3 mm cut fill 2500 mm, and 1251 + 1252 is just
    // the room of 2503.
    EXPECT_EQ(instance.containers.front().room, 2500 * kMm + group.kerf);
    EXPECT_EQ(instance.containers.front().cost, 0);
    // 12.5 m and 6 m: a cost unit of 500 mm, the plan's bound a length.
    EXPECT_EQ(instance.costUnit, 500 * kMm);
    // With several stock lengths the bound counts cost units; with a single one it counts bars.
    EXPECT_FALSE(instance.oneStockLength);
}

// The sample cut by hand: the two long pieces from the offcuts, the short ones from one bar.
std::vector<CutBarContents> SampleBars()
{
    // Each entry is one bar: the container's index, then how many pieces of each length it yields,
    // in the order of the prepared lengths. {1, {0, 3}} is the 6 m bar, with no 2400 mm piece and
    // three of 1000 mm.
    return {{0, {1, 0}}, {0, {1, 0}}, {1, {0, 3}}};
}

TEST(CutPlanModel, PlanTotalsAndRemainders)
{
    const CutGroup group = Sample();
    const CutInstance instance = PrepareCutGroup(group);
    const CutPlan plan = MakeCutPlan(group, instance, SampleBars(), 1, false);
    EXPECT_TRUE(PlanIsFeasible(group, plan));
    // Three bars but two patterns: the two offcuts are cut alike and fold into one pattern with a
    // count of 2.
    ASSERT_EQ(plan.patterns.size(), 2u);
    EXPECT_TRUE(plan.patterns[0].offcut);
    EXPECT_EQ(plan.patterns[0].bars, 2);
    EXPECT_FALSE(plan.patterns[0].kept);  // 100 mm, under the minimum
    // Three pieces take two cuts between them, 6 mm, which leaves 2994 mm, well over the 500 mm
    // minimum.
    EXPECT_EQ(plan.patterns[1].remainder, (6000 - 3000 - 6) * kMm);
    EXPECT_TRUE(plan.patterns[1].kept);
    // Only bars from stock count here; offcuts have their own total, and the bound of 1 is
    // compared with the stock bars.
    EXPECT_EQ(plan.totals.bars, 1);
    EXPECT_EQ(plan.totals.offcutsUsed, 2);
    EXPECT_TRUE(plan.meetsBound);
    // A plan that does not cut every piece exactly once is a fault of the solver, never a plan.
    std::vector<CutBarContents> short_ = SampleBars();
    // Without the 6 m bar the three 1000 mm pieces stay uncut.
    short_.pop_back();
    EXPECT_THROW(MakeCutPlan(group, instance, short_, 1, false), std::logic_error);
}

TEST(CutPlanText, ReportSaysTheBoundPlainly)
{
    const CutGroup group = Sample();
    const CutInstance instance = PrepareCutGroup(group);
    // The last line adds up to the material taken: 7800 + 2994 + 200 + 6 is 11000 mm, two offcuts
    // of 2500 and a bar of 6000, and 7800 of 11000 is 70.9 %.
    const std::vector<std::string> meets = {
        "Cut plan: Flat 40 x 5",
        "1 bar of 6000 mm; no plan can use fewer.",
        "Offcuts on hand cut: 2 of 2500 mm.",
        "  2 x offcut on hand of 2500 mm: 2400, scrap 100 mm",
        "  1 x 6000 mm: 1000 + 1000 + 1000, offcut 2994 mm",
        "Pieces 7800 mm, kept offcuts 2994 mm, scrap and trims 200 mm, kerf 6 mm; utilisation 70.9 %.",
    };
    EXPECT_EQ(CutPlanReportLines(MakeCutPlan(group, instance, SampleBars(), 1, false)), meets);

    // With the mass of the section known, the weights: 2.5 kg a metre.
    CutPlan weighed = MakeCutPlan(group, instance, SampleBars(), 1, false);
    // The mass is per micrometre, hence the division by a million. 11 m taken weigh 27.5 kg, 7.8 m
    // of pieces 19.5 kg, and the 2.994 m offcut 7.485 kg.
    weighed.kgPerLength = 2.5 / 1e6;
    const std::vector<std::string> weighedLines = CutPlanReportLines(weighed);
    EXPECT_NE(std::find(weighedLines.begin(), weighedLines.end(),
                        "Weight: stock 27.500 kg, pieces 19.500 kg, kept offcuts 7.485 kg."),
              weighedLines.end());

    // The same bars against a bound of none, cut short by the clock.
    const std::vector<std::string> lines = CutPlanReportLines(MakeCutPlan(group, instance, SampleBars(), 0, true));
    EXPECT_EQ(lines[1], "1 bar of 6000 mm; no plan can use fewer than 0.");
    EXPECT_EQ(lines[3], "The search stopped at its time limit: a better plan may exist.");

    // Several stock lengths: the bound is on the length bought.
    CutGroup two = Sample();
    two.offcuts.clear();
    two.stock = {{6000 * kMm}, {12000 * kMm}};
    const CutInstance twoInstance = PrepareCutGroup(two);
    // Containers: 12 m (0), 6 m (1); cost unit 6 m.
    const CutPlan plan = MakeCutPlan(two, twoInstance, {{0, {2, 3}}}, 2, false);
    // All five pieces in one bar: 7800 mm and four kerfs of 3 mm are 7812 mm, within 12 m.
    EXPECT_TRUE(PlanIsFeasible(two, plan));
    // The bound of 2 units of 6 m is 12000 mm, just what is bought. The two 6 m bars below buy as
    // much, but against a bound of 1 unit the text has to name 6000 mm.
    EXPECT_EQ(CutPlanReportLines(plan)[1], "Stock bought: 12000 mm (1 bar of 12000 mm); no plan can buy less.");
    EXPECT_EQ(CutPlanReportLines(MakeCutPlan(two, twoInstance, {{1, {2, 0}}, {1, {0, 3}}}, 1, false))[1],
              "Stock bought: 12000 mm (2 bars of 6000 mm); no plan can buy less than 6000 mm.");
}

TEST(CutPlanText, TheCostWhenEveryStockLengthTakenHasAPrice)
{
    CutGroup group = Sample();
    // With no offcuts the containers are the stock lengths alone, so index 0 in the cases is a bar
    // that is bought.
    group.offcuts.clear();
    // Containers are ordered by length and not as the stock is listed: in the third case container
    // 0 is the 12 m bar at 40 and container 1 the 6 m bar at 25.20, together 65.20.
    const struct {
        const char* what;
        std::vector<CutStock> stock;
        std::vector<CutBarContents> bars;  // containers: the stock lengths, longest first
        std::optional<std::string> cost;
    } cases[] = {
        {"a price per bar", {{6000 * kMm, {}, Money::Parse("12.50", '.')}}, {{0, {2, 0}}, {0, {0, 3}}}, "25.00"},
        // 4.20 a metre: a 6 m bar for 25.20.
        {"a price per metre", {{6000 * kMm, {}, Money::Parse("4.20", '.'), true}}, {{0, {2, 0}}, {0, {0, 3}}}, "50.40"},
        {"two lengths, both priced",
         {{6000 * kMm, {}, Money::Parse("4.20", '.'), true}, {12000 * kMm, {}, Money::Parse("40", '.')}},
         {{0, {2, 0}}, {1, {0, 3}}},
         "65.20"},
        {"one of them without a price",
         {{6000 * kMm, {}, Money::Parse("4.20", '.'), true}, {12000 * kMm}},
         {{0, {2, 0}}, {1, {0, 3}}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        group.stock = c.stock;
        const CutInstance instance = PrepareCutGroup(group);
        const CutPlan plan = MakeCutPlan(group, instance, c.bars, 0, false);
        // Stops before an absent cost is dereferenced. One bar taken without a price leaves the
        // plan with no cost at all, not with a partial sum.
        ASSERT_EQ(plan.cost.has_value(), c.cost.has_value());
        if (!c.cost)
            continue;
        EXPECT_EQ(plan.cost->Text(), *c.cost);
        const std::vector<std::string> lines = CutPlanReportLines(plan);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Cost of the new bars: " + *c.cost + "."), lines.end());
    }
}

// Pairs header and row by position, so a cell is looked up by column name and does not depend on
// the column order. Pairing ends with the shorter of the two, and a cell missing that way makes
// at() throw.
std::map<std::string, std::string> Cells(const std::vector<std::string>& header, const std::vector<std::string>& row)
{
    std::map<std::string, std::string> cells;
    for (std::size_t i = 0; i < header.size() && i < row.size(); ++i)
        cells[header[i]] = row[i];
    return cells;
}

TEST(CutPlanText, CsvRowPerPatternWithTheBoundOnEach)
{
    CutGroup group = Sample();
    group.name = "=Steel, flat";  // a formula to a spreadsheet, and a comma
    const CutInstance instance = PrepareCutGroup(group);
    const CutPlan plan = MakeCutPlan(group, instance, SampleBars(), 1, false);
    std::string text;
    // The rows come without line ends. Reading them back with the parser also checks that the
    // comma in the group name was quoted.
    for (const std::string& row : CutPlanCsvRows(std::span(&plan, 1)))
        text += row + "\r\n";
    const auto rows = ParseCsv(text);
    ASSERT_EQ(rows.size(), 1 + plan.patterns.size());
    std::vector<std::string> names;
    for (const CutPlanCsvColumn& column : CutPlanCsvColumns())
        names.push_back(std::string(column.name));
    EXPECT_EQ(rows[0], names);
    const auto offcuts = Cells(rows[0], rows[1]);
    // The apostrophe is still there after parsing, so it belongs to the cell's text and is no CSV
    // quoting; it keeps a spreadsheet from taking the name as a formula.
    EXPECT_EQ(offcuts.at("group"), "'=Steel, flat");
    EXPECT_EQ(offcuts.at("stock"), "offcut on hand");
    EXPECT_EQ(offcuts.at("stock_length"), "2500");
    EXPECT_EQ(offcuts.at("bars"), "2");
    EXPECT_EQ(offcuts.at("cuts"), "2400");
    // A remainder is either offcut or scrap: 100 mm is under the minimum of 500 and leaves 0 here.
    EXPECT_EQ(offcuts.at("offcut"), "0");
    EXPECT_EQ(offcuts.at("scrap"), "100");
    const auto bar = Cells(rows[0], rows[2]);
    EXPECT_EQ(bar.at("cuts"), "1000+1000+1000");
    EXPECT_EQ(bar.at("offcut"), "2994");
    // The bound is that of the whole plan, repeated on each pattern's row, the offcut row
    // included.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(Cells(rows[0], rows[r]).at("lower_bound"), "1");
        EXPECT_EQ(Cells(rows[0], rows[r]).at("lower_bound_of"), "bars");
        EXPECT_EQ(Cells(rows[0], rows[r]).at("meets_bound"), "yes");
    }
}

TEST(FirstFitDecreasing, TakesTheShortestStockThatHoldsABarAndKeepsToTheStockOnHand)
{
    // The three pieces make 13000 together, more than the longest bar, so a second bar is needed.
    CutGroup group;
    group.pieces = {{5000, 1, "Row 1"}, {4000, 2, "Row 2"}};
    group.stock = {{12000}, {6000}};
    const CutInstance instance = PrepareCutGroup(group);
    const auto bars = FirstFitDecreasing(instance);
    ASSERT_TRUE(bars);
    // 5000 + 4000 in the first 12 m bar; the last 4000 alone goes to a 6 m bar instead.
    const CutPlan plan = MakeCutPlan(group, instance, *bars, 0, false);
    EXPECT_TRUE(PlanIsFeasible(group, plan));
    EXPECT_EQ(plan.barsOfStock, (std::vector<std::int64_t>{1, 1}));

    // No two of the pieces fit into 6000 together, so three bars would be needed and two are on
    // hand. The result is then empty, not a plan for some of the pieces.
    group.stock = {{6000, 2}};
    EXPECT_FALSE(FirstFitDecreasing(PrepareCutGroup(group)));
}

}  // namespace
}  // namespace quillet
