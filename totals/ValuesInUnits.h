#pragma once

namespace quillet {

// One item's mass and volume in the units selected for display.
struct ItemInUnits {
    double mass = 0;
    double volume = 0;
};

}  // namespace quillet
