#pragma once

#include "cutting/CutPlan.h"

namespace quillet {

// What a solve did, for the benchmark and the tests.
struct CutSolveStats {
    double lpValue = 0;           // the root relaxation's value in cost units (as the simplex found it)
    std::int64_t lowerBound = 0;  // in cost units
    std::int64_t cost = 0;        // of the plan, in cost units
    std::int64_t work = 0;        // counted work used
    std::size_t columns = 0;      // patterns generated
    int dives = 0;                // dives started after the first rounding
    bool firstFitMet = false;     // first-fit decreasing alone met the bound
};

// The best plan for a group. First-fit decreasing and a bar-by-bar filling first; then column generation over
// cutting patterns (the restricted master solved by CLP, the patterns priced by a bounded knapsack) for the bound and
// the patterns, the relaxation rounded down with the rest packed greedily, and a depth-first dive of limited
// discrepancy over the patterns, with bar completion for what is left at its end and for mending the best plan,
// until the plan meets its bound or the counted work runs out. Throws CutPlanRefused for a group that cannot be
// planned (PrepareCutGroup's reasons, and stock on hand too short for the pieces) and CutSolveCancelled when the
// progress callback says stop.
CutPlan SolveCutPlan(const CutGroup& group, const CutSolveOptions& options = {}, CutSolveStats* stats = nullptr);

}  // namespace quillet
