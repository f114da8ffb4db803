#include "profiles/ProfileTable.h"

#include <algorithm>
#include <iterator>

namespace quillet {

namespace {

constexpr std::string_view kAngleFamilies[] = {"Equal", "Un-Equal", "Free-Size"};
constexpr std::string_view kTeeBarFamilies[] = {"Standard", "Free-Size"};
constexpr std::string_view kUChannelFamilies[] = {"UAP", "UJS", "UPE", "UPN", "Free-Size"};
constexpr std::string_view kHBeamFamilies[] = {
    "HD", "HEA", "HEAA", "HEB", "HEM", "HJS", "HP", "UB", "UC", "All types", "Free-Size"
};
constexpr std::string_view kIBeamFamilies[] = {"IJS", "IPE", "IPEA", "IPEAA", "IPESA", "IPN", "Free-Size"};

struct ProfileShape {
    std::string_view name;
    std::span<const std::string_view> families;
    std::string_view sizeCaption;
};

constexpr ProfileShape kShapes[] = {
    {"Angle", kAngleFamilies, "H x W x T(mm):"},
    {"Tee Bar", kTeeBarFamilies, "H x W x T(mm):"},
    {"U-Channel", kUChannelFamilies, "H x W x Ht x Wt (mm):"},
    {"H-Beam", kHBeamFamilies, "H x W x Ht x Wt (mm):"},
    {"I-Beam", kIBeamFamilies, "H x W x Ht x Wt (mm):"},
};

// Mass of one metre of each standard size at 7860 kg/m3, in kilograms. Rows of a shape run through its
// families in list order and, within a family, in display order; a label may stand in more than one row.
// Where no catalogue value was found for a size, the row carries an estimate from its nominal dimensions
// (standard root radii of the series) and says so.
constexpr ProfileRow kRows[] = {
    {"Angle", "Equal", "20 x 20 x 2", 0.6},
    {"Angle", "Equal", "20 x 20 x 2.5", 0.75},  // estimated from the nominal dimensions
    {"Angle", "Equal", "20 x 20 x 3", 0.88},
    {"Angle", "Equal", "25 x 25 x 2.5", 0.94},  // estimated from the nominal dimensions
    {"Angle", "Equal", "25 x 25 x 3", 1.12},
    {"Angle", "Equal", "25 x 25 x 4", 1.45},
    {"Angle", "Equal", "30 x 30 x 2.5", 1.15},  // estimated from the nominal dimensions
    {"Angle", "Equal", "30 x 30 x 2.7", 1.24},  // estimated from the nominal dimensions
    {"Angle", "Equal", "30 x 30 x 3", 1.36},
    {"Angle", "Equal", "30 x 30 x 4", 1.78},
    {"Angle", "Equal", "30 x 30 x 5", 2.18},  // estimated from the nominal dimensions
    {"Angle", "Equal", "35 x 35 x 2.5", 1.35},  // estimated from the nominal dimensions
    {"Angle", "Equal", "35 x 35 x 3", 1.6},  // estimated from the nominal dimensions
    {"Angle", "Equal", "35 x 35 x 3.2", 1.7},  // estimated from the nominal dimensions
    {"Angle", "Equal", "35 x 35 x 3.5", 1.85},  // estimated from the nominal dimensions
    {"Angle", "Equal", "35 x 35 x 4", 2.09},
    {"Angle", "Equal", "35 x 35 x 5", 2.57},
    {"Angle", "Equal", "37 x 37 x 3.3", 1.85},  // estimated from the nominal dimensions
    {"Angle", "Equal", "40 x 40 x 3", 1.84},
    {"Angle", "Equal", "40 x 40 x 4", 2.42},
    {"Angle", "Equal", "40 x 40 x 5", 2.97},
    {"Angle", "Equal", "40 x 40 x 6", 3.52},
    {"Angle", "Equal", "45 x 45 x 3", 2.09},
    {"Angle", "Equal", "45 x 45 x 4", 2.74},
    {"Angle", "Equal", "45 x 45 x 4.5", 3.06},
    {"Angle", "Equal", "45 x 45 x 5", 3.38},
    {"Angle", "Equal", "45 x 45 x 6", 4.0},
    {"Angle", "Equal", "50 x 50 x 3", 2.33},  // estimated from the nominal dimensions
    {"Angle", "Equal", "50 x 50 x 4", 3.06},
    {"Angle", "Equal", "50 x 50 x 4.5", 3.41},  // estimated from the nominal dimensions
    {"Angle", "Equal", "50 x 50 x 5", 3.77},
    {"Angle", "Equal", "50 x 50 x 6", 4.47},
    {"Angle", "Equal", "50 x 50 x 7", 5.15},
    {"Angle", "Equal", "50 x 50 x 8", 5.82},
    {"Angle", "Equal", "60 x 60 x 4", 3.7},
    {"Angle", "Equal", "60 x 60 x 4.5", 4.13},  // estimated from the nominal dimensions
    {"Angle", "Equal", "60 x 60 x 5", 4.57},
    {"Angle", "Equal", "60 x 60 x 5.5", 5.0},  // estimated from the nominal dimensions
    {"Angle", "Equal", "60 x 60 x 6", 5.42},
    {"Angle", "Equal", "60 x 60 x 8", 7.09},
    {"Angle", "Equal", "60 x 60 x 10", 8.69},
    {"Angle", "Equal", "70 x 70 x 5", 5.37},
    {"Angle", "Equal", "70 x 70 x 5.5", 5.88},  // estimated from the nominal dimensions
    {"Angle", "Equal", "70 x 70 x 6", 6.38},
    {"Angle", "Equal", "70 x 70 x 6.5", 6.88},  // estimated from the nominal dimensions
    {"Angle", "Equal", "70 x 70 x 7", 7.38},
    {"Angle", "Equal", "70 x 70 x 9", 9.32},
    {"Angle", "Equal", "80 x 80 x 5.5", 6.75},  // estimated from the nominal dimensions
    {"Angle", "Equal", "80 x 80 x 6", 7.34},
    {"Angle", "Equal", "80 x 80 x 7", 8.49},
    {"Angle", "Equal", "80 x 80 x 7.5", 9.06},  // estimated from the nominal dimensions
    {"Angle", "Equal", "80 x 80 x 8", 9.63},
    {"Angle", "Equal", "80 x 80 x 10", 11.9},
    {"Angle", "Equal", "90 x 90 x 6", 8.3},
    {"Angle", "Equal", "90 x 90 x 7", 9.61},
    {"Angle", "Equal", "90 x 90 x 8", 10.9},
    {"Angle", "Equal", "90 x 90 x 8.5", 11.55},  // estimated from the nominal dimensions
    {"Angle", "Equal", "90 x 90 x 9", 12.2},
    {"Angle", "Equal", "100 x 100 x 6.5", 9.99},  // estimated from the nominal dimensions
    {"Angle", "Equal", "100 x 100 x 7", 10.7},
    {"Angle", "Equal", "100 x 100 x 8", 12.2},
    {"Angle", "Equal", "100 x 100 x 9", 13.6},
    {"Angle", "Equal", "100 x 100 x 10", 15.0},
    {"Angle", "Equal", "100 x 100 x 12", 17.8},
    {"Angle", "Equal", "120 x 120 x 8", 14.7},
    {"Angle", "Equal", "120 x 120 x 10", 18.2},
    {"Angle", "Equal", "120 x 120 x 11", 19.9},
    {"Angle", "Equal", "120 x 120 x 12", 21.6},
    {"Angle", "Equal", "120 x 120 x 14", 25.0},
    {"Angle", "Equal", "120 x 120 x 15", 26.6},
    {"Angle", "Equal", "150 x 150 x 10", 23.0},
    {"Angle", "Equal", "150 x 150 x 12", 27.3},
    {"Angle", "Equal", "150 x 150 x 12.5", 28.43},  // estimated from the nominal dimensions
    {"Angle", "Equal", "150 x 150 x 14", 31.6},
    {"Angle", "Equal", "150 x 150 x 15", 33.8},
    {"Angle", "Equal", "150 x 150 x 18", 40.1},
    {"Angle", "Equal", "180 x 180 x 18", 48.6},
    {"Angle", "Equal", "200 x 200 x 16", 48.5},
    {"Angle", "Equal", "200 x 200 x 18", 54.3},
    {"Angle", "Equal", "200 x 200 x 20", 59.9},
    {"Angle", "Equal", "200 x 200 x 24", 71.1},
    {"Angle", "Equal", "200 x 200 x 25", 73.9},
    {"Angle", "Equal", "200 x 200 x 26", 76.6},
    {"Angle", "Un-Equal", "30 x 20 x 3", 1.11},
    {"Angle", "Un-Equal", "35 x 20 x 3.5", 1.43},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "40 x 20 x 3", 1.36},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "40 x 20 x 4", 1.77},
    {"Angle", "Un-Equal", "40 x 25 x 4", 1.93},
    {"Angle", "Un-Equal", "45 x 30 x 4", 2.25},
    {"Angle", "Un-Equal", "45 x 30 x 5", 2.76},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "50 x 30 x 4", 2.41},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "50 x 30 x 5", 2.96},
    {"Angle", "Un-Equal", "60 x 40 x 5", 3.76},
    {"Angle", "Un-Equal", "60 x 40 x 6", 4.46},
    {"Angle", "Un-Equal", "60 x 40 x 7", 5.14},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "65 x 50 x 5", 4.35},
    {"Angle", "Un-Equal", "70 x 50 x 6", 5.41},
    {"Angle", "Un-Equal", "70 x 50 x 7", 6.25},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "70 x 50 x 8", 7.07},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "80 x 40 x 6", 5.41},
    {"Angle", "Un-Equal", "80 x 50 x 6", 5.88},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "80 x 50 x 7", 6.8},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "80 x 60 x 7", 7.36},
    {"Angle", "Un-Equal", "80 x 60 x 8", 8.34},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "90 x 70 x 8", 9.63},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "90 x 70 x 10", 11.86},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "100 x 50 x 6", 6.84},
    {"Angle", "Un-Equal", "100 x 50 x 8", 8.97},
    {"Angle", "Un-Equal", "100 x 80 x 9", 12.17},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "100 x 80 x 10", 13.43},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "120 x 80 x 8", 12.2},
    {"Angle", "Un-Equal", "120 x 80 x 10", 15.0},
    {"Angle", "Un-Equal", "120 x 80 x 12", 17.8},
    {"Angle", "Un-Equal", "150 x 90 x 10", 18.2},
    {"Angle", "Un-Equal", "150 x 90 x 11", 19.9},
    {"Angle", "Un-Equal", "150 x 90 x 12", 21.6},
    {"Angle", "Un-Equal", "150 x 90 x 13", 23.29},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "150 x 100 x 14", 26.1},
    {"Angle", "Un-Equal", "160 x 80 x 10", 18.18},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "160 x 80 x 12", 21.6},  // estimated from the nominal dimensions
    {"Angle", "Un-Equal", "200 x 100 x 10", 23.0},
    {"Angle", "Un-Equal", "200 x 100 x 12", 27.3},
    {"Angle", "Un-Equal", "200 x 100 x 14", 31.6},
    {"Tee Bar", "Standard", "20 x 20 x 3", 0.88},
    {"Tee Bar", "Standard", "25 x 25 x 3.5", 1.29},  // estimated from the nominal dimensions
    {"Tee Bar", "Standard", "30 x 30 x 4", 1.77},  // estimated from the nominal dimensions
    {"Tee Bar", "Standard", "30 x 35 x 4", 1.93},  // estimated from the nominal dimensions
    {"Tee Bar", "Standard", "35 x 35 x 4.5", 2.33},  // estimated from the nominal dimensions
    {"Tee Bar", "Standard", "35 x 40 x 4.5", 2.51},  // estimated from the nominal dimensions
    {"Tee Bar", "Standard", "40 x 40 x 5", 2.96},  // estimated from the nominal dimensions
    {"Tee Bar", "Standard", "40 x 45 x 5", 3.16},  // estimated from the nominal dimensions
    {"Tee Bar", "Standard", "45 x 45 x 5.5", 3.67},  // estimated from the nominal dimensions
    {"Tee Bar", "Standard", "50 x 50 x 6", 4.44},  // EN 10055 T50
    {"Tee Bar", "Standard", "60 x 60 x 7", 6.23},  // EN 10055 T60
    {"Tee Bar", "Standard", "70 x 70 x 8", 8.32},  // EN 10055 T70
    {"Tee Bar", "Standard", "80 x 80 x 9", 10.7},  // EN 10055 T80
    {"Tee Bar", "Standard", "100 x 100 x 11", 16.4},  // EN 10055 T100
    {"Tee Bar", "Standard", "120 x 120 x 13", 23.2},
    {"U-Channel", "UAP", "80 x 45 x 5 x 8", 8.38},
    {"U-Channel", "UAP", "100 x 50 x 5.5 x 8.5", 10.5},  // estimated from the nominal dimensions
    {"U-Channel", "UAP", "130 x 55 x 6 x 9.5", 13.7},  // UAP 130
    {"U-Channel", "UAP", "150 x 65 x 7 x 10.25", 17.9},  // UAP 150
    {"U-Channel", "UAP", "175 x 70 x 7.5 x 10.75", 21.2},  // UAP 175
    {"U-Channel", "UAP", "200 x 75 x 8 x 11.5", 25.1},  // estimated from the nominal dimensions
    {"U-Channel", "UAP", "220 x 80 x 8 x 12.5", 28.5},  // UAP 220
    {"U-Channel", "UAP", "250 x 85 x 9 x 13.5", 34.4},  // UAP 250
    {"U-Channel", "UAP", "300 x 100 x 9.5 x 16", 46.0},
    {"U-Channel", "UJS", "40 x 20 x 4 x 4", 2.53},
    {"U-Channel", "UJS", "50 x 25 x 4 x 4", 2.94},  // estimated from the nominal dimensions
    {"U-Channel", "UJS", "60 x 30 x 5 x 5", 4.4},  // estimated from the nominal dimensions
    {"U-Channel", "UJS", "75 x 40 x 5 x 5", 6.92},
    {"U-Channel", "UJS", "100 x 50 x 5 x 5", 9.36},
    {"U-Channel", "UJS", "125 x 65 x 6 x 6", 13.4},
    {"U-Channel", "UJS", "150 x 75 x 6.5 x 6.5", 18.6},
    {"U-Channel", "UJS", "180 x 75 x 7 x 7", 21.4},
    {"U-Channel", "UJS", "200 x 80 x 7.5 x 7.5", 24.6},
    {"U-Channel", "UJS", "200 x 90 x 8 x 8", 30.3},
    {"U-Channel", "UJS", "300 x 90 x 12 x 12", 48.6},
    {"U-Channel", "UPE", "50 x 32 x 4.4 x 4.4", 4.84},
    {"U-Channel", "UPE", "65 x 36 x 4.4 x 4.4", 5.9},
    {"U-Channel", "UPE", "80 x 40 x 4.5 x 4.5", 7.05},
    {"U-Channel", "UPE", "100 x 46 x 4.5 x 4.5", 8.59},
    {"U-Channel", "UPE", "120 x 52 x 4.8 x 4.8", 10.4},  // GOST 8240-97 channel No. 12U
    {"U-Channel", "UPE", "140 x 58 x 4.9 x 4.9", 12.3},  // GOST 8240-97 channel No. 14U
    {"U-Channel", "UPE", "160 x 64 x 5 x 5", 14.2},  // GOST 8240-97 channel No. 16U
    {"U-Channel", "UPE", "180 x 70 x 5.1 x 5.1", 16.3},  // GOST 8240-97 channel No. 18U
    {"U-Channel", "UPE", "200 x 76 x 5.2 x 5.2", 18.4},  // GOST 8240-97 channel No. 20U
    {"U-Channel", "UPE", "240 x 90 x 5.6 x 5.6", 24.0},  // GOST 8240-97 channel No. 24U
    {"U-Channel", "UPE", "270 x 95 x 6 x 6", 27.7},  // GOST 8240-97 channel No. 27U
    {"U-Channel", "UPE", "300 x 100 x 6.5 x 6.5", 31.8},  // GOST 8240-97 channel No. 30U
    {"U-Channel", "UPE", "400 x 115 x 8 x 8", 48.3},
    {"U-Channel", "UPN", "30 x 15 x 4 x 4", 1.74},
    {"U-Channel", "UPN", "120 x 55 x 7 x 7", 13.4},
    {"U-Channel", "UPN", "140 x 60 x 7 x 7", 16.0},
    {"U-Channel", "UPN", "160 x 65 x 7.5 x 7.5", 18.8},
    {"U-Channel", "UPN", "180 x 70 x 8 x 8", 22.0},
    {"U-Channel", "UPN", "200 x 75 x 8.5 x 8.55", 25.3},
    {"U-Channel", "UPN", "220 x 80 x 9 x 9", 29.4},
    {"U-Channel", "UPN", "240 x 85 x 9.5 x 9.5", 33.2},
    {"U-Channel", "UPN", "250 x 80 x 10 x 10", 30.95},  // estimated from the nominal dimensions
    {"U-Channel", "UPN", "250 x 100 x 10 x 10", 34.09},  // estimated from the nominal dimensions
    {"U-Channel", "UPN", "250 x 105 x 15 x 15", 51.39},  // estimated from the nominal dimensions
    {"U-Channel", "UPN", "260 x 90 x 10 x 10", 37.9},
    {"U-Channel", "UPN", "280 x 95 x 10 x 10", 41.8},
    {"U-Channel", "UPN", "300 x 100 x 10 x 10", 46.2},
    {"U-Channel", "UPN", "320 x 100 x 14 x 14", 59.5},
    {"U-Channel", "UPN", "350 x 100 x 14 x 14", 60.6},
    {"U-Channel", "UPN", "380 x 102 x 13.5 x 13.5", 63.1},
    {"U-Channel", "UPN", "400 x 110 x 14 x 14", 71.8},
    {"H-Beam", "HD", "244 x 260 x 6.5 x 9.5", 54.1},
    {"H-Beam", "HD", "250 x 260 x 7.5 x 13", 68.2},
    {"H-Beam", "HD", "260 x 260 x 10 x 18", 93.0},
    {"H-Beam", "HD", "268 x 262 x 13 x 22", 114.0},
    {"H-Beam", "HD", "278 x 265 x 16 x 27", 142.0},
    {"H-Beam", "HD", "290 x 268 x 18 x 33", 172.0},
    {"H-Beam", "HD", "301 x 300 x 8 x 11", 74.2},
    {"H-Beam", "HD", "310 x 300 x 9 x 16", 97.6},
    {"H-Beam", "HD", "320 x 300 x 12 x 21", 127.0},
    {"H-Beam", "HD", "330 x 303 x 15 x 26", 158.0},
    {"H-Beam", "HD", "343 x 306 x 18 x 32", 198.0},
    {"H-Beam", "HD", "359 x 309 x 21 x 40", 245.0},
    {"H-Beam", "HD", "375 x 313 x 27 x 48", 300.0},
    {"H-Beam", "HD", "395 x 319 x 33 x 58", 367.67},  // estimated from the nominal dimensions
    {"H-Beam", "HD", "419 x 326 x 40 x 70", 450.79},  // estimated from the nominal dimensions
    {"H-Beam", "HD", "356 x 369 x 11 x 18", 134.0},
    {"H-Beam", "HD", "360 x 370 x 12 x 20", 147.0},
    {"H-Beam", "HD", "364 x 371 x 13 x 22", 162.0},
    {"H-Beam", "HD", "368 x 373 x 15 x 24", 179.0},
    {"H-Beam", "HD", "372 x 374 x 16 x 26", 196.0},
    {"H-Beam", "HD", "368 x 391 x 15 x 24", 187.0},
    {"H-Beam", "HD", "375 x 394 x 17 x 28", 216.0},
    {"H-Beam", "HD", "380 x 395 x 19 x 30", 237.0},
    {"H-Beam", "HD", "387 x 398 x 21 x 33", 262.0},
    {"H-Beam", "HD", "393 x 399 x 23 x 37", 287.0},
    {"H-Beam", "HD", "399 x 401 x 25 x 40", 314.0},
    {"H-Beam", "HD", "407 x 404 x 27 x 44", 347.0},
    {"H-Beam", "HD", "416 x 406 x 30 x 48", 382.0},
    {"H-Beam", "HD", "425 x 409 x 33 x 53", 421.0},
    {"H-Beam", "HD", "435 x 412 x 36 x 57", 463.0},
    {"H-Beam", "HD", "446 x 416 x 39 x 63", 509.0},
    {"H-Beam", "HD", "455 x 418 x 42 x 68", 551.0},
    {"H-Beam", "HD", "465 x 421 x 45 x 72", 592.0},
    {"H-Beam", "HD", "474 x 424 x 48 x 77", 634.0},
    {"H-Beam", "HD", "483 x 428 x 51 x 82", 677.0},
    {"H-Beam", "HD", "498 x 432 x 56 x 89", 744.0},
    {"H-Beam", "HD", "514 x 437 x 61 x 97", 818.0},
    {"H-Beam", "HD", "531 x 442 x 66 x 106", 900.0},
    {"H-Beam", "HD", "550 x 448 x 72 x 115", 990.0},
    {"H-Beam", "HD", "569 x 454 x 78 x 125", 1087.8},
    {"H-Beam", "HEA", "96 x 100 x 5 x 8", 16.7},
    {"H-Beam", "HEA", "114 x 120 x 5 x 8", 19.9},
    {"H-Beam", "HEA", "133 x 140 x 5.5 x 8.5", 24.7},
    {"H-Beam", "HEA", "152 x 160 x 6 x 9", 30.4},
    {"H-Beam", "HEA", "171 x 180 x 6 x 9.5", 35.5},
    {"H-Beam", "HEA", "190 x 200 x 6.5 x 10", 42.3},
    {"H-Beam", "HEA", "210 x 220 x 7 x 11", 50.5},
    {"H-Beam", "HEA", "230 x 240 x 7.5 x 12", 60.3},
    {"H-Beam", "HEA", "250 x 260 x 7.5 x 12.5", 68.2},
    {"H-Beam", "HEA", "270 x 280 x 8 x 13", 76.4},
    {"H-Beam", "HEA", "290 x 300 x 8.5 x 14", 88.3},
    {"H-Beam", "HEA", "310 x 300 x 9 x 15.5", 97.6},
    {"H-Beam", "HEA", "330 x 300 x 9.5 x 16.5", 105.0},
    {"H-Beam", "HEA", "350 x 300 x 10 x 17.5", 112.0},
    {"H-Beam", "HEA", "390 x 300 x 11 x 19", 125.0},
    {"H-Beam", "HEA", "440 x 300 x 11.5 x 21", 140.0},
    {"H-Beam", "HEA", "490 x 300 x 12 x 23", 155.0},
    {"H-Beam", "HEA", "540 x 300 x 12.5 x 24", 166.0},
    {"H-Beam", "HEA", "590 x 300 x 13 x 25", 178.0},
    {"H-Beam", "HEA", "640 x 300 x 13.5 x 26", 190.0},
    {"H-Beam", "HEA", "690 x 300 x 14.5 x 27", 204.0},
    {"H-Beam", "HEA", "790 x 300 x 15 x 28", 224.0},
    {"H-Beam", "HEA", "890 x 300 x 16 x 30", 252.0},
    {"H-Beam", "HEA", "990 x 300 x 16.5 x 31", 272.0},
    {"H-Beam", "HEAA", "91 x 100 x 4.2 x 5.5", 12.2},
    {"H-Beam", "HEAA", "109 x 120 x 4.2 x 5.5", 14.6},
    {"H-Beam", "HEAA", "128 x 140 x 4.3 x 6", 18.1},
    {"H-Beam", "HEAA", "148 x 160 x 4.5 x 7", 23.8},
    {"H-Beam", "HEAA", "167 x 180 x 5 x 7.5", 28.7},
    {"H-Beam", "HEAA", "186 x 200 x 5.5 x 8", 34.6},
    {"H-Beam", "HEAA", "205 x 220 x 6 x 8.5", 40.4},
    {"H-Beam", "HEAA", "224 x 240 x 6.5 x 9", 47.4},
    {"H-Beam", "HEAA", "244 x 260 x 6.5 x 9.5", 54.1},
    {"H-Beam", "HEAA", "264 x 280 x 7 x 10", 61.2},
    {"H-Beam", "HEAA", "283 x 300 x 7.5 x 10.5", 69.8},
    {"H-Beam", "HEAA", "301 x 300 x 8 x 11", 74.2},
    {"H-Beam", "HEAA", "320 x 300 x 8.5 x 11.5", 78.9},
    {"H-Beam", "HEAA", "339 x 300 x 9 x 12", 83.7},
    {"H-Beam", "HEAA", "378 x 300 x 9.5 x 13", 92.4},
    {"H-Beam", "HEAA", "425 x 300 x 10 x 13.5", 99.7},
    {"H-Beam", "HEAA", "472 x 300 x 10.5 x 14", 107.0},
    {"H-Beam", "HEAA", "522 x 300 x 11.5 x 15", 120.0},
    {"H-Beam", "HEAA", "571 x 300 x 12 x 15.5", 129.0},
    {"H-Beam", "HEAA", "620 x 300 x 12.5 x 16", 138.0},
    {"H-Beam", "HEAA", "670 x 300 x 13 x 17", 150.0},
    {"H-Beam", "HEAA", "770 x 300 x 14 x 18", 172.0},
    {"H-Beam", "HEAA", "870 x 300 x 15 x 20", 198.0},
    {"H-Beam", "HEAA", "970 x 300 x 16 x 21", 222.0},
    {"H-Beam", "HEB", "100 x 100 x 6 x 10", 20.4},
    {"H-Beam", "HEB", "120 x 120 x 6.5 x 11", 26.7},
    {"H-Beam", "HEB", "140 x 140 x 7 x 12", 33.7},
    {"H-Beam", "HEB", "160 x 160 x 8 x 13", 42.6},
    {"H-Beam", "HEB", "180 x 180 x 8.5 x 14", 51.2},
    {"H-Beam", "HEB", "200 x 200 x 9 x 15", 61.3},
    {"H-Beam", "HEB", "220 x 220 x 9.5 x 16", 71.5},
    {"H-Beam", "HEB", "240 x 240 x 10 x 17", 83.2},
    {"H-Beam", "HEB", "260 x 260 x 10 x 17.5", 93.0},
    {"H-Beam", "HEB", "280 x 280 x 10.5 x 18", 103.0},
    {"H-Beam", "HEB", "300 x 300 x 11 x 19", 117.0},
    {"H-Beam", "HEB", "320 x 300 x 11.5 x 20.5", 127.0},
    {"H-Beam", "HEB", "340 x 300 x 12 x 21.5", 134.0},
    {"H-Beam", "HEB", "360 x 300 x 12.5 x 22.5", 142.0},
    {"H-Beam", "HEB", "400 x 300 x 13.5 x 24", 155.0},
    {"H-Beam", "HEB", "450 x 300 x 14 x 26", 171.0},
    {"H-Beam", "HEB", "500 x 300 x 14.5 x 28", 187.0},
    {"H-Beam", "HEB", "550 x 300 x 15 x 29", 199.0},
    {"H-Beam", "HEB", "600 x 300 x 15.5 x 30", 212.0},
    {"H-Beam", "HEB", "650 x 300 x 16 x 31", 225.0},
    {"H-Beam", "HEB", "700 x 300 x 17 x 32", 241.0},
    {"H-Beam", "HEB", "800 x 300 x 17.5 x 33", 262.0},
    {"H-Beam", "HEB", "900 x 300 x 18.5 x 35", 291.0},
    {"H-Beam", "HEB", "1000 x 300 x 19 x 36", 314.0},
    {"H-Beam", "HEM", "120 x 106 x 12 x 20", 41.8},
    {"H-Beam", "HEM", "140 x 126 x 12.5 x 21", 52.1},
    {"H-Beam", "HEM", "160 x 146 x 13 x 22", 63.2},
    {"H-Beam", "HEM", "180 x 166 x 14 x 23", 76.2},
    {"H-Beam", "HEM", "200 x 186 x 14.5 x 24", 88.9},
    {"H-Beam", "HEM", "220 x 206 x 15 x 25", 103.0},
    {"H-Beam", "HEM", "240 x 226 x 15.5 x 26", 117.0},
    {"H-Beam", "HEM", "270 x 248 x 18 x 32", 157.0},
    {"H-Beam", "HEM", "290 x 268 x 18 x 32.5", 172.0},
    {"H-Beam", "HEM", "310 x 288 x 18.5 x 33", 189.0},
    {"H-Beam", "HEM", "340 x 310 x 21 x 39", 238.0},
    {"H-Beam", "HEM", "359 x 309 x 21 x 40", 245.0},
    {"H-Beam", "HEM", "377 x 309 x 21 x 40", 248.0},
    {"H-Beam", "HEM", "395 x 308 x 21 x 40", 250.0},
    {"H-Beam", "HEM", "432 x 307 x 21 x 40", 256.0},
    {"H-Beam", "HEM", "478 x 307 x 21 x 40", 263.0},
    {"H-Beam", "HEM", "524 x 306 x 21 x 40", 270.0},
    {"H-Beam", "HEM", "572 x 306 x 21 x 40", 278.0},
    {"H-Beam", "HEM", "620 x 305 x 21 x 40", 285.0},
    {"H-Beam", "HEM", "668 x 305 x 21 x 40", 293.0},
    {"H-Beam", "HEM", "716 x 304 x 21 x 40", 301.0},
    {"H-Beam", "HEM", "814 x 303 x 21 x 40", 317.0},
    {"H-Beam", "HEM", "910 x 302 x 21 x 40", 333.0},
    {"H-Beam", "HEM", "1008 x 302 x 21 x 40", 349.0},
    {"H-Beam", "HJS", "100 x 100 x 6 x 8", 17.2},
    {"H-Beam", "HJS", "125 x 125 x 6.5 x 9", 23.8},
    {"H-Beam", "HJS", "150 x 150 x 7 x 10", 31.5},
    {"H-Beam", "HJS", "175 x 175 x 7.5 x 11", 40.2},
    {"H-Beam", "HJS", "200 x 200 x 8 x 12", 49.9},
    {"H-Beam", "HJS", "200 x 204 x 12 x 12", 56.2},  // JIS G 3192 H 200x204x12x12
    {"H-Beam", "HJS", "250 x 250 x 9 x 14", 72.4},
    {"H-Beam", "HJS", "250 x 255 x 14 x 14", 82.2},  // JIS G 3192 H 250x255x14x14
    {"H-Beam", "HJS", "294 x 302 x 12 x 12", 84.5},  // JIS G 3192 H 294x302x12x12
    {"H-Beam", "HJS", "300 x 300 x 10 x 15", 94.0},
    {"H-Beam", "HJS", "300 x 305 x 15 x 15", 105.8},  // estimated from the nominal dimensions
    {"H-Beam", "HJS", "344 x 348 x 10 x 16", 115.0},  // JIS G 3192 H 344x348x10x16
    {"H-Beam", "HJS", "350 x 350 x 12 x 19", 137.0},
    {"H-Beam", "HJS", "388 x 402 x 15 x 15", 140.0},
    {"H-Beam", "HJS", "394 x 398 x 11 x 18", 147.0},
    {"H-Beam", "HJS", "400 x 400 x 13 x 21", 172.0},
    {"H-Beam", "HJS", "400 x 408 x 21 x 21", 197.0},
    {"H-Beam", "HJS", "414 x 405 x 18 x 28", 232.0},
    {"H-Beam", "HJS", "428 x 407 x 20 x 35", 283.0},
    {"H-Beam", "HJS", "458 x 417 x 30 x 50", 415.0},
    {"H-Beam", "HJS", "498 x 432 x 45 x 70", 605.0},
    {"H-Beam", "HP", "200 x 205 x 9 x 9", 42.5},
    {"H-Beam", "HP", "204 x 207 x 11.3 x 11.3", 53.5},
    {"H-Beam", "HP", "200.2 x 205.9 x 9.5 x 9.5", 44.9},
    {"H-Beam", "HP", "204 x 207.7 x 11.3 x 11.4", 53.9},
    {"H-Beam", "HP", "210 x 225 x 11 x 11", 57.2},
    {"H-Beam", "HP", "249 x 265 x 12 x 12", 75.0},
    {"H-Beam", "HP", "253 x 267 x 14 x 14", 87.3},
    {"H-Beam", "HP", "299.3 x 306.4 x 11 x 11", 78.9},
    {"H-Beam", "HP", "301.7 x 307.8 x 12.4 x 12.3", 88.5},
    {"H-Beam", "HP", "303.7 x 308.7 x 13.3 x 13.3", 94.9},
    {"H-Beam", "HP", "307.9 x 310.7 x 15.3 x 15.4", 110.0},
    {"H-Beam", "HP", "312.3 x 312.9 x 17.5 x 17.6", 126.0},
    {"H-Beam", "HP", "318.5 x 316 x 20.6 x 20.7", 149.0},
    {"H-Beam", "HP", "326.7 x 319.7 x 24.8 x 24.8", 180.0},
    {"H-Beam", "HP", "328.3 x 320.9 x 25.5 x 25.6", 186.0},
    {"H-Beam", "HP", "337.9 x 325.7 x 30.3 x 30.4", 223.0},
    {"H-Beam", "HP", "299 x 306 x 11 x 11", 79.0},
    {"H-Beam", "HP", "303 x 308 x 13.1 x 13.1", 93.0},
    {"H-Beam", "HP", "308 x 310 x 15.4 x 15.5", 110.0},
    {"H-Beam", "HP", "312 x 312 x 17.4 x 17.4", 125.0},
    {"H-Beam", "HP", "303 x 304 x 12 x 12", 88.5},
    {"H-Beam", "HP", "307 x 306 x 14 x 14", 103.0},
    {"H-Beam", "HP", "311 x 308 x 16 x 16", 117.0},
    {"H-Beam", "HP", "319 x 312 x 20 x 20", 147.0},
    {"H-Beam", "HP", "329 x 317 x 25 x 25", 184.0},
    {"H-Beam", "HP", "340 x 367 x 10 x 10", 84.3},
    {"H-Beam", "HP", "346.4 x 371 x 12.9 x 12.8", 109.0},
    {"H-Beam", "HP", "352 x 373.8 x 15.6 x 15.7", 133.0},
    {"H-Beam", "HP", "356.4 x 376 x 17.8 x 17.9", 152.0},
    {"H-Beam", "HP", "361.4 x 378.5 x 20.3 x 20.4", 174.0},
    {"H-Beam", "HP", "340 x 367 x 10 x 10", 84.3},
    {"H-Beam", "HP", "351 x 373 x 15.6 x 15.6", 132.0},
    {"H-Beam", "HP", "356 x 376 x 17.8 x 17.9", 152.0},
    {"H-Beam", "HP", "361 x 379 x 20.3 x 20.4", 174.0},
    {"H-Beam", "HP", "363 x 379 x 21.1 x 21.1", 180.0},
    {"H-Beam", "HP", "348 x 390 x 14 x 14", 122.0},
    {"H-Beam", "HP", "352 x 392 x 16 x 16", 140.0},
    {"H-Beam", "HP", "356 x 394 x 18 x 18", 158.0},
    {"H-Beam", "HP", "360 x 396 x 20 x 20", 176.0},
    {"H-Beam", "HP", "364 x 398 x 22 x 22", 194.0},
    {"H-Beam", "HP", "368 x 400 x 24 x 24", 213.0},
    {"H-Beam", "HP", "372 x 402 x 26 x 26", 230.9},
    {"H-Beam", "UB", "127 x 76 x 4 x 7.6", 13.0},
    {"H-Beam", "UB", "152.4 x 88.7 x 4.5 x 7.7", 16.0},
    {"H-Beam", "UB", "177.8 x 101.2 x 4.8 x 7.9", 19.0},
    {"H-Beam", "UB", "203.2 x 101.8 x 5.4 x 9.3", 23.1},
    {"H-Beam", "UB", "203.2 x 133.2 x 5.7 x 7.8", 25.1},
    {"H-Beam", "UB", "206.8 x 133.9 x 6.4 x 9.6", 30.0},
    {"H-Beam", "UB", "254 x 101.6 x 5.7 x 6.8", 22.0},
    {"H-Beam", "UB", "257.2 x 101.9 x 6 x 8.4", 25.2},
    {"H-Beam", "UB", "260.4 x 102.2 x 6.3 x 10", 28.3},
    {"H-Beam", "UB", "251.4 x 146.1 x 6 x 8.6", 31.1},
    {"H-Beam", "UB", "256 x 146.4 x 6.3 x 10.9", 37.0},
    {"H-Beam", "UB", "259.6 x 147.3 x 7.2 x 12.7", 43.0},
    {"H-Beam", "UB", "305.1 x 101.6 x 5.8 x 7", 24.8},
    {"H-Beam", "UB", "308.7 x 101.8 x 6 x 8.8", 28.2},
    {"H-Beam", "UB", "312.7 x 102.4 x 6.6 x 10.8", 32.8},
    {"H-Beam", "UB", "304.1 x 123.3 x 7.1 x 10.7", 37.0},
    {"H-Beam", "UB", "307.2 x 124.3 x 8 x 12.1", 41.9},
    {"H-Beam", "UB", "311 x 125.3 x 9 x 14", 48.1},
    {"H-Beam", "UB", "303.4 x 165 x 6 x 10.2", 40.3},
    {"H-Beam", "UB", "306.6 x 165.7 x 6.7 x 11.8", 46.1},
    {"H-Beam", "UB", "310.4 x 166.9 x 7.9 x 13.7", 54.0},
    {"H-Beam", "UB", "349 x 125.4 x 6 x 8.5", 33.1},
    {"H-Beam", "UB", "353.4 x 126 x 6.6 x 10.7", 39.1},
    {"H-Beam", "UB", "351.4 x 171.1 x 7 x 9.7", 45.0},
    {"H-Beam", "UB", "355 x 171.5 x 7.4 x 11.5", 51.0},
    {"H-Beam", "UB", "358 x 172.2 x 8.1 x 13", 57.0},
    {"H-Beam", "UB", "363.4 x 173.2 x 9.1 x 15.7", 67.1},
    {"H-Beam", "UB", "398 x 141.8 x 6.4 x 8.6", 39.0},
    {"H-Beam", "UB", "403.2 x 142.2 x 6.8 x 11.2", 46.0},
    {"H-Beam", "UB", "402.6 x 177.7 x 7.7 x 10.9", 54.1},
    {"H-Beam", "UB", "406.4 x 177.9 x 7.9 x 12.8", 60.1},
    {"H-Beam", "UB", "409.4 x 178.8 x 8.8 x 14.3", 67.1},
    {"H-Beam", "UB", "412.8 x 179.5 x 9.5 x 16", 74.2},
    {"H-Beam", "UB", "449.8 x 152.4 x 7.6 x 10.9", 52.3},
    {"H-Beam", "UB", "454.6 x 152.9 x 8.1 x 13.3", 59.8},
    {"H-Beam", "UB", "458 x 153.8 x 9 x 15", 67.2},
    {"H-Beam", "UB", "462 x 154.4 x 9.6 x 17", 74.2},
    {"H-Beam", "UB", "465.8 x 155.3 x 10.5 x 18.9", 82.1},
    {"H-Beam", "UB", "453.4 x 189.9 x 8.5 x 12.7", 67.1},
    {"H-Beam", "UB", "457 x 190.4 x 9 x 14.5", 74.3},
    {"H-Beam", "UB", "460 x 191.3 x 9.9 x 16", 82.0},
    {"H-Beam", "UB", "463.4 x 191.9 x 10.5 x 17.7", 89.3},
    {"H-Beam", "UB", "467.2 x 192.8 x 11.4 x 19.6", 98.3},
    {"H-Beam", "UB", "528.3 x 208.8 x 9.6 x 13.2", 82.2},
    {"H-Beam", "UB", "533.4 x 209.3 x 10.1 x 15.6", 92.1},
    {"H-Beam", "UB", "536.7 x 210 x 10.8 x 17.4", 101.0},
    {"H-Beam", "UB", "539.5 x 210.8 x 11.6 x 18.8", 109.0},
    {"H-Beam", "UB", "544.5 x 211.9 x 12.7 x 21.3", 122.0},
    {"H-Beam", "UB", "602.6 x 227.6 x 10.5 x 14.8", 101.2},
    {"H-Beam", "UB", "607.6 x 228.2 x 11.1 x 17.3", 113.0},
    {"H-Beam", "UB", "612.2 x 229 x 11.9 x 19.6", 125.1},
    {"H-Beam", "UB", "617.2 x 230.2 x 13.1 x 22.1", 139.9},
    {"H-Beam", "UB", "612.4 x 304.8 x 11.8 x 19.7", 149.2},
    {"H-Beam", "UB", "620.2 x 307.1 x 14.1 x 23.6", 179.0},
    {"H-Beam", "UB", "635.8 x 311.4 x 18.4 x 31.4", 238.1},
    {"H-Beam", "UB", "677.9 x 253 x 11.7 x 16.2", 125.2},
    {"H-Beam", "UB", "683.5 x 253.7 x 12.4 x 19", 140.1},
    {"H-Beam", "UB", "687.5 x 254.5 x 13.2 x 21", 152.4},
    {"H-Beam", "UB", "692.9 x 255.8 x 14.5 x 23.7", 170.2},
    {"H-Beam", "UB", "754 x 265.2 x 12.8 x 17.5", 146.9},
    {"H-Beam", "UB", "762.2 x 266.7 x 14.3 x 21.6", 173.0},
    {"H-Beam", "UB", "769.8 x 268 x 15.6 x 25.4", 196.8},
    {"H-Beam", "UB", "834.9 x 291.7 x 14 x 18.8", 175.9},
    {"H-Beam", "UB", "840.7 x 292.4 x 14.7 x 21.7", 193.8},
    {"H-Beam", "UB", "850.9 x 293.8 x 16.1 x 26.8", 226.5},
    {"H-Beam", "UB", "903 x 303.3 x 15.1 x 20.2", 200.9},
    {"H-Beam", "UB", "910.4 x 304.1 x 15.9 x 23.9", 224.2},
    {"H-Beam", "UB", "918.4 x 305.5 x 17.3 x 27.9", 253.4},
    {"H-Beam", "UB", "926.6 x 307.7 x 19.5 x 32", 289.1},
    {"H-Beam", "UB", "911.8 x 418.5 x 19.4 x 32", 343.3},
    {"H-Beam", "UB", "921 x 420.5 x 21.4 x 36.6", 388.0},
    {"H-Beam", "UC", "152.4 x 152.2 x 5.8 x 6.8", 23.0},
    {"H-Beam", "UC", "157.6 x 152.9 x 6.5 x 9.4", 30.0},
    {"H-Beam", "UC", "161.8 x 154.4 x 8 x 11.5", 37.0},
    {"H-Beam", "UC", "203.2 x 203.6 x 7.2 x 11", 46.1},
    {"H-Beam", "UC", "206.2 x 204.3 x 7.9 x 12.5", 52.0},
    {"H-Beam", "UC", "209.6 x 205.8 x 9.4 x 14.2", 60.0},
    {"H-Beam", "UC", "215.8 x 206.4 x 10 x 17.3", 71.0},
    {"H-Beam", "UC", "222.2 x 209.1 x 12.7 x 20.5", 86.1},
    {"H-Beam", "UC", "254.1 x 254.6 x 8.6 x 14.2", 73.1},
    {"H-Beam", "UC", "260.3 x 256.3 x 10.3 x 17.3", 88.9},
    {"H-Beam", "UC", "266.7 x 258.8 x 12.8 x 20.5", 107.1},
    {"H-Beam", "UC", "276.3 x 261.3 x 15.3 x 25.3", 132.0},
    {"H-Beam", "UC", "289.1 x 265.2 x 19.2 x 31.7", 167.1},
    {"H-Beam", "UC", "307.9 x 305.3 x 9.9 x 15.4", 96.9},
    {"H-Beam", "UC", "314.5 x 307.4 x 12 x 18.7", 117.9},
    {"H-Beam", "UC", "320.5 x 309.2 x 13.8 x 21.7", 136.9},
    {"H-Beam", "UC", "327.1 x 311.2 x 15.8 x 25", 158.1},
    {"H-Beam", "UC", "339.9 x 314.5 x 19.1 x 31.4", 198.1},
    {"H-Beam", "UC", "352.5 x 318.5 x 23 x 37.7", 240.0},
    {"H-Beam", "UC", "365.3 x 322.2 x 26.8 x 44.1", 282.9},
    {"H-Beam", "UC", "355.6 x 368.6 x 10.4 x 17.5", 129.0},
    {"H-Beam", "UC", "362 x 370.5 x 12.3 x 20.7", 152.9},
    {"H-Beam", "UC", "368.2 x 372.6 x 14.4 x 23.8", 177.0},
    {"H-Beam", "UC", "374.6 x 374.7 x 16.5 x 27", 201.9},
    {"H-Beam", "UC", "381 x 394.8 x 18.4 x 30.2", 235.1},
    {"H-Beam", "UC", "393.6 x 399 x 22.6 x 36.5", 287.1},
    {"H-Beam", "UC", "406.4 x 403 x 26.6 x 42.9", 339.9},
    {"H-Beam", "UC", "419 x 407 x 30.6 x 49.2", 393.0},
    {"H-Beam", "UC", "436.6 x 412.2 x 35.8 x 58", 467.0},
    {"H-Beam", "UC", "455.6 x 418.5 x 42.1 x 67.5", 551.0},
    {"H-Beam", "UC", "474.6 x 424 x 46.6 x 77", 633.9},
    {"H-Beam", "All types", "1118 x 405 x 26 x 45", 499.0},
    {"H-Beam", "All types", "1108 x 402 x 22 x 40", 433.0},
    {"H-Beam", "All types", "1100 x 400 x 20 x 36", 390.0},
    {"H-Beam", "All types", "1090 x 400 x 18 x 31", 343.0},
    {"H-Beam", "All types", "1092 x 424 x 45.5 x 82", 883.0},
    {"H-Beam", "All types", "1068 x 417 x 39 x 70", 748.0},
    {"H-Beam", "All types", "1048 x 412 x 34 x 60", 642.0},
    {"H-Beam", "All types", "1040 x 409 x 31 x 55.9", 591.0},
    {"H-Beam", "All types", "1030 x 407 x 28.4 x 51.1", 539.0},
    {"H-Beam", "All types", "1020 x 404 x 25.4 x 46", 483.0},
    {"H-Beam", "All types", "1010 x 402 x 23.6 x 41.9", 443.0},
    {"H-Beam", "All types", "1008 x 402 x 21.1 x 40", 412.0},
    {"H-Beam", "All types", "1000 x 400 x 19 x 36.1", 371.0},
    {"H-Beam", "All types", "990 x 400 x 16.5 x 31", 321.0},
    {"H-Beam", "All types", "982 x 400 x 16.5 x 27", 296.0},
    {"H-Beam", "All types", "1056 x 314 x 36 x 64", 584.0},
    {"H-Beam", "All types", "1036 x 309 x 31 x 54", 494.0},
    {"H-Beam", "All types", "1020 x 304 x 26 x 46", 415.0},
    {"H-Beam", "All types", "1016 x 303 x 24.5 x 44", 393.0},
    {"H-Beam", "All types", "1008 x 302 x 21 x 40", 349.0},
    {"H-Beam", "All types", "1000 x 300 x 19 x 36", 314.0},
    {"H-Beam", "All types", "990 x 300 x 16.5 x 31", 272.0},
    {"H-Beam", "All types", "980 x 300 x 16.5 x 26", 249.0},
    {"H-Beam", "All types", "970 x 300 x 16 x 21.1", 222.0},
    {"H-Beam", "All types", "1066 x 457 x 60.5 x 109", 1189.0},
    {"H-Beam", "All types", "1028 x 446 x 50 x 89.9", 967.3},
    {"H-Beam", "All types", "996 x 437 x 40.9 x 73.9", 784.3},
    {"H-Beam", "All types", "972 x 431 x 34.5 x 62", 653.3},
    {"H-Beam", "All types", "960 x 427 x 31 x 55.9", 584.8},
    {"H-Beam", "All types", "950 x 425 x 28.4 x 51.1", 534.3},
    {"H-Beam", "All types", "942 x 422 x 25.9 x 47", 488.1},
    {"H-Beam", "All types", "933 x 423 x 24 x 42.7", 446.4},
    {"H-Beam", "All types", "928 x 422 x 22.5 x 39.9", 416.7},
    {"H-Beam", "All types", "921 x 420 x 21.3 x 36.6", 386.9},
    {"H-Beam", "All types", "916 x 419 x 20.3 x 34.3", 364.6},
    {"H-Beam", "All types", "912 x 418 x 19.3 x 32", 342.3},
    {"H-Beam", "All types", "932 x 309 x 21.1 x 34.5", 313.0},
    {"H-Beam", "All types", "927 x 308 x 19.4 x 32", 289.0},
    {"H-Beam", "All types", "923 x 307 x 18.4 x 30", 271.0},
    {"H-Beam", "All types", "919 x 306 x 17.3 x 27.9", 253.0},
    {"H-Beam", "All types", "915 x 305 x 16.5 x 25.9", 238.0},
    {"H-Beam", "All types", "911 x 304 x 15.9 x 23.9", 223.0},
    {"H-Beam", "All types", "903 x 304 x 15.2 x 20.1", 201.0},
    {"H-Beam", "All types", "903 x 409 x 29.5 x 53.1", 527.0},
    {"H-Beam", "All types", "893 x 406 x 26.4 x 48", 473.0},
    {"H-Beam", "All types", "885 x 404 x 24.4 x 43.9", 433.0},
    {"H-Beam", "All types", "887 x 401 x 22.1 x 39.9", 392.0},
    {"H-Beam", "All types", "868 x 403 x 21.1 x 35.6", 359.0},
    {"H-Beam", "All types", "862 x 401 x 19.7 x 32.4", 329.0},
    {"H-Beam", "All types", "855 x 400 x 18.2 x 29.2", 299.0},
    {"H-Beam", "All types", "859 x 292 x 17 x 31", 251.0},
    {"H-Beam", "All types", "851 x 294 x 16.1 x 26.8", 226.0},
    {"H-Beam", "All types", "846 x 293 x 15.4 x 24.4", 210.0},
    {"H-Beam", "All types", "840 x 292 x 14.7 x 21.7", 193.0},
    {"H-Beam", "All types", "835 x 292 x 14 x 18.8", 176.0},
    {"H-Beam", "All types", "843 x 396 x 34.5 x 62", 582.0},
    {"H-Beam", "All types", "833 x 393 x 31.5 x 56.9", 531.0},
    {"H-Beam", "All types", "823 x 390 x 29 x 52.1", 484.0},
    {"H-Beam", "All types", "813 x 387 x 25.9 x 47", 434.0},
    {"H-Beam", "All types", "803 x 385 x 23.6 x 41.9", 389.0},
    {"H-Beam", "All types", "795 x 382 x 21.1 x 38.1", 350.0},
    {"H-Beam", "All types", "786 x 384 x 19.7 x 33.4", 314.0},
    {"H-Beam", "All types", "779 x 382 x 18 x 30.1", 284.0},
    {"H-Beam", "All types", "773 x 381 x 16.6 x 27.1", 257.0},
    {"H-Beam", "All types", "779 x 266 x 16.5 x 30", 220.0},
    {"H-Beam", "All types", "770 x 268 x 15.6 x 25.4", 196.0},
    {"H-Beam", "All types", "766 x 267 x 14.9 x 23.6", 185.0},
    {"H-Beam", "All types", "762 x 267 x 14.4 x 21.6", 173.0},
    {"H-Beam", "All types", "758 x 266 x 13.8 x 19.3", 161.0},
    {"H-Beam", "All types", "753 x 265 x 13.2 x 17", 147.0},
    {"H-Beam", "All types", "772 x 372 x 35.1 x 63", 548.0},
    {"H-Beam", "All types", "762 x 369 x 32 x 57.9", 500.0},
    {"H-Beam", "All types", "752 x 367 x 29.5 x 53.1", 457.0},
    {"H-Beam", "All types", "736 x 362 x 24.9 x 45", 384.0},
    {"H-Beam", "All types", "722 x 359 x 21.1 x 38.1", 323.0},
    {"H-Beam", "All types", "714 x 356 x 19 x 34", 289.0},
    {"H-Beam", "All types", "706 x 358 x 18.4 x 30.2", 265.0},
    {"H-Beam", "All types", "701 x 356 x 16.8 x 27.4", 240.0},
    {"H-Beam", "All types", "695 x 355 x 15.4 x 24.8", 217.0},
    {"H-Beam", "All types", "702 x 254 x 15.5 x 28", 192.0},
    {"H-Beam", "All types", "693 x 256 x 14.5 x 23.6", 170.0},
    {"H-Beam", "All types", "688 x 254 x 13.1 x 21.1", 152.0},
    {"H-Beam", "All types", "684 x 254 x 12.4 x 18.9", 140.0},
    {"H-Beam", "All types", "678 x 253 x 11.7 x 16.3", 125.0},
    {"H-Beam", "All types", "711 x 347 x 38.6 x 69.1", 551.0},
    {"H-Beam", "All types", "699 x 343 x 35.1 x 63", 498.0},
    {"H-Beam", "All types", "689 x 340 x 32 x 57.9", 455.0},
    {"H-Beam", "All types", "679 x 338 x 29.5 x 53.1", 415.0},
    {"H-Beam", "All types", "661 x 333 x 24.4 x 439", 340.0},
    {"H-Beam", "All types", "647 x 329 x 20.6 x 37.1", 285.0},
    {"H-Beam", "All types", "641 x 327 x 19 x 34", 262.0},
    {"H-Beam", "All types", "635 x 329 x 17.1 x 31", 241.0},
    {"H-Beam", "All types", "628 x 328 x 16.5 x 27.7", 217.0},
    {"H-Beam", "All types", "622 x 327 x 15.4 x 24.4", 195.0},
    {"H-Beam", "All types", "616 x 325 x 14 x 21.6", 174.0},
    {"H-Beam", "All types", "611 x 324 x 12.7 x 19", 155.0},
    {"H-Beam", "All types", "617 x 230 x 13.8 x 22.2", 140.0},
    {"H-Beam", "All types", "612 x 229 x 11.94 x 19.6", 125.0},
    {"H-Beam", "All types", "608 x 228 x 11.18 x 17.3", 113.0},
    {"H-Beam", "All types", "603 x 228 x 10.54 x 14.9", 101.0},
    {"H-Beam", "All types", "549 x 214 x 14.73 x 23.6", 138.0},
    {"H-Beam", "All types", "544 x 212 x 13.08 x 21.2", 123.0},
    {"H-Beam", "All types", "539 x 211 x 11.56 x 18.8", 109.0},
    {"H-Beam", "All types", "537 x 210 x 10.92 x 17.4", 101.0},
    {"H-Beam", "All types", "533 x 209 x 10.16 x 15.6", 92.0},
    {"H-Beam", "All types", "528 x 209 x 9.6 x 13.2", 82.2},
    {"H-Beam", "All types", "482 x 286 x 16.64 x 26.9", 177.0},
    {"H-Beam", "All types", "476 x 284 x 14.99 x 23.9", 158.0},
    {"H-Beam", "All types", "472 x 283 x 13.59 x 22.1", 144.0},
    {"H-Beam", "All types", "467 x 282 x 12.19 x 19.6", 128.0},
    {"H-Beam", "All types", "463 x 280 x 10.8 x 17.3", 113.0},
    {"H-Beam", "All types", "469 x 194 x 12.57 x 20.6", 106.0},
    {"H-Beam", "All types", "466 x 193 x 11.43 x 19.1", 97.0},
    {"H-Beam", "All types", "463 x 192 x 10.54 x 17.7", 89.0},
    {"H-Beam", "All types", "460 x 191 x 9.91 x 16", 82.0},
    {"H-Beam", "All types", "457 x 190 x 9.02 x 14.5", 74.0},
    {"H-Beam", "All types", "459 x 154 x 9.14 x 15.4", 68.0},
    {"H-Beam", "All types", "455 x 153 x 8 x 13.3", 60.0},
    {"H-Beam", "All types", "450 x 152 x 7.62 x 10.8", 52.0},
    {"H-Beam", "All types", "417 x 181 x 10.92 x 18.2", 85.0},
    {"H-Beam", "All types", "413 x 180 x 9.65 x 16", 75.0},
    {"H-Beam", "All types", "410 x 179 x 8.76 x 14.4", 67.0},
    {"H-Beam", "All types", "407 x 178 x 7.75 x 12.8", 60.0},
    {"H-Beam", "All types", "403 x 177 x 7.49 x 10.9", 53.0},
    {"H-Beam", "All types", "403 x 140 x 6.99 x 11.2", 46.1},
    {"H-Beam", "All types", "399 x 140 x 6.35 x 8.8", 38.8},
    {"H-Beam", "All types", "569 x 454 x 78 x 125", 1088.0},
    {"H-Beam", "All types", "550 x 448 x 71.88 x 114.8", 990.0},
    {"H-Beam", "All types", "531 x 442 x 65.91 x 105.7", 900.0},
    {"H-Beam", "All types", "514 x 437 x 60.45 x 97", 818.0},
    {"H-Beam", "All types", "498 x 432 x 55.63 x 88.9", 744.0},
    {"H-Beam", "All types", "483 x 428 x 51.18 x 81.5", 677.0},
    {"H-Beam", "All types", "474 x 424 x 47.63 x 77.2", 634.0},
    {"H-Beam", "All types", "465 x 421 x 44.96 x 72.4", 592.0},
    {"H-Beam", "All types", "455 x 419 x 42.04 x 67.6", 551.0},
    {"H-Beam", "All types", "456 x 416 x 39.12 x 62.7", 509.0},
    {"H-Beam", "All types", "435 x 412 x 35.81 x 57.4", 463.0},
    {"H-Beam", "All types", "425 x 409 x 32.77 x 52.6", 421.0},
    {"H-Beam", "All types", "416 x 406 x 29.85 x 48", 382.0},
    {"H-Beam", "All types", "407 x 402 x 27.18 x 43.7", 347.0},
    {"H-Beam", "All types", "399 x 401 x 24.89 x 39.6", 314.0},
    {"H-Beam", "All types", "393 x 399 x 22.61 x 36.6", 287.0},
    {"H-Beam", "All types", "387 x 398 x 21.08 x 33.3", 262.0},
    {"H-Beam", "All types", "380 x 395 x 18.92 x 30.2", 237.0},
    {"H-Beam", "All types", "375 x 394 x 17.27 x 27.7", 216.0},
    {"H-Beam", "All types", "372 x 374 x 16.4 x 26.2", 196.0},
    {"H-Beam", "All types", "368 x 373 x 15 x 23.9", 179.0},
    {"H-Beam", "All types", "364 x 371 x 13.3 x 21.8", 162.0},
    {"H-Beam", "All types", "360 x 370 x 12.3 x 19.8", 147.0},
    {"H-Beam", "All types", "356 x 369 x 11.2 x 18", 134.0},
    {"H-Beam", "All types", "358 x 172 x 7.87 x 13.1", 57.8},
    {"H-Beam", "All types", "355 x 171 x 7.24 x 11.6", 51.0},
    {"H-Beam", "All types", "352 x 171 x 6.86 x 9.8", 44.6},
    {"H-Beam", "All types", "353 x 128 x 6.48 x 10.7", 39.0},
    {"H-Beam", "All types", "349 x 127 x 5.84 x 8.5", 32.9},
    {"H-Beam", "All types", "382 x 328 x 32.6 x 52.6", 342.0},
    {"H-Beam", "All types", "374 x 325 x 30 x 48.3", 313.0},
    {"H-Beam", "All types", "365 x 322 x 26.9 x 44.1", 283.0},
    {"H-Beam", "All types", "356 x 319 x 24.4 x 39.6", 253.0},
    {"H-Beam", "All types", "348 x 317 x 22.1 x 35.6", 226.0},
    {"H-Beam", "All types", "341 x 315 x 20.1 x 31.7", 202.0},
    {"H-Beam", "All types", "333 x 313 x 18 x 28.1", 179.0},
    {"H-Beam", "All types", "327 x 310 x 15.5 x 25.1", 158.0},
    {"H-Beam", "All types", "323 x 309 x 14 x 22.9", 143.0},
    {"H-Beam", "All types", "318 x 308 x 13.1 x 20.6", 129.0},
    {"H-Beam", "All types", "318 x 167 x 7.62 x 13.2", 52.0},
    {"H-Beam", "All types", "314 x 307 x 11.9 x 18.7", 117.0},
    {"H-Beam", "All types", "313 x 166 x 6.6 x 11.2", 44.5},
    {"H-Beam", "All types", "313 x 102 x 6.6 x 10.8", 32.7},
    {"H-Beam", "All types", "311 x 306 x 10.9 x 17", 107.0},
    {"H-Beam", "All types", "310 x 165 x 5.84 x 9.7", 38.7},
    {"H-Beam", "All types", "309 x 102 x 5.97 x 8.9", 28.3},  // W310x28.3 section: the 98 once listed here is a typo
    {"H-Beam", "All types", "308 x 305 x 9.9 x 15.4", 97.0},
    {"H-Beam", "All types", "305 x 101 x 5.59 x 6.7", 23.8},
    {"H-Beam", "All types", "303 x 101 x 5.08 x 5.7", 21.0},
    {"H-Beam", "All types", "289 x 265 x 19.18 x 31.8", 167.0},
    {"H-Beam", "All types", "282 x 263 x 17.27 x 28.4", 149.0},
    {"H-Beam", "All types", "275 x 261 x 15.37 x 25.1", 131.0},
    {"H-Beam", "All types", "269 x 259 x 13.46 x 32.1", 115.0},
    {"H-Beam", "All types", "264 x 257 x 11.94 x 19.6", 101.0},
    {"H-Beam", "All types", "260 x 256 x 10.67 x 17.3", 89.0},
    {"H-Beam", "All types", "256 x 255 x 9.4 x 15.6", 80.0},
    {"H-Beam", "All types", "253 x 254 x 8.64 x 14.2", 73.0},
    {"H-Beam", "All types", "266 x 148 x 7.62 x 13", 44.8},
    {"H-Beam", "All types", "262 x 147 x 6.6 x 11.2", 38.5},
    {"H-Beam", "All types", "258 x 146 x 6.1 x 9.1", 32.7},
    {"H-Beam", "All types", "260 x 102 x 6.35 x 10", 28.4},
    {"H-Beam", "All types", "257 x 102 x 6.1 x 8.4", 25.3},
    {"H-Beam", "All types", "254 x 102 x 5.84 x 6.9", 22.3},
    {"H-Beam", "All types", "251 x 101 x 4.83 x 5.3", 17.9},
    {"H-Beam", "All types", "229 x 210 x 14.48 x 23.7", 100.0},
    {"H-Beam", "All types", "222 x 209 x 12.95 x 20.6", 86.0},
    {"H-Beam", "All types", "216 x 206 x 10.16 x 17.4", 71.0},
    {"H-Beam", "All types", "210 x 205 x 9.14 x 14.2", 59.0},
    {"H-Beam", "All types", "206 x 204 x 7.87 x 12.6", 52.0},
    {"H-Beam", "All types", "203 x 203 x 7.24 x 11", 46.1},
    {"H-Beam", "All types", "205 x 166 x 7.24 x 11.8", 41.7},
    {"H-Beam", "All types", "201 x 165 x 6.22 x 10.2", 35.9},
    {"H-Beam", "All types", "210 x 134 x 6.35 x 10.2", 31.3},
    {"H-Beam", "All types", "207 x 133 x 5.84 x 8.4", 26.6},
    {"H-Beam", "All types", "206 x 102 x 6.22 x 8", 22.5},
    {"H-Beam", "All types", "203 x 102 x 5.84 x 6.5", 19.3},
    {"H-Beam", "All types", "200 x 100 x 4.32 x 5.2", 15.0},
    {"H-Beam", "All types", "162 x 154 x 8.13 x 11.6", 37.1},
    {"H-Beam", "All types", "157 x 153 x 6.6 x 9.3", 29.8},
    {"H-Beam", "All types", "152 x 152 x 5.84 x 6.6", 22.5},
    {"H-Beam", "All types", "160 x 102 x 6.6 x 10.3", 24.0},
    {"H-Beam", "All types", "153 x 102 x 5.84 x 5.3", 18.0},
    {"H-Beam", "All types", "150 x 100 x 4.32 x 5.5", 13.5},
    {"H-Beam", "All types", "131 x 128 x 6.86 x 10.9", 28.1},
    {"H-Beam", "All types", "127 x 127 x 6.1 x 9.1", 23.8},
    {"H-Beam", "All types", "106 x 103 x 7.11 x 8.8", 19.0},
    {"I-Beam", "IJS", "100 x 50 x 5 x 7", 9.3},
    {"I-Beam", "IJS", "120 x 64 x 4.4 x 6.3", 10.4},
    {"I-Beam", "IJS", "125 x 60 x 6 x 8", 13.1},  // estimated from the nominal dimensions
    {"I-Beam", "IJS", "140 x 73 x 4.7 x 6.9", 12.9},
    {"I-Beam", "IJS", "148 x 100 x 6 x 9", 21.1},
    {"I-Beam", "IJS", "150 x 75 x 5 x 7", 14.0},
    {"I-Beam", "IJS", "175 x 90 x 5 x 8", 18.1},  // JIS G 3192 H 175x90x5x8
    {"I-Beam", "IJS", "194 x 150 x 6 x 9", 30.6},
    {"I-Beam", "IJS", "198 x 99 x 4.5 x 7", 18.2},
    {"I-Beam", "IJS", "200 x 100 x 5.5 x 8", 21.3},
    {"I-Beam", "IJS", "244 x 175 x 7 x 11", 44.1},  // JIS G 3192 H 244x175x7x11
    {"I-Beam", "IJS", "248 x 124 x 5 x 8", 25.7},
    {"I-Beam", "IJS", "250 x 125 x 6 x 9", 29.6},
    {"I-Beam", "IJS", "294 x 200 x 8 x 12", 56.8},  // JIS G 3192 H 294x200x8x12
    {"I-Beam", "IJS", "298 x 149 x 5.5 x 8", 32.0},
    {"I-Beam", "IJS", "300 x 150 x 6.5 x 9", 36.7},
    {"I-Beam", "IJS", "340 x 250 x 9 x 14", 79.7},  // JIS G 3192 H 340x250x9x14
    {"I-Beam", "IJS", "346 x 174 x 6 x 9", 41.4},
    {"I-Beam", "IJS", "350 x 175 x 7 x 11", 49.6},
    {"I-Beam", "IJS", "390 x 300 x 10 x 16", 107.0},
    {"I-Beam", "IJS", "396 x 199 x 7 x 11", 56.6},
    {"I-Beam", "IJS", "400 x 200 x 8 x 13", 66.0},
    {"I-Beam", "IJS", "440 x 300 x 11 x 18", 124.0},
    {"I-Beam", "IJS", "446 x 199 x 8 x 12", 66.2},
    {"I-Beam", "IJS", "450 x 200 x 9 x 14", 76.0},
    {"I-Beam", "IJS", "482 x 300 x 11 x 15", 114.0},
    {"I-Beam", "IJS", "488 x 300 x 11 x 18", 128.0},
    {"I-Beam", "IJS", "496 x 199 x 9 x 14", 79.5},
    {"I-Beam", "IJS", "500 x 200 x 10 x 16", 89.6},
    {"I-Beam", "IJS", "506 x 201 x 11 x 19", 103.0},
    {"I-Beam", "IJS", "582 x 300 x 12 x 17", 137.0},
    {"I-Beam", "IJS", "596 x 199 x 10 x 15", 94.6},
    {"I-Beam", "IJS", "600 x 200 x 11 x 17", 106.0},
    {"I-Beam", "IJS", "700 x 300 x 13 x 24", 185.0},
    {"I-Beam", "IJS", "800 x 300 x 14 x 26", 210.0},
    {"I-Beam", "IJS", "900 x 300 x 16 x 28", 243.0},
    {"I-Beam", "IPE", "80 x 46 x 3.8 x 5.2", 6.0},
    {"I-Beam", "IPE", "100 x 55 x 4.1 x 5.7", 8.1},
    {"I-Beam", "IPE", "120 x 64 x 4.4 x 6.3", 10.4},
    {"I-Beam", "IPE", "140 x 73 x 4.7 x 6.9", 12.9},
    {"I-Beam", "IPE", "160 x 82 x 5 x 7.4", 15.8},
    {"I-Beam", "IPE", "180 x 91 x 5.3 x 8", 18.8},
    {"I-Beam", "IPE", "200 x 100 x 5.6 x 8.5", 22.4},
    {"I-Beam", "IPE", "220 x 110 x 5.9 x 9.2", 26.2},
    {"I-Beam", "IPE", "240 x 120 x 6.2 x 9.8", 30.7},
    {"I-Beam", "IPE", "270 x 135 x 6.6 x 10.2", 36.1},
    {"I-Beam", "IPE", "300 x 150 x 7.1 x 10.7", 42.2},
    {"I-Beam", "IPE", "330 x 160 x 7.5 x 11.5", 49.1},
    {"I-Beam", "IPE", "360 x 170 x 8 x 12.7", 57.1},
    {"I-Beam", "IPE", "400 x 180 x 8.5 x 13.5", 66.3},
    {"I-Beam", "IPE", "450 x 190 x 9.4 x 14.5", 77.6},
    {"I-Beam", "IPE", "500 x 200 x 10.2 x 16", 90.7},
    {"I-Beam", "IPE", "550 x 210 x 11.1 x 17.2", 106.0},
    {"I-Beam", "IPE", "600 x 220 x 12 x 19", 122.0},
    {"I-Beam", "IPEA", "117.6 x 64 x 3.8 x 5.1", 8.66},
    {"I-Beam", "IPEA", "137.4 x 73 x 3.8 x 5.6", 10.5},
    {"I-Beam", "IPEA", "157 x 82 x 4 x 5.9", 12.7},
    {"I-Beam", "IPEA", "177 x 91 x 4.3 x 6.5", 15.4},
    {"I-Beam", "IPEA", "197 x 100 x 4.5 x 7", 18.4},
    {"I-Beam", "IPEA", "217 x 110 x 5 x 7.7", 22.2},
    {"I-Beam", "IPEA", "237 x 120 x 5.2 x 8.3", 26.2},
    {"I-Beam", "IPEA", "267 x 135 x 5.5 x 8.7", 30.7},
    {"I-Beam", "IPEA", "297 x 150 x 6.1 x 9.2", 36.5},
    {"I-Beam", "IPEA", "327 x 160 x 6.5 x 10", 43.0},
    {"I-Beam", "IPEA", "357.6 x 170 x 6.6 x 11.5", 50.2},
    {"I-Beam", "IPEA", "397 x 180 x 7 x 12", 57.4},
    {"I-Beam", "IPEA", "447 x 190 x 7.6 x 13.1", 67.2},
    {"I-Beam", "IPEA", "497 x 200 x 8.4 x 14.5", 79.4},
    {"I-Beam", "IPEA", "547 x 210 x 9 x 15.7", 92.1},
    {"I-Beam", "IPEA", "597 x 220 x 9.8 x 17.5", 108.0},
    {"I-Beam", "IPEAA", "78 x 46 x 3.2 x 4.2", 4.95},
    {"I-Beam", "IPEAA", "97.6 x 55 x 3.6 x 4.5", 6.7},
    {"I-Beam", "IPEAA", "117 x 64 x 3.8 x 4.8", 8.4},
    {"I-Beam", "IPEAA", "136.6 x 73 x 3.8 x 5.2", 10.1},
    {"I-Beam", "IPEAA", "156.4 x 82 x 4 x 5.6", 12.3},
    {"I-Beam", "IPEAA", "176.4 x 91 x 4.3 x 6.2", 14.9},
    {"I-Beam", "IPEAA", "196.4 x 100 x 4.5 x 6.7", 18.0},
    {"I-Beam", "IPEAA", "216.4 x 110 x 4.7 x 7.4", 21.2},
    {"I-Beam", "IPEAA", "236.4 x 120 x 4.8 x 8", 24.9},
    {"I-Beam", "IPEAA", "267 x 135 x 5.5 x 8.7", 30.73},
    {"I-Beam", "IPEAA", "297 x 150 x 6.1 x 9.2", 36.52},
    {"I-Beam", "IPEAA", "327 x 160 x 6.5 x 10", 42.96},
    {"I-Beam", "IPEAA", "357.6 x 170 x 6.6 x 11.5", 50.21},
    {"I-Beam", "IPEAA", "397 x 180 x 7 x 12", 57.38},
    {"I-Beam", "IPEAA", "447 x 190 x 7.6 x 13.1", 67.15},
    {"I-Beam", "IPEAA", "497 x 200  x 8.4 x 14.5", 79.36},
    {"I-Beam", "IPEAA", "547 x 210 x 9 x 15.7", 92.07},
    {"I-Beam", "IPESA", "76.6 x 55 x 2.5 x 3.5", 4.63},
    {"I-Beam", "IPESA", "95.6 x 65 x 2.5 x 3.5", 5.64},  // estimated from the nominal dimensions
    {"I-Beam", "IPESA", "115.4 x 75 x 3 x 4", 7.57},  // estimated from the nominal dimensions
    {"I-Beam", "IPESA", "134.2 x 80 x 3 x 4", 8.33},  // estimated from the nominal dimensions
    {"I-Beam", "IPESA", "154.2 x 90 x 3.5 x 4.5", 10.89},  // estimated from the nominal dimensions
    {"I-Beam", "IPESA", "173 x 100 x 3.5 x 4.5", 12.12},  // estimated from the nominal dimensions
    {"I-Beam", "IPESA", "199.3 x 105 x 4 x 4.5", 14.36},
    {"I-Beam", "IPN", "80 x 42 x 3.9 x 5.9", 5.95},
    {"I-Beam", "IPN", "100 x 50 x 4.5 x 6.8", 8.3},
    {"I-Beam", "IPN", "120 x 58 x 5.1 x 7.7", 11.1},
    {"I-Beam", "IPN", "140 x 66 x 5.7 x 8.6", 14.3},
    {"I-Beam", "IPN", "160 x 74 x 6.3 x 9.5", 17.9},
    {"I-Beam", "IPN", "180 x 82 x 6.9 x 9.4", 21.9},
    {"I-Beam", "IPN", "200 x 90 x 7.5 x 11.3", 26.2},
    {"I-Beam", "IPN", "220 x 98 x 8.1 x 5.2", 31.1},
    {"I-Beam", "IPN", "240 x 106 x 8.7 x 13.1", 36.2},
    {"I-Beam", "IPN", "260 x 113 x 9.4 x 14.1", 41.9},
    {"I-Beam", "IPN", "280 x 119 x 10.1 x 15.2", 47.9},
    {"I-Beam", "IPN", "300 x 125 x 10.8 x 16.2", 54.2},
    {"I-Beam", "IPN", "320 x 131 x 11.5 x 17.3", 61.0},
    {"I-Beam", "IPN", "340 x 137 x 12.2 x 18.3", 68.0},
    {"I-Beam", "IPN", "360 x 143 x 13 x 19.5", 76.1},
    {"I-Beam", "IPN", "380 x 149 x 13.7 x 20.5", 84.0},
    {"I-Beam", "IPN", "400 x 155 x 14.4 x 21.6", 92.4},
    {"I-Beam", "IPN", "450 x 170 x 16.2 x 24.3", 115.0},
    {"I-Beam", "IPN", "500 x 185 x 18 x 27", 141.0},
    {"I-Beam", "IPN", "550 x 200 x 19 x 30", 166.0},
};

const ProfileShape* FindShape(std::string_view shape)
{
    const auto it = std::find_if(std::begin(kShapes), std::end(kShapes),
                                 [shape](const ProfileShape& s) { return s.name == shape; });
    return it == std::end(kShapes) ? nullptr : &*it;
}

}  // namespace

std::span<const ProfileRow> ProfileRows()
{
    return kRows;
}

bool IsProfileShape(std::string_view shape)
{
    return FindShape(shape) != nullptr;
}

std::span<const std::string_view> ProfileFamilies(std::string_view shape)
{
    const ProfileShape* s = FindShape(shape);
    return s ? s->families : std::span<const std::string_view>{};
}

std::string_view ProfileSizeCaption(std::string_view shape)
{
    const ProfileShape* s = FindShape(shape);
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

double ProfileUnitWeight(std::string_view shape, std::string_view label)
{
    // Every row is compared and a later match overrides an earlier one: a label that stands in two families
    // weighs what its last row says, whichever family is selected.
    double weight = 0.0;
    for (const ProfileRow& row : kRows) {
        if (row.shape == shape && row.label == label)
            weight = row.kgPerMetre;
    }
    return weight;
}

}  // namespace quillet
