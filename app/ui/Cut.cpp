/*
 * Turns an item list into bar cutting plans and writes them as a report or as CSV. The list's rows
 * become items with row labels, the items are grouped into pieces by cross-section, and each group
 * is solved with the request's stock, offcuts and saw settings. Output begins only after the last
 * group is solved, so a refusal or a solver error leaves no partial plan behind.
 */
#include "app/ui/Cut.h"

#include "app/ui/CommandFiles.h"
#include "app/ui/Settings.h"
#include "app/ui/Weigh.h"
#include "cutting/CutGroups.h"
#include "cutting/CutPlanText.h"
#include "cutting/CutSolverModule.h"
#include "lists/ItemList.h"

#include <cmath>

namespace quillet::ui {

namespace {

// The plan's lengths in the request's unit: micrometres per unit, a power of ten for the metric units.
CutUnit PlanUnit(LengthUnit unit)
{
    // Rounding matters because the metre factor is a floating-point value: a millimetre gives
    // 0.001 * 1e6, which must come out as exactly 1000.
    return {std::llround(LengthUnitInfo(unit).metres * 1e6), std::string(LengthUnitInfo(unit).symbol), 1'000'000};
}

// Offcuts on hand are of one cross-section, which --offcut does not say: a list of several groups is refused.
void CheckOffcutsHaveOneGroup(const CutRequest& request, const CutPieces& pieces)
{
    if (request.offcuts.empty() || pieces.groups.size() < 2)
        return;
    std::string groups;
    for (const CutPieceGroup& group : pieces.groups)
        groups += (groups.empty() ? "" : "; ") + group.group.name;
    throw CutPlanRefused("option '--offcut': offcuts on hand are of one cross-section, but the list has " +
                         std::to_string(pieces.groups.size()) + " groups (" + groups +
                         "); give --offcut with a list of one group");
}

}  // namespace

int RunCut(const CutRequest& request)
{
    ImportSettings settings;
    settings.categoryFile = [](int category) { return Paths().CategoryFile(category); };
    try {
        CommandOutput output(request.outputFile.isEmpty() ? QStringLiteral("-") : request.outputFile);
        ItemList list = OpenCommandInput(request.file);
        std::vector<ItemInputs> items;
        std::vector<std::string> labels;
        // Both vectors grow together, so labels[i] names the row that items[i] came from; a
        // skipped piece is later reported by that label.
        ReadItemList(list, settings, [&](ImportedItem& item) {
            labels.push_back("Row " + std::to_string(item.row));
            items.push_back(std::move(item.inputs));
        });
        const CutPieces pieces = GroupCutPieces(items, labels);
        // Checked before the loop, so that a refusal does not first cost the solving time of the
        // groups.
        CheckOffcutsHaveOneGroup(request, pieces);
        std::vector<CutPlan> plans;
        for (const CutPieceGroup& pieceGroup : pieces.groups) {
            CutGroup group = pieceGroup.group;
            group.stock = request.stock.empty() ? std::vector<CutStock>{{kDefaultStockLength}} : request.stock;
            group.offcuts = request.offcuts;
            group.kerf = request.kerf;
            group.trim = request.trim;
            group.minOffcut = request.minOffcut;
            group.unit = PlanUnit(request.unit);
            CutSolveOptions options;
            // The limit is handed over afresh for each group: with 10 seconds and three groups,
            // solving may take about 30 seconds in all.
            options.timeLimitSeconds = request.timeLimitSeconds;
            plans.push_back(SolveCutPlanInModule(group, options));
            // A group without a known mass per metre keeps the value its plan came with.
            if (pieceGroup.kgPerMetre)
                plans.back().kgPerLength = *pieceGroup.kgPerMetre / 1e6;  // the groups' lengths are micrometres
        }
        const std::string lineEnd(output.LineEnd());
        output.Write([&](const TextPieces& put) {
            const auto line = [&](const std::string& text) {
                put(text);
                put(lineEnd);
            };
            // The return below leaves only this lambda, so the CSV carries neither the skipped
            // pieces nor the closing remark for an empty plan.
            if (request.csv) {
                for (const std::string& row : CutPlanCsvRows(plans))
                    line(row);
                return;
            }
            for (const CutPlan& plan : plans) {
                for (const std::string& text : CutPlanReportLines(plan))
                    line(text);
                line({});
            }
            for (const CutSkipped& skipped : pieces.skipped)
                line("Not planned: " + skipped.label + ", " + skipped.reason + ".");
            if (plans.empty())
                line("No piece of the list is cut from bar stock.");
        });
    } catch (const std::exception& e) {
        PrintError(e.what());
        return 1;
    }
    return 0;
}

}  // namespace quillet::ui
