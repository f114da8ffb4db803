#pragma once

#include "cutting/CutPlan.h"

#include <optional>
#include <vector>

namespace quillet {

// First-fit decreasing: each piece, longest first, goes into the first bar already started that has room for it,
// else starts a bar of the first kind in the instance's order (offcuts on hand, then stock, longest first) with one
// left that holds it. Each new bar is then swapped for the shortest stock length left that holds what it carries.
// `demand` is per instance length, `left` per container (none: no limit). The solver packs what its rounding leaves
// this way, and the benchmark measures it as the usual method. Nothing when the stock left runs out.
std::optional<std::vector<CutBarContents>> FirstFitDecreasing(const CutInstance& instance,
                                                              const std::vector<std::int64_t>& demand,
                                                              std::vector<std::optional<std::int64_t>> left);

// FirstFitDecreasing of the whole group with all its stock.
std::optional<std::vector<CutBarContents>> FirstFitDecreasing(const CutInstance& instance);

}  // namespace quillet
