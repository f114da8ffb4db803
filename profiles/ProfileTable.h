#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace quillet {

// One standard size of a profile family and the mass of one metre of it at 7860 kg/m3. Labels are shown and used
// as lookup keys exactly as stored, blanks included, and are never parsed into numbers.
struct ProfileRow {
    std::string_view shape;
    std::string_view family;
    std::string_view label;
    double kgPerMetre;
};

// The last entry of every family list; it switches to typed cross-section dimensions and has no sizes.
inline constexpr std::string_view kFreeSizeFamily = "Free-Size";

// All 816 rows: per shape ("Angle", "Tee Bar", "U-Channel", "H-Beam", "I-Beam"), families in family-list order,
// labels in display order.
std::span<const ProfileRow> ProfileRows();

bool IsProfileShape(std::string_view shape);

// Family list of a profile shape in list order, ending with "Free-Size"; empty for other shapes.
std::span<const std::string_view> ProfileFamilies(std::string_view shape);

// Caption over the standard-size list: "H x W x T(mm):" or "H x W x Ht x Wt (mm):"; empty for other shapes.
std::string_view ProfileSizeCaption(std::string_view shape);

// False for "Free-Size", for an unknown family and for a family of another shape.
bool IsStandardFamily(std::string_view shape, std::string_view family);

// Labels of one standard family in display order (empty for "Free-Size" or an unknown family).
std::vector<std::string_view> ProfileSizes(std::string_view shape, std::string_view family);

// Unit weight in kg/m: the label is compared with every row of the shape in table order and the last match wins,
// so the family is not part of the key. 0 when no row matches or the shape is not a profile.
double ProfileUnitWeight(std::string_view shape, std::string_view label);

}  // namespace quillet
