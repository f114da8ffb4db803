#include "profiles/ProfileTable.h"

#include "common/Fault.h"
#include "common/TextSearch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace quillet {

namespace {

constexpr std::string_view kAngleFamilies[] = {"Equal", "Un-Equal", "Free-Size"};
constexpr std::string_view kTeeBarFamilies[] = {"Standard", "Free-Size"};
constexpr std::string_view kUChannelFamilies[] = {"UAP", "UJS", "UPE", "UPN", "Free-Size"};
constexpr std::string_view kHBeamFamilies[] = {"HD", "HEA", "HEAA", "HEB",       "HEM",      "HJS",
                                               "HP", "UB",  "UC",   "All types", "Free-Size"};
constexpr std::string_view kIBeamFamilies[] = {"IJS", "IPE", "IPEA", "IPEAA", "IPESA", "IPN", "Free-Size"};

struct ProfileShape {
    std::string_view name;
    std::span<const std::string_view> families;
    std::string_view sizeCaption;
};

constexpr ProfileShape kProfileShapes[] = {
    {"Angle", kAngleFamilies, "H x W x T(mm):"},
    {"Tee Bar", kTeeBarFamilies, "H x W x T(mm):"},
    {"U-Channel", kUChannelFamilies, "H x W x Ht x Wt (mm):"},
    {"H-Beam", kHBeamFamilies, "H x W x Ht x Wt (mm):"},
    {"I-Beam", kIBeamFamilies, "H x W x Ht x Wt (mm):"},
};

constexpr OutlineBasis kPrinted = OutlineBasis::Printed;
constexpr OutlineBasis kRadii = OutlineBasis::Radii;
constexpr OutlineBasis kSharp = OutlineBasis::Sharp;
constexpr WeightBasis kCatalogue = WeightBasis::Catalogue;
constexpr WeightBasis kEstimate = WeightBasis::Estimate;
constexpr NameBasis kProvisional = NameBasis::Provisional;

// Mass of one metre of each standard size at 7860 kg/m3, in kilograms, its designation, and the root and toe radii
// of its corners in mm with where they come from. Rows of a shape run through its families in list order and, within
// a family, in display order; a label may stand in more than one row. Where no catalogue value was found for a size,
// the row carries an estimate from its nominal dimensions (standard root radii of the series) and says so with
// kEstimate. A few labels differ slightly from the published section they are named after; the labels stay as they
// are, they are keys. Each row's radii come from the same table as the surface that table prints for it (tables
// disagree on some: UC 203 x 203 has 10.2 or 13 mm), so "569 x 454 x 78 x 125" has 15 mm as HD and 20 mm as the
// wide-flange section of "All types", whose row the label's weight and surface are taken from.
constexpr ProfileRow kRows[] = {
    {"Angle", "Equal", "20 x 20 x 2", 0.6, "L 20x20x2", 0, 0, kSharp},
    {"Angle", "Equal", "20 x 20 x 2.5", 0.75, "L 20x20x2.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "20 x 20 x 3", 0.88, "L 20x20x3", 3.5, 2, kPrinted},
    {"Angle", "Equal", "25 x 25 x 2.5", 0.94, "L 25x25x2.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "25 x 25 x 3", 1.12, "L 25x25x3", 3.5, 2, kPrinted},
    {"Angle", "Equal", "25 x 25 x 4", 1.45, "L 25x25x4", 3.5, 2, kPrinted},
    {"Angle", "Equal", "30 x 30 x 2.5", 1.15, "L 30x30x2.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "30 x 30 x 2.7", 1.24, "L 30x30x2.7", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "30 x 30 x 3", 1.36, "L 30x30x3", 5, 2.5, kPrinted},
    {"Angle", "Equal", "30 x 30 x 4", 1.78, "L 30x30x4", 5, 2.5, kPrinted},
    {"Angle", "Equal", "30 x 30 x 5", 2.18, "L 30x30x5", 0, 0, kSharp},
    {"Angle", "Equal", "35 x 35 x 2.5", 1.35, "L 35x35x2.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "35 x 35 x 3", 1.6, "L 35x35x3", 0, 0, kSharp},
    {"Angle", "Equal", "35 x 35 x 3.2", 1.7, "L 35x35x3.2", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "35 x 35 x 3.5", 1.85, "L 35x35x3.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "35 x 35 x 4", 2.09, "L 35x35x4", 5, 2.5, kPrinted},
    {"Angle", "Equal", "35 x 35 x 5", 2.57, "L 35x35x5", 5, 2.5, kRadii},
    {"Angle", "Equal", "37 x 37 x 3.3", 1.85, "L 37x37x3.3", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "40 x 40 x 3", 1.84, "L 40x40x3", 0, 0, kSharp},
    {"Angle", "Equal", "40 x 40 x 4", 2.42, "L 40x40x4", 6, 3, kPrinted},
    {"Angle", "Equal", "40 x 40 x 5", 2.97, "L 40x40x5", 6, 3, kPrinted},
    {"Angle", "Equal", "40 x 40 x 6", 3.52, "L 40x40x6", 6, 3, kRadii},
    {"Angle", "Equal", "45 x 45 x 3", 2.09, "L 45x45x3", 7, 3.5, kRadii},
    {"Angle", "Equal", "45 x 45 x 4", 2.74, "L 45x45x4", 7, 3.5, kRadii},
    {"Angle", "Equal", "45 x 45 x 4.5", 3.06, "L 45x45x4.5", 7, 3.5, kPrinted},
    {"Angle", "Equal", "45 x 45 x 5", 3.38, "L 45x45x5", 7, 3.5, kRadii},
    {"Angle", "Equal", "45 x 45 x 6", 4.0, "L 45x45x6", 7, 3.5, kRadii},
    {"Angle", "Equal", "50 x 50 x 3", 2.32, "L 50x50x3", 0, 0, kSharp},
    {"Angle", "Equal", "50 x 50 x 4", 3.06, "L 50x50x4", 7, 3.5, kPrinted},
    {"Angle", "Equal", "50 x 50 x 4.5", 3.41, "L 50x50x4.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "50 x 50 x 5", 3.77, "L 50x50x5", 7, 3.5, kPrinted},
    {"Angle", "Equal", "50 x 50 x 6", 4.47, "L 50x50x6", 7, 3.5, kPrinted},
    {"Angle", "Equal", "50 x 50 x 7", 5.15, "L 50x50x7", 7, 3.5, kRadii},
    {"Angle", "Equal", "50 x 50 x 8", 5.82, "L 50x50x8", 7, 3.5, kRadii},
    {"Angle", "Equal", "60 x 60 x 4", 3.7, "L 60x60x4", 8, 4, kRadii},
    {"Angle", "Equal", "60 x 60 x 4.5", 4.13, "L 60x60x4.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "60 x 60 x 5", 4.57, "L 60x60x5", 8, 4, kPrinted},
    {"Angle", "Equal", "60 x 60 x 5.5", 5.0, "L 60x60x5.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "60 x 60 x 6", 5.42, "L 60x60x6", 8, 4, kPrinted},
    {"Angle", "Equal", "60 x 60 x 8", 7.09, "L 60x60x8", 8, 4, kPrinted},
    {"Angle", "Equal", "60 x 60 x 10", 8.69, "L 60x60x10", 8, 4, kRadii},
    {"Angle", "Equal", "70 x 70 x 5", 5.37, "L 70x70x5", 9, 4.5, kRadii},
    {"Angle", "Equal", "70 x 70 x 5.5", 5.88, "L 70x70x5.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "70 x 70 x 6", 6.38, "L 70x70x6", 9, 4.5, kPrinted},
    {"Angle", "Equal", "70 x 70 x 6.5", 6.88, "L 70x70x6.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "70 x 70 x 7", 7.38, "L 70x70x7", 9, 4.5, kPrinted},
    {"Angle", "Equal", "70 x 70 x 9", 9.32, "L 70x70x9", 9, 4.5, kRadii},
    {"Angle", "Equal", "80 x 80 x 5.5", 6.78, "L 80x80x5.5", 0, 0, kSharp},
    {"Angle", "Equal", "80 x 80 x 6", 7.34, "L 80x80x6", 10, 5, kRadii},
    {"Angle", "Equal", "80 x 80 x 7", 8.49, "L 80x80x7", 10, 5, kRadii},
    {"Angle", "Equal", "80 x 80 x 7.5", 9.06, "L 80x80x7.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "80 x 80 x 8", 9.63, "L 80x80x8", 10, 5, kPrinted},
    {"Angle", "Equal", "80 x 80 x 10", 11.9, "L 80x80x10", 10, 5, kPrinted},
    {"Angle", "Equal", "90 x 90 x 6", 8.3, "L 90x90x6", 11, 5.5, kRadii},
    {"Angle", "Equal", "90 x 90 x 7", 9.61, "L 90x90x7", 11, 5.5, kPrinted},
    {"Angle", "Equal", "90 x 90 x 8", 10.9, "L 90x90x8", 11, 5.5, kPrinted},
    {"Angle", "Equal", "90 x 90 x 8.5", 11.55, "L 90x90x8.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "90 x 90 x 9", 12.2, "L 90x90x9", 11, 5.5, kPrinted},
    {"Angle", "Equal", "100 x 100 x 6.5", 10.06, "L 100x100x6.5", 0, 0, kSharp},
    {"Angle", "Equal", "100 x 100 x 7", 10.7, "L 100x100x7", 12, 6, kRadii},
    {"Angle", "Equal", "100 x 100 x 8", 12.2, "L 100x100x8", 12, 6, kPrinted},
    {"Angle", "Equal", "100 x 100 x 9", 13.6, "L 100x100x9", 12, 6, kRadii},
    {"Angle", "Equal", "100 x 100 x 10", 15.0, "L 100x100x10", 12, 6, kPrinted},
    {"Angle", "Equal", "100 x 100 x 12", 17.8, "L 100x100x12", 12, 6, kPrinted},
    {"Angle", "Equal", "120 x 120 x 8", 14.7, "L 120x120x8", 13, 6.5, kRadii},
    {"Angle", "Equal", "120 x 120 x 10", 18.2, "L 120x120x10", 13, 6.5, kPrinted},
    {"Angle", "Equal", "120 x 120 x 11", 19.9, "L 120x120x11", 13, 6.5, kPrinted},
    {"Angle", "Equal", "120 x 120 x 12", 21.6, "L 120x120x12", 13, 6.5, kPrinted},
    {"Angle", "Equal", "120 x 120 x 14", 25.0, "L 120x120x14", 13, 6.5, kRadii},
    {"Angle", "Equal", "120 x 120 x 15", 26.6, "L 120x120x15", 13, 6.5, kPrinted},
    {"Angle", "Equal", "150 x 150 x 10", 23.0, "L 150x150x10", 16, 8, kPrinted},
    {"Angle", "Equal", "150 x 150 x 12", 27.3, "L 150x150x12", 16, 8, kPrinted},
    {"Angle", "Equal", "150 x 150 x 12.5", 28.43, "L 150x150x12.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Equal", "150 x 150 x 14", 31.6, "L 150x150x14", 16, 8, kPrinted},
    {"Angle", "Equal", "150 x 150 x 15", 33.8, "L 150x150x15", 16, 8, kPrinted},
    {"Angle", "Equal", "150 x 150 x 18", 40.1, "L 150x150x18", 16, 8, kPrinted},
    {"Angle", "Equal", "180 x 180 x 18", 48.6, "L 180x180x18", 18, 9, kPrinted},
    {"Angle", "Equal", "200 x 200 x 16", 48.5, "L 200x200x16", 18, 9, kPrinted},
    {"Angle", "Equal", "200 x 200 x 18", 54.3, "L 200x200x18", 18, 9, kPrinted},
    {"Angle", "Equal", "200 x 200 x 20", 59.9, "L 200x200x20", 18, 9, kPrinted},
    {"Angle", "Equal", "200 x 200 x 24", 71.1, "L 200x200x24", 18, 9, kPrinted},
    {"Angle", "Equal", "200 x 200 x 25", 73.9, "L 200x200x25", 18, 9, kPrinted},
    {"Angle", "Equal", "200 x 200 x 26", 76.6, "L 200x200x26", 18, 9, kPrinted},
    {"Angle", "Un-Equal", "30 x 20 x 3", 1.11, "L 30x20x3", 4, 2, kRadii},
    {"Angle", "Un-Equal", "35 x 20 x 3.5", 1.43, "L 35x20x3.5", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "40 x 20 x 3", 1.36, "L 40x20x3", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "40 x 20 x 4", 1.77, "L 40x20x4", 4, 2, kRadii},
    {"Angle", "Un-Equal", "40 x 25 x 4", 1.93, "L 40x25x4", 4, 2, kRadii},
    {"Angle", "Un-Equal", "45 x 30 x 4", 2.25, "L 45x30x4", 4.5, 2.25, kRadii},
    {"Angle", "Un-Equal", "45 x 30 x 5", 2.76, "L 45x30x5", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "50 x 30 x 4", 2.41, "L 50x30x4", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "50 x 30 x 5", 2.96, "L 50x30x5", 5, 2.5, kRadii},
    {"Angle", "Un-Equal", "60 x 40 x 5", 3.76, "L 60x40x5", 6, 3, kRadii},
    {"Angle", "Un-Equal", "60 x 40 x 6", 4.46, "L 60x40x6", 6, 3, kRadii},
    {"Angle", "Un-Equal", "60 x 40 x 7", 5.14, "L 60x40x7", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "65 x 50 x 5", 4.35, "L 65x50x5", 6, 3, kRadii},
    {"Angle", "Un-Equal", "70 x 50 x 6", 5.41, "L 70x50x6", 7, 3.5, kRadii},
    {"Angle", "Un-Equal", "70 x 50 x 7", 6.25, "L 70x50x7", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "70 x 50 x 8", 7.07, "L 70x50x8", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "80 x 40 x 6", 5.41, "L 80x40x6", 7, 3.5, kRadii},
    {"Angle", "Un-Equal", "80 x 50 x 6", 5.92, "L 80x50x6", 0, 0, kSharp},
    {"Angle", "Un-Equal", "80 x 50 x 7", 6.8, "L 80x50x7", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "80 x 60 x 7", 7.36, "L 80x60x7", 8, 4, kRadii},
    {"Angle", "Un-Equal", "80 x 60 x 8", 8.37, "L 80x60x8", 0, 0, kSharp},
    {"Angle", "Un-Equal", "90 x 70 x 8", 9.63, "L 90x70x8", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "90 x 70 x 10", 11.86, "L 90x70x10", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "100 x 50 x 6", 6.84, "L 100x50x6", 8, 4, kRadii},
    {"Angle", "Un-Equal", "100 x 50 x 8", 8.97, "L 100x50x8", 8, 4, kRadii},
    {"Angle", "Un-Equal", "100 x 80 x 9", 12.17, "L 100x80x9", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "100 x 80 x 10", 13.43, "L 100x80x10", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "120 x 80 x 8", 12.2, "L 120x80x8", 11, 5.5, kPrinted},
    {"Angle", "Un-Equal", "120 x 80 x 10", 15.0, "L 120x80x10", 11, 5.5, kPrinted},
    {"Angle", "Un-Equal", "120 x 80 x 12", 17.8, "L 120x80x12", 11, 5.5, kPrinted},
    {"Angle", "Un-Equal", "150 x 90 x 10", 18.2, "L 150x90x10", 12, 6, kPrinted},
    {"Angle", "Un-Equal", "150 x 90 x 11", 19.9, "L 150x90x11", 12, 6, kPrinted},
    {"Angle", "Un-Equal", "150 x 90 x 12", 21.6, "L 150x90x12", 12, 6, kRadii},
    {"Angle", "Un-Equal", "150 x 90 x 13", 23.29, "L 150x90x13", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "150 x 100 x 14", 26.1, "L 150x100x14", 12, 6, kPrinted},
    {"Angle", "Un-Equal", "160 x 80 x 10", 18.18, "L 160x80x10", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "160 x 80 x 12", 21.6, "L 160x80x12", 0, 0, kSharp, kEstimate},
    {"Angle", "Un-Equal", "200 x 100 x 10", 23.0, "L 200x100x10", 15, 7.5, kPrinted},
    {"Angle", "Un-Equal", "200 x 100 x 12", 27.3, "L 200x100x12", 15, 7.5, kPrinted},
    {"Angle", "Un-Equal", "200 x 100 x 14", 31.6, "L 200x100x14", 15, 7.5, kPrinted},
    {"Tee Bar", "Standard", "20 x 20 x 3", 0.88, "T 20", 0, 0, kSharp},
    {"Tee Bar", "Standard", "25 x 25 x 3.5", 1.29, "T 25", 0, 0, kSharp, kEstimate},
    {"Tee Bar", "Standard", "30 x 30 x 4", 1.77, "T 30", 0, 0, kSharp, kEstimate},
    {"Tee Bar", "Standard", "30 x 35 x 4", 1.93, "T 30x35x4", 0, 0, kSharp, kEstimate, kProvisional},
    {"Tee Bar", "Standard", "35 x 35 x 4.5", 2.33, "T 35", 0, 0, kSharp, kEstimate},
    {"Tee Bar", "Standard", "35 x 40 x 4.5", 2.51, "T 35x40x4.5", 0, 0, kSharp, kEstimate, kProvisional},
    {"Tee Bar", "Standard", "40 x 40 x 5", 2.96, "T 40", 0, 0, kSharp, kEstimate},
    {"Tee Bar", "Standard", "40 x 45 x 5", 3.16, "T 40x45x5", 0, 0, kSharp, kEstimate, kProvisional},
    {"Tee Bar", "Standard", "45 x 45 x 5.5", 3.67, "T 45", 0, 0, kSharp, kEstimate},
    {"Tee Bar", "Standard", "50 x 50 x 6", 4.44, "T 50", 0, 0, kSharp},
    {"Tee Bar", "Standard", "60 x 60 x 7", 6.23, "T 60", 0, 0, kSharp},
    {"Tee Bar", "Standard", "70 x 70 x 8", 8.32, "T 70", 0, 0, kSharp},
    {"Tee Bar", "Standard", "80 x 80 x 9", 10.7, "T 80", 0, 0, kSharp},
    {"Tee Bar", "Standard", "100 x 100 x 11", 16.4, "T 100", 0, 0, kSharp},
    {"Tee Bar", "Standard", "120 x 120 x 13", 23.2, "T 120", 0, 0, kSharp},
    {"U-Channel", "UAP", "80 x 45 x 5 x 8", 8.38, "UAP 80", 0, 0, kSharp},
    {"U-Channel", "UAP", "100 x 50 x 5.5 x 8.5", 10.5, "UAP 100", 0, 0, kSharp, kEstimate},
    {"U-Channel", "UAP", "130 x 55 x 6 x 9.5", 13.7, "UAP 130", 0, 0, kSharp},
    {"U-Channel", "UAP", "150 x 65 x 7 x 10.25", 17.9, "UAP 150", 0, 0, kSharp},
    {"U-Channel", "UAP", "175 x 70 x 7.5 x 10.75", 21.2, "UAP 175", 0, 0, kSharp},
    {"U-Channel", "UAP", "200 x 75 x 8 x 11.5", 25.1, "UAP 200", 0, 0, kSharp, kEstimate},
    {"U-Channel", "UAP", "220 x 80 x 8 x 12.5", 28.5, "UAP 220", 0, 0, kSharp},
    {"U-Channel", "UAP", "250 x 85 x 9 x 13.5", 34.4, "UAP 250", 0, 0, kSharp},
    {"U-Channel", "UAP", "300 x 100 x 9.5 x 16", 46.0, "UAP 300", 0, 0, kSharp},
    {"U-Channel", "UJS", "40 x 20 x 4 x 4", 2.53, "[ 40x20x4", 0, 0, kSharp, kCatalogue, kProvisional},
    {"U-Channel", "UJS", "50 x 25 x 4 x 4", 2.94, "[ 50x25x4", 0, 0, kSharp, kEstimate, kProvisional},
    {"U-Channel", "UJS", "60 x 30 x 5 x 5", 4.4, "[ 60x30x5", 0, 0, kSharp, kEstimate, kProvisional},
    {"U-Channel", "UJS", "75 x 40 x 5 x 5", 6.92, "[ 75x40x5x7", 0, 0, kSharp},
    {"U-Channel", "UJS", "100 x 50 x 5 x 5", 9.36, "[ 100x50x5x7.5", 0, 0, kSharp},
    {"U-Channel", "UJS", "125 x 65 x 6 x 6", 13.4, "[ 125x65x6x8", 0, 0, kSharp},
    {"U-Channel", "UJS", "150 x 75 x 6.5 x 6.5", 18.6, "[ 150x75x6.5x10", 0, 0, kSharp},
    {"U-Channel", "UJS", "180 x 75 x 7 x 7", 21.4, "[ 180x75x7x10.5", 0, 0, kSharp},
    {"U-Channel", "UJS", "200 x 80 x 7.5 x 7.5", 24.6, "[ 200x80x7.5x11", 0, 0, kSharp},
    {"U-Channel", "UJS", "200 x 90 x 8 x 8", 30.3, "[ 200x90x8x13.5", 0, 0, kSharp},
    {"U-Channel", "UJS", "300 x 90 x 12 x 12", 48.6, "[ 300x90x12x16", 0, 0, kSharp},
    {"U-Channel", "UPE", "50 x 32 x 4.4 x 4.4", 4.84, "5U", 0, 0, kSharp},
    {"U-Channel", "UPE", "65 x 36 x 4.4 x 4.4", 5.9, "6.5U", 0, 0, kSharp},
    {"U-Channel", "UPE", "80 x 40 x 4.5 x 4.5", 7.05, "8U", 0, 0, kSharp},
    {"U-Channel", "UPE", "100 x 46 x 4.5 x 4.5", 8.59, "10U", 0, 0, kSharp},
    {"U-Channel", "UPE", "120 x 52 x 4.8 x 4.8", 10.4, "12U", 0, 0, kSharp},
    {"U-Channel", "UPE", "140 x 58 x 4.9 x 4.9", 12.3, "14U", 0, 0, kSharp},
    {"U-Channel", "UPE", "160 x 64 x 5 x 5", 14.2, "16U", 0, 0, kSharp},
    {"U-Channel", "UPE", "180 x 70 x 5.1 x 5.1", 16.3, "18U", 0, 0, kSharp},
    {"U-Channel", "UPE", "200 x 76 x 5.2 x 5.2", 18.4, "20U", 0, 0, kSharp},
    {"U-Channel", "UPE", "240 x 90 x 5.6 x 5.6", 24.0, "24U", 0, 0, kSharp},
    {"U-Channel", "UPE", "270 x 95 x 6 x 6", 27.7, "27U", 0, 0, kSharp},
    {"U-Channel", "UPE", "300 x 100 x 6.5 x 6.5", 31.8, "30U", 0, 0, kSharp},
    {"U-Channel", "UPE", "400 x 115 x 8 x 8", 48.3, "40U", 0, 0, kSharp},
    {"U-Channel", "UPN", "30 x 15 x 4 x 4", 1.74, "U 30x15", 0, 0, kSharp},
    {"U-Channel", "UPN", "120 x 55 x 7 x 7", 13.4, "UPN 120", 0, 0, kSharp},
    {"U-Channel", "UPN", "140 x 60 x 7 x 7", 16.0, "UPN 140", 10, 5, kPrinted},
    {"U-Channel", "UPN", "160 x 65 x 7.5 x 7.5", 18.8, "UPN 160", 10.5, 5.5, kPrinted},
    {"U-Channel", "UPN", "180 x 70 x 8 x 8", 22.0, "UPN 180", 0, 0, kSharp},
    {"U-Channel", "UPN", "200 x 75 x 8.5 x 8.55", 25.3, "UPN 200", 11.5, 6, kPrinted},
    {"U-Channel", "UPN", "220 x 80 x 9 x 9", 29.4, "UPN 220", 12.5, 6.5, kPrinted},
    {"U-Channel", "UPN", "240 x 85 x 9.5 x 9.5", 33.2, "UPN 240", 13, 6.5, kPrinted},
    {"U-Channel", "UPN", "250 x 80 x 10 x 10", 30.95, "U 250x80x10", 0, 0, kSharp, kEstimate, kProvisional},
    {"U-Channel", "UPN", "250 x 100 x 10 x 10", 34.09, "U 250x100x10", 0, 0, kSharp, kEstimate, kProvisional},
    {"U-Channel", "UPN", "250 x 105 x 15 x 15", 51.39, "U 250x105x15", 0, 0, kSharp, kEstimate, kProvisional},
    {"U-Channel", "UPN", "260 x 90 x 10 x 10", 37.9, "UPN 260", 14, 7, kPrinted},
    {"U-Channel", "UPN", "280 x 95 x 10 x 10", 41.8, "UPN 280", 15, 7.5, kPrinted},
    {"U-Channel", "UPN", "300 x 100 x 10 x 10", 46.2, "UPN 300", 16, 8, kPrinted},
    {"U-Channel", "UPN", "320 x 100 x 14 x 14", 59.5, "UPN 320", 17.5, 8.75, kPrinted},
    {"U-Channel", "UPN", "350 x 100 x 14 x 14", 60.6, "UPN 350", 16, 8, kPrinted},
    {"U-Channel", "UPN", "380 x 102 x 13.5 x 13.5", 63.1, "UPN 380", 16, 8, kPrinted},
    {"U-Channel", "UPN", "400 x 110 x 14 x 14", 71.8, "UPN 400", 18, 9, kPrinted},
    {"H-Beam", "HD", "244 x 260 x 6.5 x 9.5", 54.1, "HD 260 x 54.1", 24, 0, kPrinted},
    {"H-Beam", "HD", "250 x 260 x 7.5 x 13", 68.2, "HD 260 x 68.2", 24, 0, kPrinted},
    {"H-Beam", "HD", "260 x 260 x 10 x 18", 93.0, "HD 260 x 93", 24, 0, kPrinted},
    {"H-Beam", "HD", "268 x 262 x 13 x 22", 114.0, "HD 260 x 114", 24, 0, kPrinted},
    {"H-Beam", "HD", "278 x 265 x 16 x 27", 142.0, "HD 260 x 142", 24, 0, kPrinted},
    {"H-Beam", "HD", "290 x 268 x 18 x 33", 172.0, "HD 260 x 172", 24, 0, kPrinted},
    {"H-Beam", "HD", "301 x 300 x 8 x 11", 74.2, "HD 320 x 74.2", 27, 0, kPrinted},
    {"H-Beam", "HD", "310 x 300 x 9 x 16", 97.6, "HD 320 x 97.6", 27, 0, kPrinted},
    {"H-Beam", "HD", "320 x 300 x 12 x 21", 127.0, "HD 320 x 127", 27, 0, kPrinted},
    {"H-Beam", "HD", "330 x 303 x 15 x 26", 158.0, "HD 320 x 158", 27, 0, kPrinted},
    {"H-Beam", "HD", "343 x 306 x 18 x 32", 198.0, "HD 320 x 198", 27, 0, kPrinted},
    {"H-Beam", "HD", "359 x 309 x 21 x 40", 245.0, "HD 320 x 245", 27, 0, kPrinted},
    {"H-Beam", "HD", "375 x 313 x 27 x 48", 300.0, "HD 320 x 300", 27, 0, kPrinted},
    {"H-Beam", "HD", "395 x 319 x 33 x 58", 367.67, "HD 320 x 368", 0, 0, kSharp, kEstimate},
    {"H-Beam", "HD", "419 x 326 x 40 x 70", 450.79, "HD 320 x 451", 0, 0, kSharp, kEstimate},
    {"H-Beam", "HD", "356 x 369 x 11 x 18", 134.0, "HD 360 x 134", 15, 0, kPrinted},
    {"H-Beam", "HD", "360 x 370 x 12 x 20", 147.0, "HD 360 x 147", 15, 0, kPrinted},
    {"H-Beam", "HD", "364 x 371 x 13 x 22", 162.0, "HD 360 x 162", 15, 0, kPrinted},
    {"H-Beam", "HD", "368 x 373 x 15 x 24", 179.0, "HD 360 x 179", 15, 0, kPrinted},
    {"H-Beam", "HD", "372 x 374 x 16 x 26", 196.0, "HD 360 x 196", 15, 0, kPrinted},
    {"H-Beam", "HD", "368 x 391 x 15 x 24", 187.0, "HD 400 x 187", 15, 0, kPrinted},
    {"H-Beam", "HD", "375 x 394 x 17 x 28", 216.0, "HD 400 x 216", 15, 0, kPrinted},
    {"H-Beam", "HD", "380 x 395 x 19 x 30", 237.0, "HD 400 x 237", 15, 0, kPrinted},
    {"H-Beam", "HD", "387 x 398 x 21 x 33", 262.0, "HD 400 x 262", 15, 0, kPrinted},
    {"H-Beam", "HD", "393 x 399 x 23 x 37", 287.0, "HD 400 x 287", 15, 0, kPrinted},
    {"H-Beam", "HD", "399 x 401 x 25 x 40", 314.0, "HD 400 x 314", 15, 0, kPrinted},
    {"H-Beam", "HD", "407 x 404 x 27 x 44", 347.0, "HD 400 x 347", 15, 0, kPrinted},
    {"H-Beam", "HD", "416 x 406 x 30 x 48", 382.0, "HD 400 x 382", 15, 0, kPrinted},
    {"H-Beam", "HD", "425 x 409 x 33 x 53", 421.0, "HD 400 x 421", 15, 0, kPrinted},
    {"H-Beam", "HD", "435 x 412 x 36 x 57", 463.0, "HD 400 x 463", 15, 0, kPrinted},
    {"H-Beam", "HD", "446 x 416 x 39 x 63", 509.0, "HD 400 x 509", 15, 0, kPrinted},
    {"H-Beam", "HD", "455 x 418 x 42 x 68", 551.0, "HD 400 x 551", 15, 0, kPrinted},
    {"H-Beam", "HD", "465 x 421 x 45 x 72", 592.0, "HD 400 x 592", 15, 0, kPrinted},
    {"H-Beam", "HD", "474 x 424 x 48 x 77", 634.0, "HD 400 x 634", 15, 0, kPrinted},
    {"H-Beam", "HD", "483 x 428 x 51 x 82", 677.0, "HD 400 x 677", 15, 0, kPrinted},
    {"H-Beam", "HD", "498 x 432 x 56 x 89", 744.0, "HD 400 x 744", 15, 0, kPrinted},
    {"H-Beam", "HD", "514 x 437 x 61 x 97", 818.0, "HD 400 x 818", 15, 0, kPrinted},
    {"H-Beam", "HD", "531 x 442 x 66 x 106", 900.0, "HD 400 x 900", 15, 0, kPrinted},
    {"H-Beam", "HD", "550 x 448 x 72 x 115", 990.0, "HD 400 x 990", 15, 0, kPrinted},
    {"H-Beam", "HD", "569 x 454 x 78 x 125", 1087.8, "HD 400 x 1086", 15, 0, kPrinted},
    {"H-Beam", "HEA", "96 x 100 x 5 x 8", 16.7, "HEA 100", 12, 0, kPrinted},
    {"H-Beam", "HEA", "114 x 120 x 5 x 8", 19.9, "HEA 120", 12, 0, kPrinted},
    {"H-Beam", "HEA", "133 x 140 x 5.5 x 8.5", 24.7, "HEA 140", 12, 0, kPrinted},
    {"H-Beam", "HEA", "152 x 160 x 6 x 9", 30.4, "HEA 160", 15, 0, kPrinted},
    {"H-Beam", "HEA", "171 x 180 x 6 x 9.5", 35.5, "HEA 180", 15, 0, kPrinted},
    {"H-Beam", "HEA", "190 x 200 x 6.5 x 10", 42.3, "HEA 200", 18, 0, kPrinted},
    {"H-Beam", "HEA", "210 x 220 x 7 x 11", 50.5, "HEA 220", 18, 0, kPrinted},
    {"H-Beam", "HEA", "230 x 240 x 7.5 x 12", 60.3, "HEA 240", 21, 0, kPrinted},
    {"H-Beam", "HEA", "250 x 260 x 7.5 x 12.5", 68.2, "HEA 260", 24, 0, kPrinted},
    {"H-Beam", "HEA", "270 x 280 x 8 x 13", 76.4, "HEA 280", 24, 0, kPrinted},
    {"H-Beam", "HEA", "290 x 300 x 8.5 x 14", 88.3, "HEA 300", 27, 0, kPrinted},
    {"H-Beam", "HEA", "310 x 300 x 9 x 15.5", 97.6, "HEA 320", 27, 0, kPrinted},
    {"H-Beam", "HEA", "330 x 300 x 9.5 x 16.5", 105.0, "HEA 340", 27, 0, kPrinted},
    {"H-Beam", "HEA", "350 x 300 x 10 x 17.5", 112.0, "HEA 360", 27, 0, kPrinted},
    {"H-Beam", "HEA", "390 x 300 x 11 x 19", 125.0, "HEA 400", 27, 0, kPrinted},
    {"H-Beam", "HEA", "440 x 300 x 11.5 x 21", 140.0, "HEA 450", 27, 0, kPrinted},
    {"H-Beam", "HEA", "490 x 300 x 12 x 23", 155.0, "HEA 500", 27, 0, kPrinted},
    {"H-Beam", "HEA", "540 x 300 x 12.5 x 24", 166.0, "HEA 550", 27, 0, kPrinted},
    {"H-Beam", "HEA", "590 x 300 x 13 x 25", 178.0, "HEA 600", 27, 0, kPrinted},
    {"H-Beam", "HEA", "640 x 300 x 13.5 x 26", 190.0, "HEA 650", 27, 0, kPrinted},
    {"H-Beam", "HEA", "690 x 300 x 14.5 x 27", 204.0, "HEA 700", 27, 0, kPrinted},
    {"H-Beam", "HEA", "790 x 300 x 15 x 28", 224.0, "HEA 800", 30, 0, kPrinted},
    {"H-Beam", "HEA", "890 x 300 x 16 x 30", 252.0, "HEA 900", 30, 0, kPrinted},
    {"H-Beam", "HEA", "990 x 300 x 16.5 x 31", 272.0, "HEA 1000", 30, 0, kPrinted},
    {"H-Beam", "HEAA", "91 x 100 x 4.2 x 5.5", 12.2, "HEAA 100", 12, 0, kPrinted},
    {"H-Beam", "HEAA", "109 x 120 x 4.2 x 5.5", 14.6, "HEAA 120", 12, 0, kPrinted},
    {"H-Beam", "HEAA", "128 x 140 x 4.3 x 6", 18.1, "HEAA 140", 12, 0, kPrinted},
    {"H-Beam", "HEAA", "148 x 160 x 4.5 x 7", 23.8, "HEAA 160", 15, 0, kPrinted},
    {"H-Beam", "HEAA", "167 x 180 x 5 x 7.5", 28.7, "HEAA 180", 15, 0, kPrinted},
    {"H-Beam", "HEAA", "186 x 200 x 5.5 x 8", 34.6, "HEAA 200", 18, 0, kPrinted},
    {"H-Beam", "HEAA", "205 x 220 x 6 x 8.5", 40.4, "HEAA 220", 18, 0, kPrinted},
    {"H-Beam", "HEAA", "224 x 240 x 6.5 x 9", 47.4, "HEAA 240", 21, 0, kPrinted},
    {"H-Beam", "HEAA", "244 x 260 x 6.5 x 9.5", 54.1, "HEAA 260", 24, 0, kPrinted},
    {"H-Beam", "HEAA", "264 x 280 x 7 x 10", 61.2, "HEAA 280", 24, 0, kPrinted},
    {"H-Beam", "HEAA", "283 x 300 x 7.5 x 10.5", 69.8, "HEAA 300", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "301 x 300 x 8 x 11", 74.2, "HEAA 320", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "320 x 300 x 8.5 x 11.5", 78.9, "HEAA 340", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "339 x 300 x 9 x 12", 83.7, "HEAA 360", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "378 x 300 x 9.5 x 13", 92.4, "HEAA 400", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "425 x 300 x 10 x 13.5", 99.7, "HEAA 450", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "472 x 300 x 10.5 x 14", 107.0, "HEAA 500", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "522 x 300 x 11.5 x 15", 120.0, "HEAA 550", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "571 x 300 x 12 x 15.5", 129.0, "HEAA 600", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "620 x 300 x 12.5 x 16", 138.0, "HEAA 650", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "670 x 300 x 13 x 17", 150.0, "HEAA 700", 27, 0, kPrinted},
    {"H-Beam", "HEAA", "770 x 300 x 14 x 18", 172.0, "HEAA 800", 30, 0, kPrinted},
    {"H-Beam", "HEAA", "870 x 300 x 15 x 20", 198.0, "HEAA 900", 30, 0, kPrinted},
    {"H-Beam", "HEAA", "970 x 300 x 16 x 21", 222.0, "HEAA 1000", 30, 0, kPrinted},
    {"H-Beam", "HEB", "100 x 100 x 6 x 10", 20.4, "HEB 100", 12, 0, kPrinted},
    {"H-Beam", "HEB", "120 x 120 x 6.5 x 11", 26.7, "HEB 120", 12, 0, kPrinted},
    {"H-Beam", "HEB", "140 x 140 x 7 x 12", 33.7, "HEB 140", 12, 0, kPrinted},
    {"H-Beam", "HEB", "160 x 160 x 8 x 13", 42.6, "HEB 160", 15, 0, kPrinted},
    {"H-Beam", "HEB", "180 x 180 x 8.5 x 14", 51.2, "HEB 180", 15, 0, kPrinted},
    {"H-Beam", "HEB", "200 x 200 x 9 x 15", 61.3, "HEB 200", 18, 0, kPrinted},
    {"H-Beam", "HEB", "220 x 220 x 9.5 x 16", 71.5, "HEB 220", 18, 0, kPrinted},
    {"H-Beam", "HEB", "240 x 240 x 10 x 17", 83.2, "HEB 240", 21, 0, kPrinted},
    {"H-Beam", "HEB", "260 x 260 x 10 x 17.5", 93.0, "HEB 260", 24, 0, kPrinted},
    {"H-Beam", "HEB", "280 x 280 x 10.5 x 18", 103.0, "HEB 280", 24, 0, kPrinted},
    {"H-Beam", "HEB", "300 x 300 x 11 x 19", 117.0, "HEB 300", 27, 0, kPrinted},
    {"H-Beam", "HEB", "320 x 300 x 11.5 x 20.5", 127.0, "HEB 320", 27, 0, kPrinted},
    {"H-Beam", "HEB", "340 x 300 x 12 x 21.5", 134.0, "HEB 340", 27, 0, kPrinted},
    {"H-Beam", "HEB", "360 x 300 x 12.5 x 22.5", 142.0, "HEB 360", 27, 0, kPrinted},
    {"H-Beam", "HEB", "400 x 300 x 13.5 x 24", 155.0, "HEB 400", 27, 0, kPrinted},
    {"H-Beam", "HEB", "450 x 300 x 14 x 26", 171.0, "HEB 450", 27, 0, kPrinted},
    {"H-Beam", "HEB", "500 x 300 x 14.5 x 28", 187.0, "HEB 500", 27, 0, kPrinted},
    {"H-Beam", "HEB", "550 x 300 x 15 x 29", 199.0, "HEB 550", 27, 0, kPrinted},
    {"H-Beam", "HEB", "600 x 300 x 15.5 x 30", 212.0, "HEB 600", 27, 0, kPrinted},
    {"H-Beam", "HEB", "650 x 300 x 16 x 31", 225.0, "HEB 650", 27, 0, kPrinted},
    {"H-Beam", "HEB", "700 x 300 x 17 x 32", 241.0, "HEB 700", 27, 0, kPrinted},
    {"H-Beam", "HEB", "800 x 300 x 17.5 x 33", 262.0, "HEB 800", 30, 0, kPrinted},
    {"H-Beam", "HEB", "900 x 300 x 18.5 x 35", 291.0, "HEB 900", 30, 0, kPrinted},
    {"H-Beam", "HEB", "1000 x 300 x 19 x 36", 314.0, "HEB 1000", 30, 0, kPrinted},
    {"H-Beam", "HEM", "120 x 106 x 12 x 20", 41.8, "HEM 100", 12, 0, kPrinted},
    {"H-Beam", "HEM", "140 x 126 x 12.5 x 21", 52.1, "HEM 120", 12, 0, kPrinted},
    {"H-Beam", "HEM", "160 x 146 x 13 x 22", 63.2, "HEM 140", 12, 0, kPrinted},
    {"H-Beam", "HEM", "180 x 166 x 14 x 23", 76.2, "HEM 160", 15, 0, kPrinted},
    {"H-Beam", "HEM", "200 x 186 x 14.5 x 24", 88.9, "HEM 180", 15, 0, kPrinted},
    {"H-Beam", "HEM", "220 x 206 x 15 x 25", 103.0, "HEM 200", 18, 0, kPrinted},
    {"H-Beam", "HEM", "240 x 226 x 15.5 x 26", 117.0, "HEM 220", 18, 0, kPrinted},
    {"H-Beam", "HEM", "270 x 248 x 18 x 32", 157.0, "HEM 240", 21, 0, kPrinted},
    {"H-Beam", "HEM", "290 x 268 x 18 x 32.5", 172.0, "HEM 260", 24, 0, kPrinted},
    {"H-Beam", "HEM", "310 x 288 x 18.5 x 33", 189.0, "HEM 280", 24, 0, kPrinted},
    {"H-Beam", "HEM", "340 x 310 x 21 x 39", 238.0, "HEM 300", 27, 0, kPrinted},
    {"H-Beam", "HEM", "359 x 309 x 21 x 40", 245.0, "HEM 320", 27, 0, kPrinted},
    {"H-Beam", "HEM", "377 x 309 x 21 x 40", 248.0, "HEM 340", 27, 0, kPrinted},
    {"H-Beam", "HEM", "395 x 308 x 21 x 40", 250.0, "HEM 360", 27, 0, kPrinted},
    {"H-Beam", "HEM", "432 x 307 x 21 x 40", 256.0, "HEM 400", 27, 0, kPrinted},
    {"H-Beam", "HEM", "478 x 307 x 21 x 40", 263.0, "HEM 450", 27, 0, kPrinted},
    {"H-Beam", "HEM", "524 x 306 x 21 x 40", 270.0, "HEM 500", 27, 0, kPrinted},
    {"H-Beam", "HEM", "572 x 306 x 21 x 40", 278.0, "HEM 550", 27, 0, kPrinted},
    {"H-Beam", "HEM", "620 x 305 x 21 x 40", 285.0, "HEM 600", 27, 0, kPrinted},
    {"H-Beam", "HEM", "668 x 305 x 21 x 40", 293.0, "HEM 650", 27, 0, kPrinted},
    {"H-Beam", "HEM", "716 x 304 x 21 x 40", 301.0, "HEM 700", 27, 0, kPrinted},
    {"H-Beam", "HEM", "814 x 303 x 21 x 40", 317.0, "HEM 800", 30, 0, kPrinted},
    {"H-Beam", "HEM", "910 x 302 x 21 x 40", 333.0, "HEM 900", 30, 0, kPrinted},
    {"H-Beam", "HEM", "1008 x 302 x 21 x 40", 349.0, "HEM 1000", 30, 0, kPrinted},
    {"H-Beam", "HJS", "100 x 100 x 6 x 8", 17.2, "H 100x100x6x8", 0, 0, kSharp},
    {"H-Beam", "HJS", "125 x 125 x 6.5 x 9", 23.8, "H 125x125x6.5x9", 0, 0, kSharp},
    {"H-Beam", "HJS", "150 x 150 x 7 x 10", 31.5, "H 150x150x7x10", 0, 0, kSharp},
    {"H-Beam", "HJS", "175 x 175 x 7.5 x 11", 40.2, "H 175x175x7.5x11", 0, 0, kSharp},
    {"H-Beam", "HJS", "200 x 200 x 8 x 12", 49.9, "H 200x200x8x12", 0, 0, kSharp},
    {"H-Beam", "HJS", "200 x 204 x 12 x 12", 56.2, "H 200x204x12x12", 0, 0, kSharp},
    {"H-Beam", "HJS", "250 x 250 x 9 x 14", 72.4, "H 250x250x9x14", 0, 0, kSharp},
    {"H-Beam", "HJS", "250 x 255 x 14 x 14", 82.2, "H 250x255x14x14", 0, 0, kSharp},
    {"H-Beam", "HJS", "294 x 302 x 12 x 12", 84.5, "H 294x302x12x12", 0, 0, kSharp},
    {"H-Beam", "HJS", "300 x 300 x 10 x 15", 94.0, "H 300x300x10x15", 0, 0, kSharp},
    {"H-Beam", "HJS", "300 x 305 x 15 x 15", 105.8, "H 300x305x15x15", 0, 0, kSharp, kEstimate},
    {"H-Beam", "HJS", "344 x 348 x 10 x 16", 115.0, "H 344x348x10x16", 0, 0, kSharp},
    {"H-Beam", "HJS", "350 x 350 x 12 x 19", 137.0, "H 350x350x12x19", 0, 0, kSharp},
    {"H-Beam", "HJS", "388 x 402 x 15 x 15", 140.0, "H 388x402x15x15", 0, 0, kSharp},
    {"H-Beam", "HJS", "394 x 398 x 11 x 18", 147.0, "H 394x398x11x18", 0, 0, kSharp},
    {"H-Beam", "HJS", "400 x 400 x 13 x 21", 172.0, "H 400x400x13x21", 0, 0, kSharp},
    {"H-Beam", "HJS", "400 x 408 x 21 x 21", 197.0, "H 400x408x21x21", 0, 0, kSharp},
    {"H-Beam", "HJS", "414 x 405 x 18 x 28", 232.0, "H 414x405x18x28", 0, 0, kSharp},
    {"H-Beam", "HJS", "428 x 407 x 20 x 35", 283.0, "H 428x407x20x35", 0, 0, kSharp},
    {"H-Beam", "HJS", "458 x 417 x 30 x 50", 415.0, "H 458x417x30x50", 0, 0, kSharp},
    {"H-Beam", "HJS", "498 x 432 x 45 x 70", 605.0, "H 498x432x45x70", 0, 0, kSharp},
    {"H-Beam", "HP", "200 x 205 x 9 x 9", 42.5, "HP 200 x 43", 10, 0, kPrinted},
    {"H-Beam", "HP", "204 x 207 x 11.3 x 11.3", 53.5, "HP 200 x 53", 10, 0, kPrinted},
    {"H-Beam", "HP", "200.2 x 205.9 x 9.5 x 9.5", 44.9, "UBP 203x203x45", 10.2, 0, kPrinted},
    {"H-Beam", "HP", "204 x 207.7 x 11.3 x 11.4", 53.9, "UBP 203x203x54", 10.2, 0, kPrinted},
    {"H-Beam", "HP", "210 x 225 x 11 x 11", 57.2, "HP 220 x 57", 18, 0, kPrinted},
    {"H-Beam", "HP", "249 x 265 x 12 x 12", 75.0, "HP 260 x 75", 24, 0, kPrinted},
    {"H-Beam", "HP", "253 x 267 x 14 x 14", 87.3, "HP 260 x 87", 24, 0, kPrinted},
    {"H-Beam", "HP", "299.3 x 306.4 x 11 x 11", 78.9, "HP 305 x 79", 15, 0, kPrinted},
    {"H-Beam", "HP", "301.7 x 307.8 x 12.4 x 12.3", 88.5, "HP 305 x 88", 15, 0, kPrinted},
    {"H-Beam", "HP", "303.7 x 308.7 x 13.3 x 13.3", 94.9, "HP 305 x 95", 15, 0, kPrinted},
    {"H-Beam", "HP", "307.9 x 310.7 x 15.3 x 15.4", 110.0, "HP 305 x 110", 15, 0, kPrinted},
    {"H-Beam", "HP", "312.3 x 312.9 x 17.5 x 17.6", 126.0, "HP 305 x 126", 15, 0, kPrinted},
    {"H-Beam", "HP", "318.5 x 316 x 20.6 x 20.7", 149.0, "HP 305 x 149", 15, 0, kPrinted},
    {"H-Beam", "HP", "326.7 x 319.7 x 24.8 x 24.8", 180.0, "HP 305 x 180", 15, 0, kPrinted},
    {"H-Beam", "HP", "328.3 x 320.9 x 25.5 x 25.6", 186.0, "HP 305 x 186", 15, 0, kPrinted},
    {"H-Beam", "HP", "337.9 x 325.7 x 30.3 x 30.4", 223.0, "HP 305 x 223", 15, 0, kPrinted},
    {"H-Beam", "HP", "299 x 306 x 11 x 11", 79.0, "HP 310x79", 0, 0, kSharp},
    {"H-Beam", "HP", "303 x 308 x 13.1 x 13.1", 93.0, "HP 310x93", 15.2, 0, kPrinted},
    {"H-Beam", "HP", "308 x 310 x 15.4 x 15.5", 110.0, "HP 310x110", 15.2, 0, kPrinted},
    {"H-Beam", "HP", "312 x 312 x 17.4 x 17.4", 125.0, "HP 310x125", 15.2, 0, kPrinted},
    {"H-Beam", "HP", "303 x 304 x 12 x 12", 88.5, "HP 320 x 88", 27, 0, kPrinted},
    {"H-Beam", "HP", "307 x 306 x 14 x 14", 103.0, "HP 320 x 103", 27, 0, kPrinted},
    {"H-Beam", "HP", "311 x 308 x 16 x 16", 117.0, "HP 320 x 117", 27, 0, kPrinted},
    {"H-Beam", "HP", "319 x 312 x 20 x 20", 147.0, "HP 320 x 147", 27, 0, kPrinted},
    {"H-Beam", "HP", "329 x 317 x 25 x 25", 184.0, "HP 320 x 184", 27, 0, kPrinted},
    {"H-Beam", "HP", "340 x 367 x 10 x 10", 84.3, "HP 360 x 84.3", 0, 0, kSharp},
    {"H-Beam", "HP", "346.4 x 371 x 12.9 x 12.8", 109.0, "HP 360 x 109", 15, 0, kPrinted},
    {"H-Beam", "HP", "352 x 373.8 x 15.6 x 15.7", 133.0, "HP 360 x 133", 15, 0, kPrinted},
    {"H-Beam", "HP", "356.4 x 376 x 17.8 x 17.9", 152.0, "HP 360 x 152", 15, 0, kPrinted},
    {"H-Beam", "HP", "361.4 x 378.5 x 20.3 x 20.4", 174.0, "HP 360 x 174", 15, 0, kPrinted},
    {"H-Beam", "HP", "340 x 367 x 10 x 10", 84.3, "HP 360 x 84.3", 0, 0, kSharp},
    {"H-Beam", "HP", "351 x 373 x 15.6 x 15.6", 132.0, "HP 360x132", 15.2, 0, kPrinted},
    {"H-Beam", "HP", "356 x 376 x 17.8 x 17.9", 152.0, "HP 360 x 152", 15, 0, kPrinted},
    {"H-Beam", "HP", "361 x 379 x 20.3 x 20.4", 174.0, "HP 360 x 174", 15, 0, kPrinted},
    {"H-Beam", "HP", "363 x 379 x 21.1 x 21.1", 180.0, "HP 360 x 180", 15, 0, kPrinted},
    {"H-Beam", "HP", "348 x 390 x 14 x 14", 122.0, "HP 400 x 122", 15, 0, kPrinted},
    {"H-Beam", "HP", "352 x 392 x 16 x 16", 140.0, "HP 400 x 140", 15, 0, kPrinted},
    {"H-Beam", "HP", "356 x 394 x 18 x 18", 158.0, "HP 400 x 158", 15, 0, kPrinted},
    {"H-Beam", "HP", "360 x 396 x 20 x 20", 176.0, "HP 400 x 176", 15, 0, kPrinted},
    {"H-Beam", "HP", "364 x 398 x 22 x 22", 194.0, "HP 400 x 194", 15, 0, kPrinted},
    {"H-Beam", "HP", "368 x 400 x 24 x 24", 213.0, "HP 400 x 213", 15, 0, kPrinted},
    {"H-Beam", "HP", "372 x 402 x 26 x 26", 230.9, "HP 400 x 231", 15, 0, kPrinted},
    {"H-Beam", "UB", "127 x 76 x 4 x 7.6", 13.0, "UB 127x76x13", 8, 0, kPrinted},
    {"H-Beam", "UB", "152.4 x 88.7 x 4.5 x 7.7", 16.0, "UB 152x89x16", 8, 0, kPrinted},
    {"H-Beam", "UB", "177.8 x 101.2 x 4.8 x 7.9", 19.0, "UB 178x102x19", 8, 0, kPrinted},
    {"H-Beam", "UB", "203.2 x 101.8 x 5.4 x 9.3", 23.1, "UB 203x102x23", 8, 0, kPrinted},
    {"H-Beam", "UB", "203.2 x 133.2 x 5.7 x 7.8", 25.1, "UB 203x133x25", 8, 0, kPrinted},
    {"H-Beam", "UB", "206.8 x 133.9 x 6.4 x 9.6", 30.0, "UB 203x133x30", 8, 0, kPrinted},
    {"H-Beam", "UB", "254 x 101.6 x 5.7 x 6.8", 22.0, "UB 254x102x22", 8, 0, kPrinted},
    {"H-Beam", "UB", "257.2 x 101.9 x 6 x 8.4", 25.2, "UB 254x102x25", 8, 0, kPrinted},
    {"H-Beam", "UB", "260.4 x 102.2 x 6.3 x 10", 28.3, "UB 254x102x28", 8, 0, kPrinted},
    {"H-Beam", "UB", "251.4 x 146.1 x 6 x 8.6", 31.1, "UB 254x146x31", 8, 0, kPrinted},
    {"H-Beam", "UB", "256 x 146.4 x 6.3 x 10.9", 37.0, "UB 254x146x37", 8, 0, kPrinted},
    {"H-Beam", "UB", "259.6 x 147.3 x 7.2 x 12.7", 43.0, "UB 254x146x43", 8, 0, kPrinted},
    {"H-Beam", "UB", "305.1 x 101.6 x 5.8 x 7", 24.8, "UB 305x102x25", 8, 0, kPrinted},
    {"H-Beam", "UB", "308.7 x 101.8 x 6 x 8.8", 28.2, "UB 305x102x28", 8, 0, kPrinted},
    {"H-Beam", "UB", "312.7 x 102.4 x 6.6 x 10.8", 32.8, "UB 305x102x33", 8, 0, kPrinted},
    {"H-Beam", "UB", "304.1 x 123.3 x 7.1 x 10.7", 37.0, "UB 305x127x37", 9, 0, kPrinted},
    {"H-Beam", "UB", "307.2 x 124.3 x 8 x 12.1", 41.9, "UB 305x127x42", 9, 0, kPrinted},
    {"H-Beam", "UB", "311 x 125.3 x 9 x 14", 48.1, "UB 305x127x48", 9, 0, kPrinted},
    {"H-Beam", "UB", "303.4 x 165 x 6 x 10.2", 40.3, "UB 305x165x40", 9, 0, kPrinted},
    {"H-Beam", "UB", "306.6 x 165.7 x 6.7 x 11.8", 46.1, "UB 305x165x46", 9, 0, kPrinted},
    {"H-Beam", "UB", "310.4 x 166.9 x 7.9 x 13.7", 54.0, "UB 305x165x54", 9, 0, kPrinted},
    {"H-Beam", "UB", "349 x 125.4 x 6 x 8.5", 33.1, "UB 356x127x33", 10, 0, kPrinted},
    {"H-Beam", "UB", "353.4 x 126 x 6.6 x 10.7", 39.1, "UB 356x127x39", 10, 0, kPrinted},
    {"H-Beam", "UB", "351.4 x 171.1 x 7 x 9.7", 45.0, "UB 356x171x45", 13, 0, kPrinted},
    {"H-Beam", "UB", "355 x 171.5 x 7.4 x 11.5", 51.0, "UB 356x171x51", 13, 0, kPrinted},
    {"H-Beam", "UB", "358 x 172.2 x 8.1 x 13", 57.0, "UB 356x171x57", 13, 0, kPrinted},
    {"H-Beam", "UB", "363.4 x 173.2 x 9.1 x 15.7", 67.1, "UB 356x171x67", 13, 0, kPrinted},
    {"H-Beam", "UB", "398 x 141.8 x 6.4 x 8.6", 39.0, "UB 406x140x39", 13, 0, kPrinted},
    {"H-Beam", "UB", "403.2 x 142.2 x 6.8 x 11.2", 46.0, "UB 406x140x46", 13, 0, kPrinted},
    {"H-Beam", "UB", "402.6 x 177.7 x 7.7 x 10.9", 54.1, "UB 406x178x54", 13, 0, kPrinted},
    {"H-Beam", "UB", "406.4 x 177.9 x 7.9 x 12.8", 60.1, "UB 406x178x60", 13, 0, kPrinted},
    {"H-Beam", "UB", "409.4 x 178.8 x 8.8 x 14.3", 67.1, "UB 406x178x67", 13, 0, kPrinted},
    {"H-Beam", "UB", "412.8 x 179.5 x 9.5 x 16", 74.2, "UB 406x178x74", 13, 0, kPrinted},
    {"H-Beam", "UB", "449.8 x 152.4 x 7.6 x 10.9", 52.3, "UB 457x152x52", 13, 0, kPrinted},
    {"H-Beam", "UB", "454.6 x 152.9 x 8.1 x 13.3", 59.8, "UB 457x152x60", 13, 0, kPrinted},
    {"H-Beam", "UB", "458 x 153.8 x 9 x 15", 67.2, "UB 457x152x67", 13, 0, kPrinted},
    {"H-Beam", "UB", "462 x 154.4 x 9.6 x 17", 74.2, "UB 457x152x74", 13, 0, kPrinted},
    {"H-Beam", "UB", "465.8 x 155.3 x 10.5 x 18.9", 82.1, "UB 457x152x82", 13, 0, kPrinted},
    {"H-Beam", "UB", "453.4 x 189.9 x 8.5 x 12.7", 67.1, "UB 457x191x67", 13, 0, kPrinted},
    {"H-Beam", "UB", "457 x 190.4 x 9 x 14.5", 74.3, "UB 457x191x74", 13, 0, kPrinted},
    {"H-Beam", "UB", "460 x 191.3 x 9.9 x 16", 82.0, "UB 457x191x82", 13, 0, kPrinted},
    {"H-Beam", "UB", "463.4 x 191.9 x 10.5 x 17.7", 89.3, "UB 457x191x89", 13, 0, kPrinted},
    {"H-Beam", "UB", "467.2 x 192.8 x 11.4 x 19.6", 98.3, "UB 457x191x98", 13, 0, kPrinted},
    {"H-Beam", "UB", "528.3 x 208.8 x 9.6 x 13.2", 82.2, "UB 533x210x82", 13, 0, kPrinted},
    {"H-Beam", "UB", "533.4 x 209.3 x 10.1 x 15.6", 92.1, "UB 533x210x92", 13, 0, kPrinted},
    {"H-Beam", "UB", "536.7 x 210 x 10.8 x 17.4", 101.0, "UB 533x210x101", 13, 0, kPrinted},
    {"H-Beam", "UB", "539.5 x 210.8 x 11.6 x 18.8", 109.0, "UB 533x210x109", 13, 0, kPrinted},
    {"H-Beam", "UB", "544.5 x 211.9 x 12.7 x 21.3", 122.0, "UB 533x210x122", 13, 0, kPrinted},
    {"H-Beam", "UB", "602.6 x 227.6 x 10.5 x 14.8", 101.2, "UB 610x229x101", 20, 0, kPrinted},
    {"H-Beam", "UB", "607.6 x 228.2 x 11.1 x 17.3", 113.0, "UB 610x229x113", 20, 0, kPrinted},
    {"H-Beam", "UB", "612.2 x 229 x 11.9 x 19.6", 125.1, "UB 610x229x125", 20, 0, kPrinted},
    {"H-Beam", "UB", "617.2 x 230.2 x 13.1 x 22.1", 139.9, "UB 610x229x140", 20, 0, kPrinted},
    {"H-Beam", "UB", "612.4 x 304.8 x 11.8 x 19.7", 149.2, "UB 610x305x149", 20, 0, kPrinted},
    {"H-Beam", "UB", "620.2 x 307.1 x 14.1 x 23.6", 179.0, "UB 610x305x179", 20, 0, kPrinted},
    {"H-Beam", "UB", "635.8 x 311.4 x 18.4 x 31.4", 238.1, "UB 610x305x238", 20, 0, kPrinted},
    {"H-Beam", "UB", "677.9 x 253 x 11.7 x 16.2", 125.2, "UB 686x254x125", 20, 0, kPrinted},
    {"H-Beam", "UB", "683.5 x 253.7 x 12.4 x 19", 140.1, "UB 686x254x140", 20, 0, kPrinted},
    {"H-Beam", "UB", "687.5 x 254.5 x 13.2 x 21", 152.4, "UB 686x254x152", 20, 0, kPrinted},
    {"H-Beam", "UB", "692.9 x 255.8 x 14.5 x 23.7", 170.2, "UB 686x254x170", 20, 0, kPrinted},
    {"H-Beam", "UB", "754 x 265.2 x 12.8 x 17.5", 146.9, "UB 762x267x147", 20, 0, kPrinted},
    {"H-Beam", "UB", "762.2 x 266.7 x 14.3 x 21.6", 173.0, "UB 762x267x173", 20, 0, kPrinted},
    {"H-Beam", "UB", "769.8 x 268 x 15.6 x 25.4", 196.8, "UB 762x267x197", 20, 0, kPrinted},
    {"H-Beam", "UB", "834.9 x 291.7 x 14 x 18.8", 175.9, "UB 838x292x176", 20, 0, kPrinted},
    {"H-Beam", "UB", "840.7 x 292.4 x 14.7 x 21.7", 193.8, "UB 838x292x194", 20, 0, kPrinted},
    {"H-Beam", "UB", "850.9 x 293.8 x 16.1 x 26.8", 226.5, "UB 838x292x226", 20, 0, kPrinted},
    {"H-Beam", "UB", "903 x 303.3 x 15.1 x 20.2", 200.9, "UB 914x305x201", 19, 0, kPrinted},
    {"H-Beam", "UB", "910.4 x 304.1 x 15.9 x 23.9", 224.2, "UB 914x305x224", 19, 0, kPrinted},
    {"H-Beam", "UB", "918.4 x 305.5 x 17.3 x 27.9", 253.4, "UB 914x305x253", 19, 0, kPrinted},
    {"H-Beam", "UB", "926.6 x 307.7 x 19.5 x 32", 289.1, "UB 914x305x289", 19, 0, kPrinted},
    {"H-Beam", "UB", "911.8 x 418.5 x 19.4 x 32", 343.3, "UB 914x419x343", 24, 0, kPrinted},
    {"H-Beam", "UB", "921 x 420.5 x 21.4 x 36.6", 388.0, "UB 914x419x388", 24, 0, kPrinted},
    {"H-Beam", "UC", "152.4 x 152.2 x 5.8 x 6.8", 23.0, "UC 152x152x23", 8, 0, kPrinted},
    {"H-Beam", "UC", "157.6 x 152.9 x 6.5 x 9.4", 30.0, "UC 152x152x30", 8, 0, kPrinted},
    {"H-Beam", "UC", "161.8 x 154.4 x 8 x 11.5", 37.0, "UC 152x152x37", 8, 0, kPrinted},
    {"H-Beam", "UC", "203.2 x 203.6 x 7.2 x 11", 46.1, "UC 203x203x46", 13, 0, kPrinted},
    {"H-Beam", "UC", "206.2 x 204.3 x 7.9 x 12.5", 52.0, "UC 203x203x52", 13, 0, kPrinted},
    {"H-Beam", "UC", "209.6 x 205.8 x 9.4 x 14.2", 60.0, "UC 203x203x60", 13, 0, kPrinted},
    {"H-Beam", "UC", "215.8 x 206.4 x 10 x 17.3", 71.0, "UC 203x203x71", 13, 0, kPrinted},
    {"H-Beam", "UC", "222.2 x 209.1 x 12.7 x 20.5", 86.1, "UC 203x203x86", 13, 0, kPrinted},
    {"H-Beam", "UC", "254.1 x 254.6 x 8.6 x 14.2", 73.1, "UC 254x254x73", 20, 0, kPrinted},
    {"H-Beam", "UC", "260.3 x 256.3 x 10.3 x 17.3", 88.9, "UC 254x254x89", 20, 0, kPrinted},
    {"H-Beam", "UC", "266.7 x 258.8 x 12.8 x 20.5", 107.1, "UC 254x254x107", 20, 0, kPrinted},
    {"H-Beam", "UC", "276.3 x 261.3 x 15.3 x 25.3", 132.0, "UC 254x254x132", 20, 0, kPrinted},
    {"H-Beam", "UC", "289.1 x 265.2 x 19.2 x 31.7", 167.1, "UC 254x254x167", 20, 0, kPrinted},
    {"H-Beam", "UC", "307.9 x 305.3 x 9.9 x 15.4", 96.9, "UC 305x305x97", 20, 0, kPrinted},
    {"H-Beam", "UC", "314.5 x 307.4 x 12 x 18.7", 117.9, "UC 305x305x118", 15.2, 0, kPrinted},
    {"H-Beam", "UC", "320.5 x 309.2 x 13.8 x 21.7", 136.9, "UC 305x305x137", 20, 0, kPrinted},
    {"H-Beam", "UC", "327.1 x 311.2 x 15.8 x 25", 158.1, "UC 305x305x158", 20, 0, kPrinted},
    {"H-Beam", "UC", "339.9 x 314.5 x 19.1 x 31.4", 198.1, "UC 305x305x198", 20, 0, kPrinted},
    {"H-Beam", "UC", "352.5 x 318.5 x 23 x 37.7", 240.0, "UC 305x305x240", 20, 0, kPrinted},
    {"H-Beam", "UC", "365.3 x 322.2 x 26.8 x 44.1", 282.9, "UC 305x305x283", 20, 0, kPrinted},
    {"H-Beam", "UC", "355.6 x 368.6 x 10.4 x 17.5", 129.0, "UC 356x368x129", 20, 0, kPrinted},
    {"H-Beam", "UC", "362 x 370.5 x 12.3 x 20.7", 152.9, "UC 356x368x153", 20, 0, kPrinted},
    {"H-Beam", "UC", "368.2 x 372.6 x 14.4 x 23.8", 177.0, "UC 356x368x177", 20, 0, kPrinted},
    {"H-Beam", "UC", "374.6 x 374.7 x 16.5 x 27", 201.9, "UC 356x368x202", 20, 0, kPrinted},
    {"H-Beam", "UC", "381 x 394.8 x 18.4 x 30.2", 235.1, "UC 356x406x235", 20, 0, kPrinted},
    {"H-Beam", "UC", "393.6 x 399 x 22.6 x 36.5", 287.1, "UC 356x406x287", 20, 0, kPrinted},
    {"H-Beam", "UC", "406.4 x 403 x 26.6 x 42.9", 339.9, "UC 356x406x340", 20, 0, kPrinted},
    {"H-Beam", "UC", "419 x 407 x 30.6 x 49.2", 393.0, "UC 356x406x393", 20, 0, kPrinted},
    {"H-Beam", "UC", "436.6 x 412.2 x 35.8 x 58", 467.0, "UC 356x406x467", 20, 0, kPrinted},
    {"H-Beam", "UC", "455.6 x 418.5 x 42.1 x 67.5", 551.0, "UC 356x406x551", 20, 0, kPrinted},
    {"H-Beam", "UC", "474.6 x 424 x 46.6 x 77", 633.9, "UC 356x406x634", 0, 0, kSharp},
    {"H-Beam", "All types", "1118 x 405 x 26 x 45", 499.0, "W 1100x499", 30, 0, kPrinted},
    {"H-Beam", "All types", "1108 x 402 x 22 x 40", 433.0, "W 1100x433", 30, 0, kPrinted},
    {"H-Beam", "All types", "1100 x 400 x 20 x 36", 390.0, "W 1100x390", 30, 0, kPrinted},
    {"H-Beam", "All types", "1090 x 400 x 18 x 31", 343.0, "W 1100x343", 30, 0, kPrinted},
    {"H-Beam", "All types", "1092 x 424 x 45.5 x 82", 883.0, "W 1000x883", 30, 0, kPrinted},
    {"H-Beam", "All types", "1068 x 417 x 39 x 70", 748.0, "W 1000x748", 30, 0, kPrinted},
    {"H-Beam", "All types", "1048 x 412 x 34 x 60", 642.0, "W 1000x642", 30, 0, kPrinted},
    {"H-Beam", "All types", "1040 x 409 x 31 x 55.9", 591.0, "W 1000x591", 30, 0, kPrinted},
    {"H-Beam", "All types", "1030 x 407 x 28.4 x 51.1", 539.0, "W 1000x539", 30, 0, kPrinted},
    {"H-Beam", "All types", "1020 x 404 x 25.4 x 46", 483.0, "W 1000x483", 30, 0, kPrinted},
    {"H-Beam", "All types", "1010 x 402 x 23.6 x 41.9", 443.0, "W 1000x443", 30, 0, kPrinted},
    {"H-Beam", "All types", "1008 x 402 x 21.1 x 40", 412.0, "W 1000x412", 30, 0, kPrinted},
    {"H-Beam", "All types", "1000 x 400 x 19 x 36.1", 371.0, "W 1000x371", 30, 0, kPrinted},
    {"H-Beam", "All types", "990 x 400 x 16.5 x 31", 321.0, "W 1000x321", 30, 0, kPrinted},
    {"H-Beam", "All types", "982 x 400 x 16.5 x 27", 296.0, "W 1000x296", 30, 0, kPrinted},
    {"H-Beam", "All types", "1056 x 314 x 36 x 64", 584.0, "W 1000x584", 30, 0, kPrinted},
    {"H-Beam", "All types", "1036 x 309 x 31 x 54", 494.0, "W 1000x494", 30, 0, kPrinted},
    {"H-Beam", "All types", "1020 x 304 x 26 x 46", 415.0, "W 1000x415", 30, 0, kPrinted},
    {"H-Beam", "All types", "1016 x 303 x 24.5 x 44", 393.0, "W 1000x393", 30, 0, kPrinted},
    {"H-Beam", "All types", "1008 x 302 x 21 x 40", 349.0, "W 1000x350", 30, 0, kPrinted},
    {"H-Beam", "All types", "1000 x 300 x 19 x 36", 314.0, "W 1000x314", 30, 0, kPrinted},
    {"H-Beam", "All types", "990 x 300 x 16.5 x 31", 272.0, "W 1000x272", 30, 0, kPrinted},
    {"H-Beam", "All types", "980 x 300 x 16.5 x 26", 249.0, "W 1000x249", 30, 0, kPrinted},
    {"H-Beam", "All types", "970 x 300 x 16 x 21.1", 222.0, "W 1000x222", 30, 0, kPrinted},
    {"H-Beam", "All types", "1066 x 457 x 60.5 x 109", 1189.0, "W 920x1188", 0, 0, kSharp},
    {"H-Beam", "All types", "1028 x 446 x 50 x 89.9", 967.3, "W 920x967", 0, 0, kSharp},
    {"H-Beam", "All types", "996 x 437 x 40.9 x 73.9", 784.3, "W 920x784", 0, 0, kSharp},
    {"H-Beam", "All types", "972 x 431 x 34.5 x 62", 653.3, "W 920x653", 0, 0, kSharp},
    {"H-Beam", "All types", "960 x 427 x 31 x 55.9", 584.8, "W 920x585", 0, 0, kSharp},
    {"H-Beam", "All types", "950 x 425 x 28.4 x 51.1", 534.3, "W 920x534", 0, 0, kSharp},
    {"H-Beam", "All types", "942 x 422 x 25.9 x 47", 488.1, "W 920x488", 0, 0, kSharp},
    {"H-Beam", "All types", "933 x 423 x 24 x 42.7", 446.4, "W 920x446", 0, 0, kSharp},
    {"H-Beam", "All types", "928 x 422 x 22.5 x 39.9", 416.7, "W 920x417", 0, 0, kSharp},
    {"H-Beam", "All types", "921 x 420 x 21.3 x 36.6", 386.9, "W 920x387", 0, 0, kSharp},
    {"H-Beam", "All types", "916 x 419 x 20.3 x 34.3", 364.6, "W 920x365", 0, 0, kSharp},
    {"H-Beam", "All types", "912 x 418 x 19.3 x 32", 342.3, "W 920x342", 0, 0, kSharp},
    {"H-Beam", "All types", "932 x 309 x 21.1 x 34.5", 313.0, "W 920x313", 25, 0, kPrinted},
    {"H-Beam", "All types", "927 x 308 x 19.4 x 32", 289.0, "W 920x289", 25, 0, kPrinted},
    {"H-Beam", "All types", "923 x 307 x 18.4 x 30", 271.0, "W 920x271", 25, 0, kPrinted},
    {"H-Beam", "All types", "919 x 306 x 17.3 x 27.9", 253.0, "W 920x253", 25, 0, kPrinted},
    {"H-Beam", "All types", "915 x 305 x 16.5 x 25.9", 238.0, "W 920x238", 25, 0, kPrinted},
    {"H-Beam", "All types", "911 x 304 x 15.9 x 23.9", 223.0, "W 920x223", 25, 0, kPrinted},
    {"H-Beam", "All types", "903 x 304 x 15.2 x 20.1", 201.0, "W 920x201", 25, 0, kPrinted},
    {"H-Beam", "All types", "903 x 409 x 29.5 x 53.1", 527.0, "W 840x527", 20, 0, kPrinted},
    {"H-Beam", "All types", "893 x 406 x 26.4 x 48", 473.0, "W 840x473", 20, 0, kPrinted},
    {"H-Beam", "All types", "885 x 404 x 24.4 x 43.9", 433.0, "W 840x433", 20, 0, kPrinted},
    {"H-Beam", "All types", "887 x 401 x 22.1 x 39.9", 392.0, "W 840x392", 0, 0, kSharp},
    {"H-Beam", "All types", "868 x 403 x 21.1 x 35.6", 359.0, "W 840x359", 20, 0, kPrinted},
    {"H-Beam", "All types", "862 x 401 x 19.7 x 32.4", 329.0, "W 840x329", 20, 0, kPrinted},
    {"H-Beam", "All types", "855 x 400 x 18.2 x 29.2", 299.0, "W 840x299", 20, 0, kPrinted},
    {"H-Beam", "All types", "859 x 292 x 17 x 31", 251.0, "W 840x251", 20, 0, kPrinted},
    {"H-Beam", "All types", "851 x 294 x 16.1 x 26.8", 226.0, "W 840x226", 20, 0, kPrinted},
    {"H-Beam", "All types", "846 x 293 x 15.4 x 24.4", 210.0, "W 840x210", 20, 0, kPrinted},
    {"H-Beam", "All types", "840 x 292 x 14.7 x 21.7", 193.0, "W 840x193", 20, 0, kPrinted},
    {"H-Beam", "All types", "835 x 292 x 14 x 18.8", 176.0, "W 840x176", 20, 0, kPrinted},
    {"H-Beam", "All types", "843 x 396 x 34.5 x 62", 582.0, "W 760x582", 20, 0, kPrinted},
    {"H-Beam", "All types", "833 x 393 x 31.5 x 56.9", 531.0, "W 760x531", 20, 0, kPrinted},
    {"H-Beam", "All types", "823 x 390 x 29 x 52.1", 484.0, "W 760x484", 20, 0, kPrinted},
    {"H-Beam", "All types", "813 x 387 x 25.9 x 47", 434.0, "W 760x434", 20, 0, kPrinted},
    {"H-Beam", "All types", "803 x 385 x 23.6 x 41.9", 389.0, "W 760x389", 20, 0, kPrinted},
    {"H-Beam", "All types", "795 x 382 x 21.1 x 38.1", 350.0, "W 760x350", 20, 0, kPrinted},
    {"H-Beam", "All types", "786 x 384 x 19.7 x 33.4", 314.0, "W 760x314", 20, 0, kPrinted},
    {"H-Beam", "All types", "779 x 382 x 18 x 30.1", 284.0, "W 760x284", 20, 0, kPrinted},
    {"H-Beam", "All types", "773 x 381 x 16.6 x 27.1", 257.0, "W 760x257", 20, 0, kPrinted},
    {"H-Beam", "All types", "779 x 266 x 16.5 x 30", 220.0, "W 760x220", 20, 0, kPrinted},
    {"H-Beam", "All types", "770 x 268 x 15.6 x 25.4", 196.0, "W 760x196", 20, 0, kPrinted},
    {"H-Beam", "All types", "766 x 267 x 14.9 x 23.6", 185.0, "W 760x185", 20, 0, kPrinted},
    {"H-Beam", "All types", "762 x 267 x 14.4 x 21.6", 173.0, "W 760x173", 20, 0, kPrinted},
    {"H-Beam", "All types", "758 x 266 x 13.8 x 19.3", 161.0, "W 760x161", 20, 0, kPrinted},
    {"H-Beam", "All types", "753 x 265 x 13.2 x 17", 147.0, "W 760x147", 20, 0, kPrinted},
    {"H-Beam", "All types", "772 x 372 x 35.1 x 63", 548.0, "W 690x548", 20, 0, kPrinted},
    {"H-Beam", "All types", "762 x 369 x 32 x 57.9", 500.0, "W 690x500", 20, 0, kPrinted},
    {"H-Beam", "All types", "752 x 367 x 29.5 x 53.1", 457.0, "W 690x457", 20, 0, kPrinted},
    {"H-Beam", "All types", "736 x 362 x 24.9 x 45", 384.0, "W 690x384", 20, 0, kPrinted},
    {"H-Beam", "All types", "722 x 359 x 21.1 x 38.1", 323.0, "W 690x323", 20, 0, kPrinted},
    {"H-Beam", "All types", "714 x 356 x 19 x 34", 289.0, "W 690x289", 20, 0, kPrinted},
    {"H-Beam", "All types", "706 x 358 x 18.4 x 30.2", 265.0, "W 690x265", 20, 0, kPrinted},
    {"H-Beam", "All types", "701 x 356 x 16.8 x 27.4", 240.0, "W 690x240", 20, 0, kPrinted},
    {"H-Beam", "All types", "695 x 355 x 15.4 x 24.8", 217.0, "W 690x217", 20, 0, kPrinted},
    {"H-Beam", "All types", "702 x 254 x 15.5 x 28", 192.0, "W 690x192", 20, 0, kPrinted},
    {"H-Beam", "All types", "693 x 256 x 14.5 x 23.6", 170.0, "W 690x170", 20, 0, kPrinted},
    {"H-Beam", "All types", "688 x 254 x 13.1 x 21.1", 152.0, "W 690x152", 20, 0, kPrinted},
    {"H-Beam", "All types", "684 x 254 x 12.4 x 18.9", 140.0, "W 690x140", 20, 0, kPrinted},
    {"H-Beam", "All types", "678 x 253 x 11.7 x 16.3", 125.0, "W 690x125", 20, 0, kPrinted},
    {"H-Beam", "All types", "711 x 347 x 38.6 x 69.1", 551.0, "W 610x551", 20, 0, kPrinted},
    {"H-Beam", "All types", "699 x 343 x 35.1 x 63", 498.0, "W 610x498", 20, 0, kPrinted},
    {"H-Beam", "All types", "689 x 340 x 32 x 57.9", 455.0, "W 610x455", 20, 0, kPrinted},
    {"H-Beam", "All types", "679 x 338 x 29.5 x 53.1", 415.0, "W 610x415", 20, 0, kPrinted},
    {"H-Beam", "All types", "661 x 333 x 24.4 x 439", 340.0, "W 610x341", 20, 0, kPrinted},
    {"H-Beam", "All types", "647 x 329 x 20.6 x 37.1", 285.0, "W 610x285", 20, 0, kPrinted},
    {"H-Beam", "All types", "641 x 327 x 19 x 34", 262.0, "W 610x262", 20, 0, kPrinted},
    {"H-Beam", "All types", "635 x 329 x 17.1 x 31", 241.0, "W 610x241", 0, 0, kSharp},
    {"H-Beam", "All types", "628 x 328 x 16.5 x 27.7", 217.0, "W 610x217", 20, 0, kPrinted},
    {"H-Beam", "All types", "622 x 327 x 15.4 x 24.4", 195.0, "W 610x195", 20, 0, kPrinted},
    {"H-Beam", "All types", "616 x 325 x 14 x 21.6", 174.0, "W 610x174", 20, 0, kPrinted},
    {"H-Beam", "All types", "611 x 324 x 12.7 x 19", 155.0, "W 610x155", 20, 0, kPrinted},
    {"H-Beam", "All types", "617 x 230 x 13.8 x 22.2", 140.0, "W 610x140", 0, 0, kSharp},
    {"H-Beam", "All types", "612 x 229 x 11.94 x 19.6", 125.0, "W 610x125", 20, 0, kPrinted},
    {"H-Beam", "All types", "608 x 228 x 11.18 x 17.3", 113.0, "W 610x113", 20, 0, kPrinted},
    {"H-Beam", "All types", "603 x 228 x 10.54 x 14.9", 101.0, "W 610x101", 20, 0, kPrinted},
    {"H-Beam", "All types", "549 x 214 x 14.73 x 23.6", 138.0, "W 530x138", 13, 0, kPrinted},
    {"H-Beam", "All types", "544 x 212 x 13.08 x 21.2", 123.0, "W 530x123", 13, 0, kPrinted},
    {"H-Beam", "All types", "539 x 211 x 11.56 x 18.8", 109.0, "W 530x109", 13, 0, kPrinted},
    {"H-Beam", "All types", "537 x 210 x 10.92 x 17.4", 101.0, "W 530x101", 13, 0, kPrinted},
    {"H-Beam", "All types", "533 x 209 x 10.16 x 15.6", 92.0, "W 530x92", 13, 0, kPrinted},
    {"H-Beam", "All types", "528 x 209 x 9.6 x 13.2", 82.2, "W 530x82", 13, 0, kPrinted},
    {"H-Beam", "All types", "482 x 286 x 16.64 x 26.9", 177.0, "W 460x177", 20, 0, kPrinted},
    {"H-Beam", "All types", "476 x 284 x 14.99 x 23.9", 158.0, "W 460x158", 20, 0, kPrinted},
    {"H-Beam", "All types", "472 x 283 x 13.59 x 22.1", 144.0, "W 460x144", 20, 0, kPrinted},
    {"H-Beam", "All types", "467 x 282 x 12.19 x 19.6", 128.0, "W 460x128", 20, 0, kPrinted},
    {"H-Beam", "All types", "463 x 280 x 10.8 x 17.3", 113.0, "W 460x113", 20, 0, kPrinted},
    {"H-Beam", "All types", "469 x 194 x 12.57 x 20.6", 106.0, "W 460x106", 10, 0, kPrinted},
    {"H-Beam", "All types", "466 x 193 x 11.43 x 19.1", 97.0, "W 460x97", 10, 0, kPrinted},
    {"H-Beam", "All types", "463 x 192 x 10.54 x 17.7", 89.0, "W 460x89", 10, 0, kPrinted},
    {"H-Beam", "All types", "460 x 191 x 9.91 x 16", 82.0, "W 460x82", 10, 0, kPrinted},
    {"H-Beam", "All types", "457 x 190 x 9.02 x 14.5", 74.0, "W 460x74", 10, 0, kPrinted},
    {"H-Beam", "All types", "459 x 154 x 9.14 x 15.4", 68.0, "W 460x68", 10, 0, kPrinted},
    {"H-Beam", "All types", "455 x 153 x 8 x 13.3", 60.0, "W 460x60", 10, 0, kPrinted},
    {"H-Beam", "All types", "450 x 152 x 7.62 x 10.8", 52.0, "W 460x52", 10, 0, kPrinted},
    {"H-Beam", "All types", "417 x 181 x 10.92 x 18.2", 85.0, "W 410x85", 10, 0, kPrinted},
    {"H-Beam", "All types", "413 x 180 x 9.65 x 16", 75.0, "W 410x75", 10, 0, kPrinted},
    {"H-Beam", "All types", "410 x 179 x 8.76 x 14.4", 67.0, "W 410x67", 10, 0, kPrinted},
    {"H-Beam", "All types", "407 x 178 x 7.75 x 12.8", 60.0, "W 410x60", 10, 0, kPrinted},
    {"H-Beam", "All types", "403 x 177 x 7.49 x 10.9", 53.0, "W 410x53", 10, 0, kPrinted},
    {"H-Beam", "All types", "403 x 140 x 6.99 x 11.2", 46.1, "W 410x46.1", 10, 0, kPrinted},
    {"H-Beam", "All types", "399 x 140 x 6.35 x 8.8", 38.8, "W 410x38.8", 10, 0, kPrinted},
    {"H-Beam", "All types", "569 x 454 x 78 x 125", 1088.0, "W 360x1086", 20, 0, kPrinted},
    {"H-Beam", "All types", "550 x 448 x 71.88 x 114.8", 990.0, "W 360x990", 20, 0, kPrinted},
    {"H-Beam", "All types", "531 x 442 x 65.91 x 105.7", 900.0, "W 360x900", 20, 0, kPrinted},
    {"H-Beam", "All types", "514 x 437 x 60.45 x 97", 818.0, "W 360x818", 20, 0, kPrinted},
    {"H-Beam", "All types", "498 x 432 x 55.63 x 88.9", 744.0, "W 360x744", 20, 0, kPrinted},
    {"H-Beam", "All types", "483 x 428 x 51.18 x 81.5", 677.0, "W 360x677", 20, 0, kPrinted},
    {"H-Beam", "All types", "474 x 424 x 47.63 x 77.2", 634.0, "W 360x634", 20, 0, kPrinted},
    {"H-Beam", "All types", "465 x 421 x 44.96 x 72.4", 592.0, "W 360x592", 20, 0, kPrinted},
    {"H-Beam", "All types", "455 x 419 x 42.04 x 67.6", 551.0, "W 360x551", 20, 0, kPrinted},
    {"H-Beam", "All types", "456 x 416 x 39.12 x 62.7", 509.0, "W 360x509", 0, 0, kSharp},
    {"H-Beam", "All types", "435 x 412 x 35.81 x 57.4", 463.0, "W 360x463", 20, 0, kPrinted},
    {"H-Beam", "All types", "425 x 409 x 32.77 x 52.6", 421.0, "W 360x421", 20, 0, kPrinted},
    {"H-Beam", "All types", "416 x 406 x 29.85 x 48", 382.0, "W 360x382", 20, 0, kPrinted},
    {"H-Beam", "All types", "407 x 402 x 27.18 x 43.7", 347.0, "W 360x347", 20, 0, kPrinted},
    {"H-Beam", "All types", "399 x 401 x 24.89 x 39.6", 314.0, "W 360x314", 20, 0, kPrinted},
    {"H-Beam", "All types", "393 x 399 x 22.61 x 36.6", 287.0, "W 360x287", 20, 0, kPrinted},
    {"H-Beam", "All types", "387 x 398 x 21.08 x 33.3", 262.0, "W 360x262", 20, 0, kPrinted},
    {"H-Beam", "All types", "380 x 395 x 18.92 x 30.2", 237.0, "W 360x237", 20, 0, kPrinted},
    {"H-Beam", "All types", "375 x 394 x 17.27 x 27.7", 216.0, "W 360x216", 20, 0, kPrinted},
    {"H-Beam", "All types", "372 x 374 x 16.4 x 26.2", 196.0, "W 360x196", 20, 0, kPrinted},
    {"H-Beam", "All types", "368 x 373 x 15 x 23.9", 179.0, "W 360x179", 20, 0, kPrinted},
    {"H-Beam", "All types", "364 x 371 x 13.3 x 21.8", 162.0, "W 360x162", 20, 0, kPrinted},
    {"H-Beam", "All types", "360 x 370 x 12.3 x 19.8", 147.0, "W 360x147", 20, 0, kPrinted},
    {"H-Beam", "All types", "356 x 369 x 11.2 x 18", 134.0, "W 360x134", 20, 0, kPrinted},
    {"H-Beam", "All types", "358 x 172 x 7.87 x 13.1", 57.8, "W 360x57.8", 10, 0, kPrinted},
    {"H-Beam", "All types", "355 x 171 x 7.24 x 11.6", 51.0, "W 360x51", 10, 0, kPrinted},
    {"H-Beam", "All types", "352 x 171 x 6.86 x 9.8", 44.6, "W 360x44.6", 10, 0, kPrinted},
    {"H-Beam", "All types", "353 x 128 x 6.48 x 10.7", 39.0, "W 360x39", 10, 0, kPrinted},
    {"H-Beam", "All types", "349 x 127 x 5.84 x 8.5", 32.9, "W 360x32.9", 10, 0, kPrinted},
    {"H-Beam", "All types", "382 x 328 x 32.6 x 52.6", 342.0, "W 310x342", 20, 0, kPrinted},
    {"H-Beam", "All types", "374 x 325 x 30 x 48.3", 313.0, "W 310x313", 20, 0, kPrinted},
    {"H-Beam", "All types", "365 x 322 x 26.9 x 44.1", 283.0, "W 310x283", 20, 0, kPrinted},
    {"H-Beam", "All types", "356 x 319 x 24.4 x 39.6", 253.0, "W 310x253", 20, 0, kPrinted},
    {"H-Beam", "All types", "348 x 317 x 22.1 x 35.6", 226.0, "W 310x226", 20, 0, kPrinted},
    {"H-Beam", "All types", "341 x 315 x 20.1 x 31.7", 202.0, "W 310x202", 20, 0, kPrinted},
    {"H-Beam", "All types", "333 x 313 x 18 x 28.1", 179.0, "W 310x179", 20, 0, kPrinted},
    {"H-Beam", "All types", "327 x 310 x 15.5 x 25.1", 158.0, "W 310x158", 20, 0, kPrinted},
    {"H-Beam", "All types", "323 x 309 x 14 x 22.9", 143.0, "W 310x143", 20, 0, kPrinted},
    {"H-Beam", "All types", "318 x 308 x 13.1 x 20.6", 129.0, "W 310x129", 20, 0, kPrinted},
    {"H-Beam", "All types", "318 x 167 x 7.62 x 13.2", 52.0, "W 310x52", 8, 0, kPrinted},
    {"H-Beam", "All types", "314 x 307 x 11.9 x 18.7", 117.0, "W 310x117", 20, 0, kPrinted},
    {"H-Beam", "All types", "313 x 166 x 6.6 x 11.2", 44.5, "W 310x44.5", 8, 0, kPrinted},
    {"H-Beam", "All types", "313 x 102 x 6.6 x 10.8", 32.7, "W 310x32.7", 8, 0, kPrinted},
    {"H-Beam", "All types", "311 x 306 x 10.9 x 17", 107.0, "W 310x107", 20, 0, kPrinted},
    {"H-Beam", "All types", "310 x 165 x 5.84 x 9.7", 38.7, "W 310x38.7", 8, 0, kPrinted},
    // The 98 kg/m once listed for this size was a typo.
    {"H-Beam", "All types", "309 x 102 x 5.97 x 8.9", 28.3, "W 310x28.3", 8, 0, kPrinted},
    {"H-Beam", "All types", "308 x 305 x 9.9 x 15.4", 97.0, "W 310x97", 20, 0, kPrinted},
    {"H-Beam", "All types", "305 x 101 x 5.59 x 6.7", 23.8, "W 310x23.8", 8, 0, kPrinted},
    {"H-Beam", "All types", "303 x 101 x 5.08 x 5.7", 21.0, "W 310x21", 8, 0, kPrinted},
    {"H-Beam", "All types", "289 x 265 x 19.18 x 31.8", 167.0, "W 250x167", 13, 0, kPrinted},
    {"H-Beam", "All types", "282 x 263 x 17.27 x 28.4", 149.0, "W 250x149", 13, 0, kPrinted},
    {"H-Beam", "All types", "275 x 261 x 15.37 x 25.1", 131.0, "W 250x131", 13, 0, kPrinted},
    {"H-Beam", "All types", "269 x 259 x 13.46 x 32.1", 115.0, "W 250x115", 13, 0, kPrinted},
    {"H-Beam", "All types", "264 x 257 x 11.94 x 19.6", 101.0, "W 250x101", 13, 0, kPrinted},
    {"H-Beam", "All types", "260 x 256 x 10.67 x 17.3", 89.0, "W 250x89", 13, 0, kPrinted},
    {"H-Beam", "All types", "256 x 255 x 9.4 x 15.6", 80.0, "W 250x80", 13, 0, kPrinted},
    {"H-Beam", "All types", "253 x 254 x 8.64 x 14.2", 73.0, "W 250x73", 13, 0, kPrinted},
    {"H-Beam", "All types", "266 x 148 x 7.62 x 13", 44.8, "W 250x44.8", 8, 0, kPrinted},
    {"H-Beam", "All types", "262 x 147 x 6.6 x 11.2", 38.5, "W 250x38.5", 8, 0, kPrinted},
    {"H-Beam", "All types", "258 x 146 x 6.1 x 9.1", 32.7, "W 250x32.7", 8, 0, kPrinted},
    {"H-Beam", "All types", "260 x 102 x 6.35 x 10", 28.4, "W 250x28.4", 8, 0, kPrinted},
    {"H-Beam", "All types", "257 x 102 x 6.1 x 8.4", 25.3, "W 250x25.3", 8, 0, kPrinted},
    {"H-Beam", "All types", "254 x 102 x 5.84 x 6.9", 22.3, "W 250x22.3", 8, 0, kPrinted},
    {"H-Beam", "All types", "251 x 101 x 4.83 x 5.3", 17.9, "W 250x17.9", 8, 0, kPrinted},
    {"H-Beam", "All types", "229 x 210 x 14.48 x 23.7", 100.0, "W 200x100", 10, 0, kPrinted},
    {"H-Beam", "All types", "222 x 209 x 12.95 x 20.6", 86.0, "W 200x86", 10, 0, kPrinted},
    {"H-Beam", "All types", "216 x 206 x 10.16 x 17.4", 71.0, "W 200x71", 10, 0, kPrinted},
    {"H-Beam", "All types", "210 x 205 x 9.14 x 14.2", 59.0, "W 200x59", 10, 0, kPrinted},
    {"H-Beam", "All types", "206 x 204 x 7.87 x 12.6", 52.0, "W 200x52", 10, 0, kPrinted},
    {"H-Beam", "All types", "203 x 203 x 7.24 x 11", 46.1, "W 200x46.1", 10, 0, kPrinted},
    {"H-Beam", "All types", "205 x 166 x 7.24 x 11.8", 41.7, "W 200x41.7", 10, 0, kPrinted},
    {"H-Beam", "All types", "201 x 165 x 6.22 x 10.2", 35.9, "W 200x35.9", 10, 0, kPrinted},
    {"H-Beam", "All types", "210 x 134 x 6.35 x 10.2", 31.3, "W 200x31.3", 8, 0, kPrinted},
    {"H-Beam", "All types", "207 x 133 x 5.84 x 8.4", 26.6, "W 200x26.6", 8, 0, kPrinted},
    {"H-Beam", "All types", "206 x 102 x 6.22 x 8", 22.5, "W 200x22.5", 8, 0, kPrinted},
    {"H-Beam", "All types", "203 x 102 x 5.84 x 6.5", 19.3, "W 200x19.3", 8, 0, kPrinted},
    {"H-Beam", "All types", "200 x 100 x 4.32 x 5.2", 15.0, "W 200x15", 8, 0, kPrinted},
    {"H-Beam", "All types", "162 x 154 x 8.13 x 11.6", 37.1, "W 150x37.1", 6, 0, kPrinted},
    {"H-Beam", "All types", "157 x 153 x 6.6 x 9.3", 29.8, "W 150x29.8", 6, 0, kPrinted},
    {"H-Beam", "All types", "152 x 152 x 5.84 x 6.6", 22.5, "W 150x22.5", 6, 0, kPrinted},
    {"H-Beam", "All types", "160 x 102 x 6.6 x 10.3", 24.0, "W 150x24", 6, 0, kPrinted},
    {"H-Beam", "All types", "153 x 102 x 5.84 x 5.3", 18.0, "W 150x18", 6, 0, kPrinted},
    {"H-Beam", "All types", "150 x 100 x 4.32 x 5.5", 13.5, "W 150x13.5", 6, 0, kPrinted},
    {"H-Beam", "All types", "131 x 128 x 6.86 x 10.9", 28.1, "W 130x28.1", 8, 0, kPrinted},
    {"H-Beam", "All types", "127 x 127 x 6.1 x 9.1", 23.8, "W 130x23.8", 8, 0, kPrinted},
    {"H-Beam", "All types", "106 x 103 x 7.11 x 8.8", 19.0, "W 100x19.3", 6, 0, kPrinted},
    {"I-Beam", "IJS", "100 x 50 x 5 x 7", 9.3, "H 100x50x5x7", 0, 0, kSharp},
    {"I-Beam", "IJS", "120 x 64 x 4.4 x 6.3", 10.4, "IPE 120", 7, 0, kPrinted},
    {"I-Beam", "IJS", "125 x 60 x 6 x 8", 13.1, "H 125x60x6x8", 0, 0, kSharp, kEstimate},
    {"I-Beam", "IJS", "140 x 73 x 4.7 x 6.9", 12.9, "IPE 140", 7, 0, kPrinted},
    {"I-Beam", "IJS", "148 x 100 x 6 x 9", 21.1, "H 148x100x6x9", 0, 0, kSharp},
    {"I-Beam", "IJS", "150 x 75 x 5 x 7", 14.0, "H 150x75x5x7", 0, 0, kSharp},
    {"I-Beam", "IJS", "175 x 90 x 5 x 8", 18.1, "H 175x90x5x8", 0, 0, kSharp},
    {"I-Beam", "IJS", "194 x 150 x 6 x 9", 30.6, "H 194x150x6x9", 0, 0, kSharp},
    {"I-Beam", "IJS", "198 x 99 x 4.5 x 7", 18.2, "H 198x99x4.5x7", 0, 0, kSharp},
    {"I-Beam", "IJS", "200 x 100 x 5.5 x 8", 21.3, "H 200x100x5.5x8", 0, 0, kSharp},
    {"I-Beam", "IJS", "244 x 175 x 7 x 11", 44.1, "H 244x175x7x11", 0, 0, kSharp},
    {"I-Beam", "IJS", "248 x 124 x 5 x 8", 25.7, "H 248x124x5x8", 0, 0, kSharp},
    {"I-Beam", "IJS", "250 x 125 x 6 x 9", 29.6, "H 250x125x6x9", 0, 0, kSharp},
    {"I-Beam", "IJS", "294 x 200 x 8 x 12", 56.8, "H 294x200x8x12", 0, 0, kSharp},
    {"I-Beam", "IJS", "298 x 149 x 5.5 x 8", 32.0, "H 298x149x5.5x8", 0, 0, kSharp},
    {"I-Beam", "IJS", "300 x 150 x 6.5 x 9", 36.7, "H 300x150x6.5x9", 0, 0, kSharp},
    {"I-Beam", "IJS", "340 x 250 x 9 x 14", 79.7, "H 340x250x9x14", 0, 0, kSharp},
    {"I-Beam", "IJS", "346 x 174 x 6 x 9", 41.4, "H 346x174x6x9", 0, 0, kSharp},
    {"I-Beam", "IJS", "350 x 175 x 7 x 11", 49.6, "H 350x175x7x11", 0, 0, kSharp},
    {"I-Beam", "IJS", "390 x 300 x 10 x 16", 107.0, "H 390x300x10x16", 0, 0, kSharp},
    {"I-Beam", "IJS", "396 x 199 x 7 x 11", 56.6, "H 396x199x7x11", 0, 0, kSharp},
    {"I-Beam", "IJS", "400 x 200 x 8 x 13", 66.0, "H 400x200x8x13", 0, 0, kSharp},
    {"I-Beam", "IJS", "440 x 300 x 11 x 18", 124.0, "H 440x300x11x18", 0, 0, kSharp},
    {"I-Beam", "IJS", "446 x 199 x 8 x 12", 66.2, "H 446x199x8x12", 0, 0, kSharp},
    {"I-Beam", "IJS", "450 x 200 x 9 x 14", 76.0, "H 450x200x9x14", 0, 0, kSharp},
    {"I-Beam", "IJS", "482 x 300 x 11 x 15", 114.0, "H 482x300x11x15", 0, 0, kSharp},
    {"I-Beam", "IJS", "488 x 300 x 11 x 18", 128.0, "H 488x300x11x18", 0, 0, kSharp},
    {"I-Beam", "IJS", "496 x 199 x 9 x 14", 79.5, "H 496x199x9x14", 0, 0, kSharp},
    {"I-Beam", "IJS", "500 x 200 x 10 x 16", 89.6, "H 500x200x10x16", 0, 0, kSharp},
    {"I-Beam", "IJS", "506 x 201 x 11 x 19", 103.0, "H 506x201x11x19", 0, 0, kSharp},
    {"I-Beam", "IJS", "582 x 300 x 12 x 17", 137.0, "H 582x300x12x17", 0, 0, kSharp},
    {"I-Beam", "IJS", "596 x 199 x 10 x 15", 94.6, "H 596x199x10x15", 0, 0, kSharp},
    {"I-Beam", "IJS", "600 x 200 x 11 x 17", 106.0, "H 600x200x11x17", 0, 0, kSharp},
    {"I-Beam", "IJS", "700 x 300 x 13 x 24", 185.0, "H 700x300x13x24", 0, 0, kSharp},
    {"I-Beam", "IJS", "800 x 300 x 14 x 26", 210.0, "H 800x300x14x26", 0, 0, kSharp},
    {"I-Beam", "IJS", "900 x 300 x 16 x 28", 243.0, "H 900x300x16x28", 0, 0, kSharp},
    {"I-Beam", "IPE", "80 x 46 x 3.8 x 5.2", 6.0, "IPE 80", 5, 0, kPrinted},
    {"I-Beam", "IPE", "100 x 55 x 4.1 x 5.7", 8.1, "IPE 100", 7, 0, kPrinted},
    {"I-Beam", "IPE", "120 x 64 x 4.4 x 6.3", 10.4, "IPE 120", 7, 0, kPrinted},
    {"I-Beam", "IPE", "140 x 73 x 4.7 x 6.9", 12.9, "IPE 140", 7, 0, kPrinted},
    {"I-Beam", "IPE", "160 x 82 x 5 x 7.4", 15.8, "IPE 160", 9, 0, kPrinted},
    {"I-Beam", "IPE", "180 x 91 x 5.3 x 8", 18.8, "IPE 180", 9, 0, kPrinted},
    {"I-Beam", "IPE", "200 x 100 x 5.6 x 8.5", 22.4, "IPE 200", 12, 0, kPrinted},
    {"I-Beam", "IPE", "220 x 110 x 5.9 x 9.2", 26.2, "IPE 220", 12, 0, kPrinted},
    {"I-Beam", "IPE", "240 x 120 x 6.2 x 9.8", 30.7, "IPE 240", 15, 0, kPrinted},
    {"I-Beam", "IPE", "270 x 135 x 6.6 x 10.2", 36.1, "IPE 270", 15, 0, kPrinted},
    {"I-Beam", "IPE", "300 x 150 x 7.1 x 10.7", 42.2, "IPE 300", 15, 0, kPrinted},
    {"I-Beam", "IPE", "330 x 160 x 7.5 x 11.5", 49.1, "IPE 330", 18, 0, kPrinted},
    {"I-Beam", "IPE", "360 x 170 x 8 x 12.7", 57.1, "IPE 360", 18, 0, kPrinted},
    {"I-Beam", "IPE", "400 x 180 x 8.5 x 13.5", 66.3, "IPE 400", 21, 0, kPrinted},
    {"I-Beam", "IPE", "450 x 190 x 9.4 x 14.5", 77.6, "IPE 450", 21, 0, kPrinted},
    {"I-Beam", "IPE", "500 x 200 x 10.2 x 16", 90.7, "IPE 500", 21, 0, kPrinted},
    {"I-Beam", "IPE", "550 x 210 x 11.1 x 17.2", 106.0, "IPE 550", 24, 0, kPrinted},
    {"I-Beam", "IPE", "600 x 220 x 12 x 19", 122.0, "IPE 600", 24, 0, kPrinted},
    {"I-Beam", "IPEA", "117.6 x 64 x 3.8 x 5.1", 8.66, "IPE A 120", 7, 0, kPrinted},
    {"I-Beam", "IPEA", "137.4 x 73 x 3.8 x 5.6", 10.5, "IPE A 140", 7, 0, kPrinted},
    {"I-Beam", "IPEA", "157 x 82 x 4 x 5.9", 12.7, "IPE A 160", 9, 0, kPrinted},
    {"I-Beam", "IPEA", "177 x 91 x 4.3 x 6.5", 15.4, "IPE A 180", 9, 0, kPrinted},
    {"I-Beam", "IPEA", "197 x 100 x 4.5 x 7", 18.4, "IPE A 200", 12, 0, kPrinted},
    {"I-Beam", "IPEA", "217 x 110 x 5 x 7.7", 22.2, "IPE A 220", 12, 0, kPrinted},
    {"I-Beam", "IPEA", "237 x 120 x 5.2 x 8.3", 26.2, "IPE A 240", 15, 0, kPrinted},
    {"I-Beam", "IPEA", "267 x 135 x 5.5 x 8.7", 30.7, "IPE A 270", 15, 0, kPrinted},
    {"I-Beam", "IPEA", "297 x 150 x 6.1 x 9.2", 36.5, "IPE A 300", 15, 0, kPrinted},
    {"I-Beam", "IPEA", "327 x 160 x 6.5 x 10", 43.0, "IPE A 330", 18, 0, kPrinted},
    {"I-Beam", "IPEA", "357.6 x 170 x 6.6 x 11.5", 50.2, "IPE A 360", 18, 0, kPrinted},
    {"I-Beam", "IPEA", "397 x 180 x 7 x 12", 57.4, "IPE A 400", 21, 0, kPrinted},
    {"I-Beam", "IPEA", "447 x 190 x 7.6 x 13.1", 67.2, "IPE A 450", 21, 0, kPrinted},
    {"I-Beam", "IPEA", "497 x 200 x 8.4 x 14.5", 79.4, "IPE A 500", 21, 0, kPrinted},
    {"I-Beam", "IPEA", "547 x 210 x 9 x 15.7", 92.1, "IPE A 550", 24, 0, kPrinted},
    {"I-Beam", "IPEA", "597 x 220 x 9.8 x 17.5", 108.0, "IPE A 600", 24, 0, kPrinted},
    {"I-Beam", "IPEAA", "78 x 46 x 3.2 x 4.2", 4.95, "IPE AA 80", 5, 0, kPrinted},
    {"I-Beam", "IPEAA", "97.6 x 55 x 3.6 x 4.5", 6.7, "IPE AA 100", 7, 0, kPrinted},
    {"I-Beam", "IPEAA", "117 x 64 x 3.8 x 4.8", 8.4, "IPE AA 120", 7, 0, kPrinted},
    {"I-Beam", "IPEAA", "136.6 x 73 x 3.8 x 5.2", 10.1, "IPE AA 140", 7, 0, kPrinted},
    {"I-Beam", "IPEAA", "156.4 x 82 x 4 x 5.6", 12.3, "IPE AA 160", 0, 0, kSharp},
    {"I-Beam", "IPEAA", "176.4 x 91 x 4.3 x 6.2", 14.9, "IPE AA 180", 9, 0, kPrinted},
    {"I-Beam", "IPEAA", "196.4 x 100 x 4.5 x 6.7", 18.0, "IPE AA 200", 12, 0, kPrinted},
    {"I-Beam", "IPEAA", "216.4 x 110 x 4.7 x 7.4", 21.2, "IPE AA 220", 12, 0, kPrinted},
    {"I-Beam", "IPEAA", "236.4 x 120 x 4.8 x 8", 24.9, "IPE AA 240", 15, 0, kPrinted},
    {"I-Beam", "IPEAA", "267 x 135 x 5.5 x 8.7", 30.73, "IPE A 270", 15, 0, kPrinted},
    {"I-Beam", "IPEAA", "297 x 150 x 6.1 x 9.2", 36.52, "IPE A 300", 15, 0, kPrinted},
    {"I-Beam", "IPEAA", "327 x 160 x 6.5 x 10", 42.96, "IPE A 330", 18, 0, kPrinted},
    {"I-Beam", "IPEAA", "357.6 x 170 x 6.6 x 11.5", 50.21, "IPE A 360", 18, 0, kPrinted},
    {"I-Beam", "IPEAA", "397 x 180 x 7 x 12", 57.38, "IPE A 400", 21, 0, kPrinted},
    {"I-Beam", "IPEAA", "447 x 190 x 7.6 x 13.1", 67.15, "IPE A 450", 21, 0, kPrinted},
    {"I-Beam", "IPEAA", "497 x 200  x 8.4 x 14.5", 79.36, "IPE A 500", 21, 0, kPrinted},
    {"I-Beam", "IPEAA", "547 x 210 x 9 x 15.7", 92.07, "IPE A 550", 24, 0, kPrinted},
    {"I-Beam", "IPESA", "76.6 x 55 x 2.5 x 3.5", 4.63, "IPESA 80", 0, 0, kSharp, kCatalogue, kProvisional},
    {"I-Beam", "IPESA", "95.6 x 65 x 2.5 x 3.5", 5.64, "IPESA 100", 0, 0, kSharp, kEstimate, kProvisional},
    {"I-Beam", "IPESA", "115.4 x 75 x 3 x 4", 7.57, "IPESA 120", 0, 0, kSharp, kEstimate, kProvisional},
    {"I-Beam", "IPESA", "134.2 x 80 x 3 x 4", 8.33, "IPESA 140", 0, 0, kSharp, kEstimate, kProvisional},
    {"I-Beam", "IPESA", "154.2 x 90 x 3.5 x 4.5", 10.89, "IPESA 160", 0, 0, kSharp, kEstimate, kProvisional},
    {"I-Beam", "IPESA", "173 x 100 x 3.5 x 4.5", 12.12, "IPESA 180", 0, 0, kSharp, kEstimate, kProvisional},
    {"I-Beam", "IPESA", "199.3 x 105 x 4 x 4.5", 14.36, "IPESA 200", 0, 0, kSharp, kCatalogue, kProvisional},
    {"I-Beam", "IPN", "80 x 42 x 3.9 x 5.9", 5.95, "IPN 80", 3.9, 2.3, kPrinted},
    {"I-Beam", "IPN", "100 x 50 x 4.5 x 6.8", 8.3, "IPN 100", 4.5, 2.7, kPrinted},
    {"I-Beam", "IPN", "120 x 58 x 5.1 x 7.7", 11.1, "IPN 120", 5.1, 3.1, kPrinted},
    {"I-Beam", "IPN", "140 x 66 x 5.7 x 8.6", 14.3, "IPN 140", 0, 0, kSharp},
    {"I-Beam", "IPN", "160 x 74 x 6.3 x 9.5", 17.9, "IPN 160", 6.3, 3.8, kPrinted},
    {"I-Beam", "IPN", "180 x 82 x 6.9 x 9.4", 21.9, "IPN 180", 6.9, 4.1, kPrinted},
    {"I-Beam", "IPN", "200 x 90 x 7.5 x 11.3", 26.2, "IPN 200", 7.5, 4.5, kPrinted},
    {"I-Beam", "IPN", "220 x 98 x 8.1 x 5.2", 31.1, "IPN 220", 8.1, 4.9, kPrinted},
    {"I-Beam", "IPN", "240 x 106 x 8.7 x 13.1", 36.2, "IPN 240", 8.7, 5.2, kPrinted},
    {"I-Beam", "IPN", "260 x 113 x 9.4 x 14.1", 41.9, "IPN 260", 9.4, 5.6, kPrinted},
    {"I-Beam", "IPN", "280 x 119 x 10.1 x 15.2", 47.9, "IPN 280", 10.1, 6.1, kPrinted},
    {"I-Beam", "IPN", "300 x 125 x 10.8 x 16.2", 54.2, "IPN 300", 10.8, 6.5, kPrinted},
    {"I-Beam", "IPN", "320 x 131 x 11.5 x 17.3", 61.0, "IPN 320", 11.5, 6.9, kPrinted},
    {"I-Beam", "IPN", "340 x 137 x 12.2 x 18.3", 68.0, "IPN 340", 12.2, 7.3, kPrinted},
    {"I-Beam", "IPN", "360 x 143 x 13 x 19.5", 76.1, "IPN 360", 13, 7.8, kPrinted},
    {"I-Beam", "IPN", "380 x 149 x 13.7 x 20.5", 84.0, "IPN 380", 13.7, 8.2, kPrinted},
    {"I-Beam", "IPN", "400 x 155 x 14.4 x 21.6", 92.4, "IPN 400", 14.4, 8.6, kPrinted},
    {"I-Beam", "IPN", "450 x 170 x 16.2 x 24.3", 115.0, "IPN 450", 16.2, 9.7, kPrinted},
    {"I-Beam", "IPN", "500 x 185 x 18 x 27", 141.0, "IPN 500", 18, 10.8, kPrinted},
    {"I-Beam", "IPN", "550 x 200 x 19 x 30", 166.0, "IPN 550", 19, 11.9, kPrinted},
};

// The corners the outline's rule knows: a tee's would need a table that gives its radii, and none does.
constexpr bool CornersFollowTheRule()
{
    for (const ProfileRow& row : kRows) {
        const bool rounded = row.outlineBasis != OutlineBasis::Sharp;
        if (rounded != (row.rootRadius > 0) || (!rounded && row.toeRadius != 0))
            return false;
        if (rounded && row.shape == "Tee Bar")
            return false;
        const bool toes = row.shape == "Angle" || row.shape == "U-Channel" || row.family == "IPN";
        if (!toes && row.toeRadius != 0)
            return false;
    }
    return true;
}
static_assert(CornersFollowTheRule(), "rounded rows have a root radius, toes only where the section has them");

const ProfileShape* FindProfileShape(std::string_view shape)
{
    const auto it = std::find_if(std::begin(kProfileShapes), std::end(kProfileShapes),
                                 [shape](const ProfileShape& s) { return s.name == shape; });
    return it == std::end(kProfileShapes) ? nullptr : &*it;
}

}  // namespace

std::span<const ProfileRow> ProfileRows()
{
    return kRows;
}

bool IsProfileShape(std::string_view shape)
{
    return FindProfileShape(shape) != nullptr;
}

std::span<const std::string_view> ProfileFamilies(std::string_view shape)
{
    const ProfileShape* s = FindProfileShape(shape);
    return s ? s->families : std::span<const std::string_view>{};
}

std::string_view ProfileSizeCaption(std::string_view shape)
{
    const ProfileShape* s = FindProfileShape(shape);
    return s ? s->sizeCaption : std::string_view{};
}

bool IsStandardFamily(std::string_view shape, std::string_view family)
{
    if (family == kFreeSizeFamily)
        return false;
    const auto families = ProfileFamilies(shape);
    return std::find(families.begin(), families.end(), family) != families.end();
}

std::vector<std::string_view> ProfileSizes(std::string_view shape, std::string_view family)
{
    std::vector<std::string_view> sizes;
    for (const ProfileRow& row : kRows) {
        if (row.shape == shape && row.family == family)
            sizes.push_back(row.label);
    }
    return sizes;
}

namespace {

using LabelKey = std::pair<std::string_view, std::string_view>;

LabelKey KeyOf(const ProfileRow* row)
{
    return {row->shape, row->label};
}

// The rows ordered by shape and label, table order kept among rows of one label, so that the last of them is the
// label's last row. Sorted on first use: the main window writes the note of every size when it starts, and a scan
// of the whole table per note cost it some 4 ms.
std::span<const ProfileRow* const> RowsByLabel()
{
    static const std::vector<const ProfileRow*> sorted = [] {
        std::vector<const ProfileRow*> rows;
        rows.reserve(std::size(kRows));
        for (const ProfileRow& row : kRows)
            rows.push_back(&row);
        std::ranges::stable_sort(rows, {}, KeyOf);
        return rows;
    }();
    return sorted;
}

}  // namespace

const ProfileRow* WeighingRow(std::string_view shape, std::string_view label)
{
    // A later row of a label overrides an earlier one: a label that stands in two families weighs what its last row
    // says, whichever family is selected.
    const std::span<const ProfileRow* const> rows = RowsByLabel();
    const LabelKey key{shape, label};
    const auto last = std::ranges::upper_bound(rows, key, {}, KeyOf);
    return last == rows.begin() || KeyOf(*(last - 1)) != key ? nullptr : *(last - 1);
}

double ProfileUnitWeight(std::string_view shape, std::string_view label)
{
    const ProfileRow* row = WeighingRow(shape, label);
    return row ? row->kgPerMetre : 0.0;
}

double StandardSizeVolume(double unitWeight, double length, LengthUnit lengthUnit, int32_t quantity)
{
    return Checked([&] {
        const double metres = LengthToMetres(length, lengthUnit);
        // The unit weights are for steel of 7860 kg/m3.
        const double cubicMetres = unitWeight * metres * static_cast<double>(quantity) / 7860;
        return CubicMetresToCubicUnit(cubicMetres, lengthUnit);
    });
}

const std::vector<const ProfileRow*>& ProfileFamilyRows(std::string_view shape, std::string_view family)
{
    // Made once, on the first call, so that a family costs a lookup.
    static const auto families = [] {
        std::map<std::pair<std::string_view, std::string_view>, std::vector<const ProfileRow*>> made;
        for (const ProfileRow& row : kRows)
            made[{row.shape, row.family}].push_back(&row);
        return made;
    }();
    static const std::vector<const ProfileRow*> none;
    const auto found = families.find({shape, family});
    return found == families.end() ? none : found->second;
}

namespace {

// The numbers of a label, "497 x 200  x 8.4 x 14.5" read as 497, 200, 8.4, 14.5.
// The numbers of a label, "497 x 200  x 8.4 x 14.5" read as 497, 200, 8.4, 14.5: exactly `count` of them.
template <std::size_t count>
std::array<double, count> LabelNumbers(std::string_view label)
{
    std::array<double, count> numbers{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t x = label.find('x', start);
        if ((x == std::string_view::npos) != (i + 1 == count))
            throw std::logic_error("the profile label \"" + std::string(label) + "\" has the wrong count of numbers");
        std::string_view part = label.substr(start, x == std::string_view::npos ? std::string_view::npos : x - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), numbers[i]);
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            throw std::logic_error("the profile label \"" + std::string(label) + "\" is not a row of numbers");
        start = x + 1;
    }
    return numbers;
}

// What a fillet of radius r takes off an outline that turns by θ (radians) at its corner: the two straight runs of
// r tan(θ/2) it cuts short, less the arc r θ that replaces them.
double FilletCut(double r, double turn)
{
    return r * (2 * std::tan(turn / 2) - turn);
}

double OutlinePerMetre(const ProfileRow& row)
{
    constexpr double kRightAngle = std::numbers::pi / 2;
    double millimetres = 0;
    if (row.shape == "Angle" || row.shape == "Tee Bar") {
        // Both legs of an angle, and a tee's flange and stem, run all round: 2 (H + W) whatever the thickness.
        const auto [H, W, T] = LabelNumbers<3>(row.label);
        millimetres = 2 * (H + W) - FilletCut(row.rootRadius, kRightAngle) - 2 * FilletCut(row.toeRadius, kRightAngle);
    } else {
        const auto [H, W, Ht, Wt] = LabelNumbers<4>(row.label);
        // The inner faces of tapered flanges slope by tan α = 0.14 (IPN) or 0.08 (UPN up to 300 mm high; 0.05
        // above) against the outer face: each of them runs (W − Ht) / 2 / cos α, and the web's inner face is shorter
        // by the flanges' thickening (W − Ht) / 2 · tan α at each of its ends. Parallel flanges have α = 0.
        double slope = 0;
        if (row.family == "IPN")
            slope = 0.14;
        else if (row.family == "UPN")
            slope = H <= 300 ? 0.08 : 0.05;
        const double alpha = std::atan(slope);
        const int corners = row.shape == "U-Channel" ? 2 : 4;  // of each kind, root and toe
        const double turn = kRightAngle - alpha;
        millimetres = 2 * H + 2 * W + 2 * (W - Ht) * (1 / std::cos(alpha) - slope) -
                      corners * (FilletCut(row.rootRadius, turn) + FilletCut(row.toeRadius, turn));
    }
    return millimetres / 1000;
}

}  // namespace

double SurfacePerMetre(const ProfileRow& row)
{
    // Worked out for every row at once when first asked: the size notes ask for them all at start-up anyway, and a
    // weighed list asks in every row that names a standard size.
    static const std::vector<double> table = [] {
        std::vector<double> perMetre;
        perMetre.reserve(std::size(kRows));
        for (const ProfileRow& r : kRows)
            perMetre.push_back(OutlinePerMetre(r));
        return perMetre;
    }();
    const std::less<const ProfileRow*> before;
    if (!before(&row, std::begin(kRows)) && before(&row, std::end(kRows)))
        return table[static_cast<std::size_t>(&row - std::begin(kRows))];
    return OutlinePerMetre(row);
}

std::optional<double> StandardSizeSurface(const ProfileRow& row, double length, LengthUnit lengthUnit, int32_t quantity)
{
    const double perMetre = SurfacePerMetre(row);
    return Unfaulted([&] {
        const double ends = 2 * row.kgPerMetre / kUnitWeightDensity;
        return (perMetre * LengthToMetres(length, lengthUnit) + ends) * static_cast<double>(quantity);
    });
}

std::string FormatSurfacePerMetre(double squareMetresPerMetre)
{
    // Three figures, as the tables print most sizes ("0.304", "1.14"): the line under the size list has room for
    // no more beside the longest designations and weights.
    char buffer[32];
    const int decimals = std::fabs(squareMetresPerMetre) < 1 ? 3 : 2;
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, squareMetresPerMetre, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string FormatUnitWeight(double kgPerMetre)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, kgPerMetre);
    return std::string(buffer, result.ptr);
}

std::string UnitWeightNote()
{
    const double shortfall = (1 - kPublishedSteelDensity / kUnitWeightDensity) * 100;
    char text[400];
    std::snprintf(text, sizeof text,
                  "The weights per metre were published for steel of %g kg/m3, and Quillet takes them as weights at "
                  "%g kg/m3: in steel of %g kg/m3 a standard size comes out %.2f %% below its published weight.",
                  kPublishedSteelDensity, kUnitWeightDensity, kPublishedSteelDensity, shortfall);
    return text;
}

std::string SizeWeightNote(const ProfileRow& row)
{
    const ProfileRow* weighing = WeighingRow(row.shape, row.label);
    const ProfileRow& weight = weighing ? *weighing : row;
    std::string note(row.designation);
    if (row.nameBasis == NameBasis::Provisional)
        note += '?';
    note += " \u00b7 ";
    if (weight.weightBasis == WeightBasis::Estimate)
        note += "\u2248";
    note += FormatUnitWeight(weight.kgPerMetre);
    note += " kg/m";
    return note;
}

std::string SizeNote(const ProfileRow& row)
{
    const ProfileRow* weighing = WeighingRow(row.shape, row.label);
    const ProfileRow& weight = weighing ? *weighing : row;
    std::string note = SizeWeightNote(row);
    note += " \u00b7 ";
    if (weight.outlineBasis == OutlineBasis::Sharp)
        note += "\u2248";
    note += FormatSurfacePerMetre(SurfacePerMetre(weight));
    note += " m\u00b2/m";
    return note;
}

namespace {

// The key of the DIN spelling of a European wide-flange beam's designation, the series letters after the number
// ("HE 200 A" for "HEA 200", "HE 200 AA" for "HEAA 200"); empty for any other designation.
std::string DinKey(const std::string& designationKey)
{
    if (!designationKey.starts_with("he"))
        return {};
    const std::size_t digits = designationKey.find_first_of("0123456789");
    if (digits == std::string::npos || digits == 2 ||
        designationKey.find_first_not_of("0123456789", digits) != std::string::npos)
        return {};
    return "he" + designationKey.substr(digits) + designationKey.substr(2, digits - 2);
}

struct RowKeys {
    std::string label;
    std::string designation;
    std::string din;
};

RowKeys KeysOf(const ProfileRow& row)
{
    RowKeys keys{SearchKey(row.label), SearchKey(row.designation), {}};
    keys.din = DinKey(keys.designation);
    return keys;
}

// Whether a typed size's search key names the row. The keys of the table's rows are made once, on the first call.
bool RowMatchesKey(const ProfileRow* row, const std::string& key)
{
    static const auto tableKeys = [] {
        std::vector<RowKeys> keys;
        keys.reserve(std::size(kRows));
        for (const ProfileRow& r : kRows)
            keys.push_back(KeysOf(r));
        return keys;
    }();
    const auto matches = [&key](const RowKeys& keys) {
        return keys.label == key || keys.designation == key || (!keys.din.empty() && keys.din == key);
    };
    const std::less<const ProfileRow*> before;
    if (!before(row, std::begin(kRows)) && before(row, std::end(kRows)))
        return matches(tableKeys[static_cast<std::size_t>(row - std::begin(kRows))]);
    return matches(KeysOf(*row));
}

}  // namespace

SizeMatch MatchSize(std::span<const ProfileRow* const> rows, std::string_view text)
{
    SizeMatch match;
    const std::string key = SearchKey(text);
    if (key.empty())
        return match;
    for (const ProfileRow* row : rows) {
        if (!RowMatchesKey(row, key))
            continue;
        if (!match.row)
            match.row = row;
        if (std::find(match.labels.begin(), match.labels.end(), row->label) == match.labels.end())
            match.labels.push_back(row->label);
    }
    match.kind = match.labels.empty()       ? SizeMatchKind::None
                 : match.labels.size() == 1 ? SizeMatchKind::One
                                            : SizeMatchKind::Ambiguous;
    if (match.kind == SizeMatchKind::Ambiguous)
        match.row = nullptr;
    return match;
}

std::vector<std::string> SizeSearchNames(const ProfileRow& row)
{
    std::vector<std::string> names{std::string(row.designation)};
    // "HEA 200" -> "200", "IPE A 270" -> "A 270", "HD 260 x 54.1" -> "260 x 54.1", "5U" stays whole.
    const std::size_t blank = row.designation.find(' ');
    if (blank != std::string_view::npos)
        names.emplace_back(row.designation.substr(blank + 1));
    names.emplace_back(row.label);
    return names;
}

}  // namespace quillet
