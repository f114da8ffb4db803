#pragma once

#include "cutting/CutPlan.h"
#include "units/LengthUnits.h"

#include <QString>

#include <vector>

namespace quillet::ui {

// quillet --cut: the list whose pieces are planned, the stock and the saw, and where the plan goes. Lengths are in
// micrometres, read from the options in their length unit.
struct CutRequest {
    QString file;  // the item list; "-" reads standard input
    std::vector<CutStock> stock;
    std::vector<CutOffcutOnHand> offcuts;  // of the list's one group
    CutLength kerf = 3000;
    CutLength trim = 0;
    CutLength minOffcut = 500000;
    LengthUnit unit = LengthUnit::Millimeter;  // of the options and of the plan's lengths
    double timeLimitSeconds = 10;
    bool csv = false;    // the plan's CSV rather than its report
    QString outputFile;  // as --weigh has it
};

// The stock a group takes when --stock gives none: 6 m bars, as many as the plan needs.
inline constexpr CutLength kDefaultStockLength = 6'000'000;

// Plans the list's pieces, group by group: status 0 when the plans were written, 1 with the reason on standard error
// when the list cannot be read, a group cannot be planned (or offcuts on hand are given for a list of several groups,
// whose cross-section they would not say) or the output cannot be written. Writes nothing unless every group is
// planned.
int RunCut(const CutRequest& request);

}  // namespace quillet::ui
