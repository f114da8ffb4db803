#pragma once

#include <string_view>

namespace quillet {

// Texts of message boxes that more than one subsystem shows, so that the boxes read alike wherever they come from.

// The round tank's failed level check.
inline constexpr std::string_view kWarningDimensions =
    "Unable to calculate.\r\nPlease recheck all your\r\ndimensions and try again.";
// The other two tanks' failed level check, ADD's "Missing Dimensions" box and the size page's "Missing Data" box.
inline constexpr std::string_view kWarningData = "Unable to calculate.\r\nPlease recheck all your data and try again.";

}  // namespace quillet
