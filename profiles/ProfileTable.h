#pragma once

#include "units/LengthUnits.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Where a unit weight comes from: a published section table, or an estimate from the nominal dimensions for a size
// that no table we know lists. Estimates are shown with "≈" so that nobody takes them for catalogue values.
enum class WeightBasis : unsigned char { Catalogue, Estimate };

// Standard: the designation stands in a published table or follows the series' naming rule. Provisional: no table
// lists the size and the name only restates it; shown with "?".
enum class NameBasis : unsigned char { Standard, Provisional };

// Where a size's rounded corners come from. Printed: the radii of a public table that also prints the size's surface
// per metre, which the outline from the label and these radii meets to within half a per cent. Radii: the radii of
// a table that prints no surface. Sharp: no table we trust gives both, so the outline is taken with sharp corners
// and its surface is shown with "≈", as an estimated weight is.
enum class OutlineBasis : unsigned char { Printed, Radii, Sharp };

// One standard size of a profile family, the mass of one metre of it at 7860 kg/m3 and the designation engineers
// know it by ("HEA 200"). Labels are shown and used as lookup keys exactly as stored, blanks included; the
// designation is an extra for finding and checking a size and is never a key. The outline that gives the size's
// surface is read from the label's height, width and web thickness, never from its flange thickness, which a few
// labels have wrong.
struct ProfileRow {
    std::string_view shape;
    std::string_view family;
    std::string_view label;
    double kgPerMetre;
    std::string_view designation;
    // The fillet radii in mm: at the roots, where web and flange (or the two legs) meet, and at the toes, the inner
    // edges of the flange tips or leg ends; 0 where the section has none.
    double rootRadius = 0;
    double toeRadius = 0;
    OutlineBasis outlineBasis = OutlineBasis::Sharp;
    WeightBasis weightBasis = WeightBasis::Catalogue;
    NameBasis nameBasis = NameBasis::Standard;
};

// The density the unit weights are taken at: a standard size's volume is its kg/m times its length divided by this.
inline constexpr double kUnitWeightDensity = 7860;
// The density of the steel the published tables weighed their sections at.
inline constexpr double kPublishedSteelDensity = 7850;

// What taking the published weights at kUnitWeightDensity does to a standard size, as the manual says it.
std::string UnitWeightNote();

// The last entry of every family list; it switches to typed cross-section dimensions and has no sizes.
inline constexpr std::string_view kFreeSizeFamily = "Free-Size";

// The caption of the one field a standard size asks for, its length.
inline constexpr std::string_view kStandardSizeLengthCaption = "Length =";

// All rows: per shape ("Angle", "Tee Bar", "U-Channel", "H-Beam", "I-Beam"), families in family-list order,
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

// The standard-size branch of the five profiles: volume in the cube of the selected length unit, from the unit
// weight (kg/m at 7860 kg/m3), the length typed in that unit and the quantity. Throws Fault for a floating-point
// fault of the arithmetic.
double StandardSizeVolume(double unitWeight, double length, LengthUnit lengthUnit, int32_t quantity);

// The row whose value the lookup above returns for a label; nullptr when there is none. Its outline is the one the
// size's surface is taken from, so a label's weight and surface come from one row.
const ProfileRow* WeighingRow(std::string_view shape, std::string_view label);

// The outer surface of one metre of the size in m² (the perimeter of its section in metres): the outline from the
// label's H, W (and web thickness Ht), each rounded corner taking r (2 tan(θ/2) − θ) off it where the outline turns
// by θ there, and the flanges of IPN and UPN sloping on the inside (tan α = 0.14; 0.08 up to 300 mm high and 0.05
// above), which turns the outline by 90° − α at their roots and toes. A label that does not read as its shape's
// numbers throws std::logic_error: the table's labels all do.
double SurfacePerMetre(const ProfileRow& row);

// The outer surface in m² of `quantity` pieces of the size, each cut to `length` in the unit: the outline along the
// length and the two end faces, each the cross-section the volume is taken from (unit weight / 7860 kg/m3); or
// nothing when the arithmetic raises a floating-point fault (a length that overflows): the surface never stops an
// item that weighs. `row` is the label's weighing row, whose unit weight the volume uses.
std::optional<double> StandardSizeSurface(const ProfileRow& row, double length, LengthUnit lengthUnit,
                                          int32_t quantity);

// Rows of one standard family in display order (empty for "Free-Size" or an unknown family).
const std::vector<const ProfileRow*>& ProfileFamilyRows(std::string_view shape, std::string_view family);

// The text shown beside a size: "HEA 200 · 42.3 kg/m · 1.14 m²/m". The weight and the surface are the ones the
// calculation uses for the row's label (the last row of that label, see ProfileUnitWeight), so the note never
// contradicts a result; "≈" marks an estimate and "?" a provisional designation. UTF-8.
std::string SizeNote(const ProfileRow& row);

// The note without its surface, "HEA 200 · 42.3 kg/m": what the line under the size list shows of the size a search
// found, beside the text typed so far.
std::string SizeWeightNote(const ProfileRow& row);

// The surface per metre as the notes and the manual write it: three figures, three decimals below 1 m²/m and two
// from there on ("0.304", "1.14").
std::string FormatSurfacePerMetre(double squareMetresPerMetre);

// The unit weight as the notes and the manual write it: the shortest decimal that reads back as the value ("42.3",
// "1088", "0.6").
std::string FormatUnitWeight(double kgPerMetre);

// What a written size names among some rows (a family's, or a shape's): the rows whose label or designation has the
// SearchKey of the text, so "W310x28.3", "w 310 × 28.3" and "W 310x28.3" all name that section and "382 x 328 x
// 32.6 x 52.6" names its label; a European wide-flange beam is also named in the DIN spelling ("HE 200 A"). Rows that
// share one label are one size (the "HP" list holds a label twice); a text that names rows of different labels ("HP
// 360x152" names two sections in "HP") is ambiguous and names none of them. The item-list reader and the size list's
// type-ahead both rely on this being the one rule.
enum class SizeMatchKind { None, One, Ambiguous };

struct SizeMatch {
    SizeMatchKind kind = SizeMatchKind::None;
    const ProfileRow* row = nullptr;       // One: the first row of the size
    std::vector<std::string_view> labels;  // One: its label; Ambiguous: every label the text names, in row order
};

SizeMatch MatchSize(std::span<const ProfileRow* const> rows, std::string_view text);

// Names a typed search compares with a size: the designation, the designation without its series prefix ("200" of
// "HEA 200", so that a bare number finds the section of that nominal size before a label that starts with it) and
// the label.
std::vector<std::string> SizeSearchNames(const ProfileRow& row);

}  // namespace quillet
