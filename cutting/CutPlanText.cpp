/*
 * Turns a finished cut plan into text in two forms: report lines for people and comma-separated
 * rows. CutPlanReportParts builds the report as head, patterns and tail, and CutPlanReportLines
 * only joins those three in that order. The rows come from the table kColumns: its order fixes
 * both the header and the cells, and the same table is handed out to callers, so they cannot drift
 * apart. Plans are only read, and their lengths are integers that become text in the plan's unit
 * at the last moment.
 */
#include "cutting/CutPlanText.h"

#include "common/Csv.h"
#include "cutting/CutLengthText.h"

#include <algorithm>
#include <cstdio>

namespace quillet {

namespace {

// Only exactly 1 takes the singular, so 0 gives "0 bars".
std::string Count(std::int64_t n, std::string_view one, std::string_view many)
{
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// Joins the cuts in the order the pattern holds them, as numbers in the plan's unit; the report
// passes " + " and the CSV "+".
std::string Cuts(const CutPlan& plan, const CutPattern& pattern, std::string_view between)
{
    std::string text;
    for (const CutLength cut : pattern.cuts) {
        if (!text.empty())
            text += between;
        text += CutDecimal(cut, plan.unit);
    }
    return text;
}

// Lengths times 2000 need more than 64 bits.
__extension__ typedef __int128 Wide;

// Pieces' length over the stock cut, in per mille, rounded half up.
std::int64_t UtilisationPerMille(const CutTotals& t)
{
    // Widening the first operand makes the whole sum 128 bits wide; adding first and widening
    // afterwards could overflow.
    const Wide stock = Wide{t.bought} + t.offcutLength;
    // A plan without stock would divide by zero below, so it counts as 0.
    if (stock == 0)
        return 0;
    // Doubling both sides lets half the divisor be added in whole numbers. With pieces 5001 and
    // stock 6000 the exact value is 833.5, and (5001 * 2000 + 6000) / 12000 gives 834.
    return static_cast<std::int64_t>((Wide{t.pieces} * 2000 + stock) / (2 * stock));
}

// The entries of a group's stock or offcuts, longest first, so that a plan reads the same whatever order they were
// given in.
std::vector<std::size_t> LongestFirst(const std::vector<CutLength>& lengths)
{
    // Indices are sorted, not the lengths themselves, because callers use each one to look up the
    // count at the same place in a parallel vector.
    std::vector<std::size_t> order(lengths.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Equal lengths keep the order they were given in: 3000, 6000, 3000 gives the indices 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lengths[a] > lengths[b]; });
    return order;
}

// Words the bound in one of two ways, because plan.lowerBound is a number of bars when
// boundCountsBars is set and a length of stock otherwise. Printing it the wrong way would still
// give a believable number.
std::string BoundLine(const CutPlan& plan)
{
    const CutTotals& t = plan.totals;
    if (plan.boundCountsBars) {
        // A barLength of 0 means there is no single length to name, so the line then says only how
        // many new bars there are.
        const std::string bars = plan.barLength > 0
                                     ? Count(t.bars, "bar", "bars") + " of " + CutLengthText(plan.barLength, plan.unit)
                                     : Count(t.bars, "new bar", "new bars");
        return bars + (plan.meetsBound ? "; no plan can use fewer."
                                       : "; no plan can use fewer than " + std::to_string(plan.lowerBound) + ".");
    }
    std::string taken;
    // barsOfStock is read with indices into stockLengths, so it needs an entry for each stock
    // length. Lengths of which no bar is used are left out, and when none is used the brackets go
    // too.
    for (const std::size_t s : LongestFirst(plan.stockLengths))
        if (plan.barsOfStock[s] > 0)
            taken += (taken.empty() ? "" : ", ") + Count(plan.barsOfStock[s], "bar", "bars") + " of " +
                     CutLengthText(plan.stockLengths[s], plan.unit);
    return "Stock bought: " + CutLengthText(t.bought, plan.unit) + (taken.empty() ? "" : " (" + taken + ")") +
           (plan.meetsBound ? "; no plan can buy less."
                            : "; no plan can buy less than " + CutLengthText(plan.lowerBound, plan.unit) + ".");
}

// A line per pattern: "  2 x 6000 mm: 2500.5 + 2500.5, offcut 996 mm".
std::vector<std::string> PatternLines(const CutPlan& plan)
{
    std::vector<std::string> lines;
    for (const CutPattern& pattern : plan.patterns) {
        const std::string what = pattern.offcut ? "offcut on hand of " : "";
        // A remainder of 0 adds nothing, whatever `kept` says; otherwise `kept` alone decides
        // between offcut and scrap.
        const std::string rest = pattern.remainder == 0 ? std::string()
                                 : pattern.kept         ? ", offcut " + CutLengthText(pattern.remainder, plan.unit)
                                                        : ", scrap " + CutLengthText(pattern.remainder, plan.unit);
        std::string line = "  " + std::to_string(pattern.bars);
        line += " x ";
        line += what;
        line += CutLengthText(pattern.stockLength, plan.unit);
        line += ": ";
        line += Cuts(plan, pattern, " + ");
        line += rest;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The cell functions share one signature so that kColumns can point to them, which is why some
// leave a parameter unnamed. Each appends its raw text and leaves quoting to CutPlanCsvRows.
void GroupCell(const CutPlan& plan, const CutPattern&, std::string& out)
{
    out += plan.group;
}
void StockCell(const CutPlan&, const CutPattern& pattern, std::string& out)
{
    out += pattern.offcut ? "offcut on hand" : "bar";
}
void StockLengthCell(const CutPlan& plan, const CutPattern& pattern, std::string& out)
{
    out += CutDecimal(pattern.stockLength, plan.unit);
}
void BarsCell(const CutPlan&, const CutPattern& pattern, std::string& out)
{
    out += std::to_string(pattern.bars);
}
void CutsCell(const CutPlan& plan, const CutPattern& pattern, std::string& out)
{
    out += Cuts(plan, pattern, "+");
}
void OffcutCell(const CutPlan& plan, const CutPattern& pattern, std::string& out)
{
    // Together with ScrapCell this puts the remainder in one column and 0 in the other: 996 kept
    // gives 996 here and 0 there.
    out += CutDecimal(pattern.kept ? pattern.remainder : 0, plan.unit);
}
void ScrapCell(const CutPlan& plan, const CutPattern& pattern, std::string& out)
{
    out += CutDecimal(pattern.kept ? 0 : pattern.remainder, plan.unit);
}
void LowerBoundCell(const CutPlan& plan, const CutPattern&, std::string& out)
{
    out += plan.boundCountsBars ? std::to_string(plan.lowerBound) : CutDecimal(plan.lowerBound, plan.unit);
}
void LowerBoundOfCell(const CutPlan& plan, const CutPattern&, std::string& out)
{
    out += plan.boundCountsBars ? "bars" : "stock length";
}
void MeetsBoundCell(const CutPlan& plan, const CutPattern&, std::string& out)
{
    out += plan.meetsBound ? "yes" : "no";
}
void CostCell(const CutPlan& plan, const CutPattern& pattern, std::string& out)
{
    // The pattern's index is worked out from its address, so `pattern` must be a reference into
    // plan.patterns itself; a copy would give a meaningless index.
    const auto at = static_cast<std::size_t>(&pattern - plan.patterns.data());
    // patternCosts may be shorter than the patterns or hold an empty entry; the cell then stays
    // empty, which differs from a cost of 0.
    if (at < plan.patternCosts.size() && plan.patternCosts[at])
        out += plan.patternCosts[at]->Text();
}

// clang-format off
constexpr CutPlanCsvColumn kColumns[] = {
    {"group", GroupCell, "the group: material and cross-section", true},
    {"stock", StockCell, "`bar` for a new bar, `offcut on hand` for one kept from earlier work", true},
    {"stock_length", StockLengthCell, "the length of the bar or offcut"},
    {"bars", BarsCell, "how many bars are cut this way"},
    {"cuts", CutsCell, "the pieces' lengths in cutting order, joined by `+`"},
    {"offcut", OffcutCell, "the remainder kept as an offcut (0 when it is scrap)"},
    {"scrap", ScrapCell, "the remainder too short to keep (0 when it is kept)"},
    {"lower_bound", LowerBoundCell, "the group's bound: no plan can use fewer bars, or buy less stock length"},
    {"lower_bound_of", LowerBoundOfCell, "what the bound counts: `bars` or `stock length`", true},
    {"meets_bound", MeetsBoundCell, "`yes` when the plan meets its bound, so no plan is better", true},
    {"cost", CostCell, "what these bars cost, when their stock length has a price; empty otherwise"},
};
// clang-format on

}  // namespace

std::vector<std::string> CutPlanReportLines(const CutPlan& plan)
{
    CutPlanReport parts = CutPlanReportParts(plan);
    std::vector<std::string> lines = std::move(parts.head);
    // Pointers to the parts are listed, not the parts, so their strings can be moved out instead
    // of copied.
    for (auto* part : {&parts.patterns, &parts.tail})
        lines.insert(lines.end(), std::make_move_iterator(part->begin()), std::make_move_iterator(part->end()));
    return lines;
}

CutPlanReport CutPlanReportParts(const CutPlan& plan)
{
    CutPlanReport report;
    std::vector<std::string>& lines = report.head;
    const CutTotals& t = plan.totals;
    // Without a group name this line is dropped and the bound comes first.
    if (!plan.group.empty())
        lines.push_back("Cut plan: " + plan.group);
    lines.push_back(BoundLine(plan));
    if (t.offcutsUsed > 0) {
        std::string used;
        // As with the stock, offcutsOfHand is indexed like offcutLengths, and offcuts left uncut
        // are not mentioned.
        for (const std::size_t o : LongestFirst(plan.offcutLengths))
            if (plan.offcutsOfHand[o] > 0)
                used += (used.empty() ? "" : ", ") + std::to_string(plan.offcutsOfHand[o]) + " of " +
                        CutLengthText(plan.offcutLengths[o], plan.unit);
        lines.push_back("Offcuts on hand cut: " + used + ".");
    }
    if (plan.stoppedByTimeLimit)
        lines.push_back("The search stopped at its time limit: a better plan may exist.");
    report.patterns = PatternLines(plan);
    std::vector<std::string>& tail = report.tail;
    if (plan.kgPerLength) {
        // To the gram, which is as near as a weighed bar is known.
        const auto kg = [&](CutLength length) {
            char text[64];
            std::snprintf(text, sizeof text, "%.3f kg", static_cast<double>(length) * *plan.kgPerLength);
            return std::string(text);
        };
        std::string line = "Weight: stock ";
        // The stock weight includes the offcuts on hand that were cut, the same sum that
        // utilisation is measured against.
        line += kg(t.bought + t.offcutLength);
        line += ", pieces ";
        line += kg(t.pieces);
        line += ", kept offcuts ";
        line += kg(t.kept);
        line += '.';
        tail.push_back(std::move(line));
    }
    if (plan.cost)
        tail.push_back("Cost of the new bars: " + plan.cost->Text() + ".");
    // Whole per mille is split into a percentage with one decimal: 834 prints as "83.4 %".
    const std::int64_t perMille = UtilisationPerMille(t);
    tail.push_back("Pieces " + CutLengthText(t.pieces, plan.unit) + ", kept offcuts " +
                   CutLengthText(t.kept, plan.unit) + ", scrap and trims " + CutLengthText(t.scrap, plan.unit) +
                   ", kerf " + CutLengthText(t.kerf, plan.unit) + "; utilisation " + std::to_string(perMille / 10) +
                   "." + std::to_string(perMille % 10) + " %.");
    return report;
}

std::span<const CutPlanCsvColumn> CutPlanCsvColumns()
{
    // The table has static storage, so the span stays valid for the life of the program.
    return kColumns;
}

std::vector<std::string> CutPlanCsvRows(std::span<const CutPlan> plans)
{
    std::vector<std::string> rows;
    std::string header;
    for (const CutPlanCsvColumn& column : kColumns) {
        if (!header.empty())
            header += ',';
        AppendCsvField(header, column.name);
    }
    // The header is added before any plan is looked at, so an empty list still gives one row.
    rows.push_back(std::move(header));
    for (const CutPlan& plan : plans) {
        for (const CutPattern& pattern : plan.patterns) {
            std::string row;
            for (const CutPlanCsvColumn& column : kColumns) {
                // The address tells the first column apart; testing for an empty row would not do,
                // since the group's text can itself be empty.
                if (&column != kColumns)
                    row += ',';
                std::string cell;
                column.cell(plan, pattern, cell);
                // Only columns marked as text are tested for a formula's start, so numbers pass
                // through as they are.
                AppendCsvField(row, cell, column.text && StartsLikeFormula(cell));
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace quillet
