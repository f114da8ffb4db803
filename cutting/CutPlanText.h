#pragma once

#include "cutting/CutPlan.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The plan of a group as the window, Print, Copy and --cut show it, a line each (no line ends). Its second line
// says the bound plainly: "12 bars of 6000 mm; no plan can use fewer." or "13 bars of 6000 mm; no plan can use
// fewer than 12."
std::vector<std::string> CutPlanReportLines(const CutPlan& plan);

// The same lines in their three parts, for a printout that draws each pattern's bar under its line: the group and
// the bound, a line per pattern (in the plan's order), then the weights, the cost and the totals.
struct CutPlanReport {
    std::vector<std::string> head;
    std::vector<std::string> patterns;
    std::vector<std::string> tail;
};
CutPlanReport CutPlanReportParts(const CutPlan& plan);

// One column of the plan's CSV list.
struct CutPlanCsvColumn {
    std::string_view name;
    void (*cell)(const CutPlan&, const CutPattern&, std::string& out);  // appends its text, unquoted
    std::string_view meaning;                                           // in the manual's words
    bool text = false;  // a name, written with an apostrophe where it starts like a formula
};

// The columns in order: what the CSV holds and what the manual lists.
std::span<const CutPlanCsvColumn> CutPlanCsvColumns();

// The rows of the plans' CSV list without line ends: the header, then for every group one row per pattern.
std::vector<std::string> CutPlanCsvRows(std::span<const CutPlan> plans);

}  // namespace quillet
