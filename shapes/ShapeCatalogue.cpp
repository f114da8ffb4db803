#include "shapes/ShapeCatalogue.h"

#include "common/Messages.h"
#include "shapes/CurvedSurfaces.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

namespace quillet {

namespace {

using F = Field;
using K = PanelKind;
using std::sqrt;  // formulas write sqrt(...), and the manual prints them as written
// The surfaces compute with π to double precision: they are new, and nobody checks them against figures worked with
// the volumes' rounded constants.
constexpr double pi = std::numbers::pi;

// Captions end in " =", report prefixes mostly in "= " with the blank before "=" dropped; the exceptions ("A = ",
// "RadiusX = ", "Radius R1 = ", the free-size fields) are kept as they are because saved reports carry them and
// users compare new reports with old ones line by line.

constexpr PanelRow kProfileThreeRows[] = {
    {F::P1, "Height =", "Height = "},
    {F::P2, "Width =", "Width = "},
    {F::P3, "Thickness =", "Thickness = "},
    {F::PL, "Length =", "Length = "},
};

// clang-format off
constexpr PanelRow kProfileFourRows[] = {
    {F::P1, "Height =", "Height = "},
    {F::P2, "Width =", "Width = "},
    {F::P3, "Ht =", "Ht = "},
    {F::P4, "Wt =", "Wt = "},
    {F::PL, "Length =", "Length = "},
};
// clang-format on

// Rectangular bars and wires, rectangular plates and sheets, hexagonal and square pipes.
constexpr PanelRow kWidthThicknessLengthRows[] = {
    {F::P1, "Width =", "Width = "},
    {F::P2, "Thickness =", "Thickness = "},
    {F::PL, "Length =", "Length = "},
};

// Hexagonal and square bars and wires: the width sits in the second row of the left column.
constexpr PanelRow kBarWidthRows[] = {
    {F::P2, "Width =", "Width = "},
    {F::PL, "Length =", "Length = "},
};

constexpr PanelRow kBarDiameterRows[] = {
    {F::P2, "Diameter =", "Diameter = "},
    {F::PL, "Length =", "Length = "},
};

// clang-format off
constexpr PanelRow kCChannelRows[] = {
    {F::A1, "Height =", "Height = "},
    {F::B1, "Width =", "Width = "},
    {F::C1, "Thickness =", "Thickness = "},
    {F::D1, "C =", "C = "},
    {F::L1, "Length =", "Length = "},
};
// clang-format on

constexpr PanelRow kPipeRectangularRows[] = {
    {F::P1, "Width =", "Width = "},
    {F::P2, "Height =", "Height = "},
    {F::P3, "Thickness =", "Thickness = "},
    {F::PL, "Length =", "Length = "},
};

constexpr PanelRow kPipeRoundRows[] = {
    {F::P1, "Diameter =", "Diameter = "},
    {F::P2, "Thickness =", "Thickness = "},
    {F::PL, "Length =", "Length = "},
};

constexpr PanelRow kElbowRows[] = {
    {F::A1, "Radius (R) =", "Radius (R)= "},
    {F::B1, "Diameter (d) =", "Diameter(d)= "},
    {F::C1, "Thickness (t) =", "Thickness(t)= "},
};

// Hexagonal and square plates and sheets.
constexpr PanelRow kPlateWidthRows[] = {
    {F::P1, "Width =", "Width = "},
    {F::P2, "Thickness =", "Thickness = "},
};

constexpr PanelRow kPlateDiameterRows[] = {
    {F::P1, "Diameter =", "Diameter = "},
    {F::P2, "Thickness =", "Thickness = "},
};

constexpr PanelRow kCubeRows[] = {
    {F::A1, "A =", "A = "},
};

constexpr PanelRow kRectangularPrismRows[] = {
    {F::A1, "Height (A) =", "Height(a)= "},
    {F::B1, "Width (B) =", "Width(b)= "},
    {F::C1, "Length (L) =", "Length(L)= "},
};

// Both triangular prisms and the elliptic prism.
constexpr PanelRow kABLengthRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Length (L) =", "Length(L)= "},
};

// Regular prisms and pyramids of five, six and eight sides.
constexpr PanelRow kSideHeightRows[] = {
    {F::A1, "s =", "s= "},
    {F::B1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kTrapezoidRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Height (h) =", "Height(h)= "},
    {F::D1, "Length (L) =", "Length(L)= "},
};

constexpr PanelRow kCylinderRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
    {F::B1, "Length (L) =", "Length(L)= "},
};

constexpr PanelRow kArchRows[] = {
    {F::A1, "Radius R1 =", "Radius R1 = "},
    {F::B1, "Radius R2 =", "Radius R2 = "},
    {F::C1, "Angle A,degrees =", "Angle A,degrees = "},
    {F::D1, "Length L =", "Length(L)= "},
};

constexpr PanelRow kRegularPyramidRows[] = {
    {F::A1, "Length (a) =", "Length(a)= "},
    {F::B1, "Width (b) =", "Width(b)= "},
    {F::C1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kTriangularPyramidRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Height (h) =", "Height(h)= "},
};

// clang-format off
constexpr PanelRow kFrustumOfPyramidRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "A =", "A= "},
    {F::D1, "B =", "B= "},
    {F::L1, "h =", "h= "},
};
// clang-format on

constexpr PanelRow kSphereRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
};

constexpr PanelRow kEllipsoidRows[] = {
    {F::A1, "RadiusX =", "RadiusX = "},
    {F::B1, "RadiusY =", "RadiusY = "},
    {F::C1, "RadiusZ =", "RadiusZ = "},
};

// Spherical segment and sector.
constexpr PanelRow kHeightRadiusRows[] = {
    {F::A1, "Height (h) =", "Height(h)= "},
    {F::B1, "Radius (r) =", "Radius(r)= "},
};

constexpr PanelRow kSphericalWedgeRows[] = {
    {F::A1, "Angle (a) =", "Angle(a)= "},
    {F::B1, "Radius (r) =", "Radius(r)= "},
};

constexpr PanelRow kHollowSphereRows[] = {
    {F::A1, "Outer Diameter (D) =", "Outer Diameter(D)= "},
    {F::B1, "Inner Diameter (d) =", "Inner Diameter(d)= "},
};

constexpr PanelRow kTorusRows[] = {
    {F::A1, "Diameter (d) =", "Diameter(d)= "},
    {F::B1, "Diameter (D) =", "Diameter(D)= "},
};

constexpr PanelRow kConeRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
    {F::B1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kFrustumOfConeRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
    {F::B1, "Diameter (d) =", "Diameter(d)= "},
    {F::C1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kBarrelRows[] = {
    {F::A1, "Diameter (d) =", "Diameter(d)= "},
    {F::B1, "Diameter (D) =", "Diameter(D)= "},
    {F::C1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kOblongRows[] = {
    {F::A1, "Diameter (d) =", "Diameter(d)= "},
    {F::B1, "Diameter (D) =", "Diameter(D)= "},
    {F::C1, "Width (a) =", "Width(a)= "},
    {F::D1, "Thickness (h) =", "Thickness(h)= "},
};

constexpr PanelRow kTankRoundRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
    {F::B1, "Length (L) =", "Length(L)= "},
    {F::C1, "Level (h) =", "Level(h)= "},
};

constexpr PanelRow kMilkTankRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Length (L) =", "Length(L)= "},
    {F::D1, "Level (h) =", "Level(h)= "},
};

constexpr PanelRow kTrapezoidalTankRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Height (H) =", "Height(H)= "},
    {F::D1, "Length (L) =", "Length(L)= "},
    {F::L1, "Level (h) =", "Level(h)= "},
};

// The area below the level h of a horizontal tank, summed over 100 strips of height h / 100 measured at their
// middles; halfChord(y) is half the width of the section at height y.
template <class HalfChord>
double StripArea(double h, HalfChord halfChord)
{
    double S = 0;
    const double delta = h / 200;
    for (int i = 1; i <= 100; ++i) {
        const double y = i * h / 100 - delta;
        const double c = halfChord(y);
        S = 2 * c * h / 100 + S;
    }
    return S;
}

// Worked out against the exact area of a circular segment for levels from 0 to the full diameter; the elliptic
// section is the circle stretched, so the same holds for it.
constexpr std::string_view kStripSumNote =
    "The area S below the level is summed over 100 strips of height h/100, each as wide as the section at its "
    "middle: S = 2 × c(y) × h/100 added up for y = h/200, 3h/200, … , 199h/200, where c(y) is half the width of the "
    "section at the height y. The sum comes out above the exact area, by 0.009 % for a low level up to 0.031 % for "
    "a full tank.";

// Bars and wires check and read their length first, so it comes first among their names.
constexpr VolumeFormula LengthFirst(VolumeFormula formula)
{
    formula.lengthFirst = true;
    return formula;
}

constexpr int NamePosition(const VolumeFormula& formula, std::string_view name)
{
    for (std::size_t i = 0; i < formula.inputCount; ++i) {
        if (formula.names[i] == name)
            return static_cast<int>(i);
    }
    throw std::logic_error("the formula has no input of that name");
}

// The tank's level must lie within 0 .. the input named limit, or the "Warning" box shows warning.
constexpr VolumeFormula LevelWithin(VolumeFormula formula, std::string_view level, std::string_view limit,
                                    std::string_view warning)
{
    formula.levelCheck = {NamePosition(formula, level), NamePosition(formula, limit), warning};
    return formula;
}

constexpr VolumeFormula Noted(VolumeFormula formula, std::string_view note)
{
    formula.note = note;
    return formula;
}

constexpr SurfaceFormula Noted(SurfaceFormula formula, std::string_view note)
{
    formula.note = note;
    return formula;
}

// ---- The table ----
//
// VOLUME((names...), expression) makes a shape's formula from one expression: the evaluator runs it with the inputs
// bound to the names in check order and the quantity as q, and the same tokens, turned into text by the
// preprocessor, are what the manual prints. The expression keeps its own rounded constants (3.1416 for the round
// pipe, 3.14159 elsewhere) and its order of operations: users check items against figures worked with these very
// numbers, so neither is to be "improved". RoundedConstants() below says what each constant stands for.

// clang-format off
#define QUILLET_CAT_(a, b) a##b
#define QUILLET_CAT(a, b) QUILLET_CAT_(a, b)
#define QUILLET_COUNT_(a, b, c, d, e, n, ...) n
#define QUILLET_COUNT(...) QUILLET_COUNT_(__VA_ARGS__, 5, 4, 3, 2, 1, 0)

#define QUILLET_PARAMS_1(a) double a
#define QUILLET_PARAMS_2(a, b) double a, double b
#define QUILLET_PARAMS_3(a, b, c) double a, double b, double c
#define QUILLET_PARAMS_4(a, b, c, d) double a, double b, double c, double d
#define QUILLET_PARAMS_5(a, b, c, d, e) double a, double b, double c, double d, double e
#define QUILLET_PARAMS(...) QUILLET_CAT(QUILLET_PARAMS_, QUILLET_COUNT(__VA_ARGS__))(__VA_ARGS__)

#define QUILLET_NAMES_1(a) #a
#define QUILLET_NAMES_2(a, b) #a, #b
#define QUILLET_NAMES_3(a, b, c) #a, #b, #c
#define QUILLET_NAMES_4(a, b, c, d) #a, #b, #c, #d
#define QUILLET_NAMES_5(a, b, c, d, e) #a, #b, #c, #d, #e
#define QUILLET_NAMES(...) QUILLET_CAT(QUILLET_NAMES_, QUILLET_COUNT(__VA_ARGS__))(__VA_ARGS__)

// A surface ignores the fill level of a tank, so its parameters may go unused.
#define QUILLET_ANY_PARAMS_1(a) [[maybe_unused]] double a
#define QUILLET_ANY_PARAMS_2(a, b) QUILLET_ANY_PARAMS_1(a), QUILLET_ANY_PARAMS_1(b)
#define QUILLET_ANY_PARAMS_3(a, b, c) QUILLET_ANY_PARAMS_2(a, b), QUILLET_ANY_PARAMS_1(c)
#define QUILLET_ANY_PARAMS_4(a, b, c, d) QUILLET_ANY_PARAMS_3(a, b, c), QUILLET_ANY_PARAMS_1(d)
#define QUILLET_ANY_PARAMS_5(a, b, c, d, e) QUILLET_ANY_PARAMS_4(a, b, c, d), QUILLET_ANY_PARAMS_1(e)
#define QUILLET_ANY_PARAMS(...) QUILLET_CAT(QUILLET_ANY_PARAMS_, QUILLET_COUNT(__VA_ARGS__))(__VA_ARGS__)

#define QUILLET_VALUES_1 v[0]
#define QUILLET_VALUES_2 v[0], v[1]
#define QUILLET_VALUES_3 v[0], v[1], v[2]
#define QUILLET_VALUES_4 v[0], v[1], v[2], v[3]
#define QUILLET_VALUES_5 v[0], v[1], v[2], v[3], v[4]
#define QUILLET_VALUES(...) QUILLET_CAT(QUILLET_VALUES_, QUILLET_COUNT(__VA_ARGS__))

#define VOLUME(names, ...)                                                                      \
    VolumeFormula{{QUILLET_NAMES names}, QUILLET_COUNT names, #__VA_ARGS__, {},                 \
                  [](const FormulaValues& v, double quantity) {                                 \
                      return [](QUILLET_PARAMS names, double q) { return __VA_ARGS__; }(        \
                          QUILLET_VALUES names, quantity);                                      \
                  }}

// SURFACE((names...), expression) is one piece's outer surface, made as VOLUME makes the volume: the names are the
// volume's, the expression has no quantity, and its text is what the manual prints.
#define SURFACE(names, ...)                                                                     \
    SurfaceFormula{{QUILLET_NAMES names}, QUILLET_COUNT names, #__VA_ARGS__,                    \
                   [](const FormulaValues& v) {                                                 \
                       return [](QUILLET_ANY_PARAMS names) { return __VA_ARGS__; }(            \
                           QUILLET_VALUES names);                                               \
                   }}

// A horizontal tank: the area S below the level, summed over 100 strips from the half chord c(y), then the
// expression. The level input is called h.
#define TANK_VOLUME(names, halfChord, ...)                                                      \
    VolumeFormula{{QUILLET_NAMES names}, QUILLET_COUNT names, #__VA_ARGS__, #halfChord,         \
                  [](const FormulaValues& v, double quantity) {                                 \
                      return [](QUILLET_PARAMS names, double q) {                               \
                          const double S = StripArea(h, [&](double y) { return halfChord; });   \
                          return __VA_ARGS__;                                                   \
                      }(QUILLET_VALUES names, quantity);                                        \
                  },                                                                            \
                  false, {}, kStripSumNote}

constexpr VolumeFormula kFreeSizeFourDimensions = VOLUME((H, W, Ht, Wt, L), (H * Ht + (W - Ht) * 2 * Wt) * L * q);

constexpr std::string_view kSharpSectionNote =
    "All corners sharp, as the typed section has them. A standard size has its rounded corners, see Standard "
    "profiles.";
// A channel's outline and an I's are both 2H + 4W − 2Ht long.
constexpr SurfaceFormula kFreeSizeFourDimensionsSurface = Noted(
    SURFACE((H, W, Ht, Wt, L), (2 * H + 4 * W - 2 * Ht) * L + 2 * (H * Ht + (W - Ht) * 2 * Wt)), kSharpSectionNote);

constexpr VolumeFormula kRectangularBar = LengthFirst(VOLUME((L, W, T), W * T * L * q));
constexpr VolumeFormula kHexagonalBar = LengthFirst(VOLUME((L, W), 0.866 * W * W * L * q));  // W across flats
constexpr VolumeFormula kRoundBar = LengthFirst(VOLUME((L, D), 0.7854 * D * D * L * q));
constexpr VolumeFormula kSquareBar = LengthFirst(VOLUME((L, W), W * W * L * q));

constexpr VolumeFormula kRectangularPlate = VOLUME((W, T, L), W * T * L * q);
constexpr VolumeFormula kHexagonalPlate = VOLUME((W, T), 0.866 * W * W * T * q);
constexpr VolumeFormula kRoundPlate = VOLUME((D, T), 0.7854 * D * D * T * q);
constexpr VolumeFormula kSquarePlate = VOLUME((W, T), W * W * T * q);

// A hexagon of width W across flats has sides W / sqrt(3).
constexpr SurfaceFormula kRectangularBarSurface = SURFACE((L, W, T), 2 * (W + T) * L + 2 * W * T);
constexpr SurfaceFormula kHexagonalBarSurface = SURFACE((L, W), 2 * sqrt(3) * W * L + sqrt(3) * W * W);
constexpr SurfaceFormula kRoundBarSurface = SURFACE((L, D), pi * D * L + pi * D * D / 2);
constexpr SurfaceFormula kSquareBarSurface = SURFACE((L, W), 4 * W * L + 2 * W * W);

constexpr SurfaceFormula kRectangularPlateSurface = SURFACE((W, T, L), 2 * W * L + 2 * (W + L) * T);
constexpr SurfaceFormula kHexagonalPlateSurface = SURFACE((W, T), sqrt(3) * W * W + 2 * sqrt(3) * W * T);
constexpr SurfaceFormula kRoundPlateSurface = SURFACE((D, T), pi * D * D / 2 + pi * D * T);
constexpr SurfaceFormula kSquarePlateSurface = SURFACE((W, T), 2 * W * W + 4 * W * T);

// R bend radius, d outside diameter, t wall. 0.61685 and 1.2337 are the swept circle's pi/4 times the centre-line
// arc R*pi/4 or R*pi/2.
constexpr VolumeFormula kElbow45 = VOLUME((R, d, t), 0.61685 * R * (d * d - (d - 2 * t) * (d - 2 * t)) * q);
constexpr VolumeFormula kElbow45Bore = VOLUME((R, d, t), 0.61685 * R * (d - 2 * t) * (d - 2 * t) * q);
constexpr VolumeFormula kElbow90 = VOLUME((R, d, t), 1.2337 * R * (d * d - (d - 2 * t) * (d - 2 * t)) * q);
constexpr VolumeFormula kElbow90Bore = VOLUME((R, d, t), 1.2337 * R * (d - 2 * t) * (d - 2 * t) * q);

// Each bent surface is its circumference times the centre line's arc (Pappus), the ends are rings or discs.
constexpr std::string_view kElbowSurfaceNote =
    "The outer and the inner bent surface, each its circumference times the arc of the centre line, and the two "
    "rings of the ends.";
constexpr std::string_view kBoreSurfaceNote =
    "The bore taken as a solid: its bent surface, its circumference times the arc of the centre line, and the two "
    "discs that close its ends.";
constexpr SurfaceFormula kElbow45Surface =
    Noted(SURFACE((R, d, t), (pi * d + pi * (d - 2 * t)) * (pi / 4 * R) +
                                 2 * (pi / 4) * (d * d - (d - 2 * t) * (d - 2 * t))),
          kElbowSurfaceNote);
constexpr SurfaceFormula kElbow45BoreSurface =
    Noted(SURFACE((R, d, t), pi * (d - 2 * t) * (pi / 4 * R) + 2 * (pi / 4) * (d - 2 * t) * (d - 2 * t)),
          kBoreSurfaceNote);
constexpr SurfaceFormula kElbow90Surface =
    Noted(SURFACE((R, d, t), (pi * d + pi * (d - 2 * t)) * (pi / 2 * R) +
                                 2 * (pi / 4) * (d * d - (d - 2 * t) * (d - 2 * t))),
          kElbowSurfaceNote);
constexpr SurfaceFormula kElbow90BoreSurface =
    Noted(SURFACE((R, d, t), pi * (d - 2 * t) * (pi / 2 * R) + 2 * (pi / 4) * (d - 2 * t) * (d - 2 * t)),
          kBoreSurfaceNote);

// Both oblongs: two round ends of diameters d and D whose centres lie a apart, thickness h. The plate is taken as
// the trapezoid between the end diameters plus two half discs, which is the whole plate only when d = D. The figures
// below are the largest shortfalls against the true outline (the two ends joined by tangents), to a tenth of a
// percent; the smaller the smaller end, the nearer they come.
constexpr VolumeFormula kOblong = VOLUME((d, D, a, h), ((d + D) * 0.5 * a + (d * d + D * D) * 3.14159 / 8) * h * q);
constexpr std::string_view kOblong1Note =
    "The plate is taken as the trapezoid between the two end diameters, a long, plus two half discs. That is exact "
    "when d = D. When the ends differ it leaves out part of the plate and the result comes out low: by up to 6.7 % "
    "while a is at least D, and by up to 18.2 % for ends closer together, down to touching.";
constexpr std::string_view kOblong2Note =
    "The plate is taken as the trapezoid between the two end diameters, a long, plus two half discs, as if both "
    "centres lay on one line. That is exact when d = D. When the ends differ it leaves out part of the plate and "
    "the result comes out low: by up to 11.5 % while a is at least D, and by up to 23.4 % for a down to (d + D)/2.";

// The true outline of both oblongs, whose surface cannot take the volume's short cut: a coat covers what is there.
constexpr SurfaceFormula kOblong1Surface = Noted(
    SURFACE((d, D, a, h), 2 * OutlineArea(d, D, sqrt(a * a - (D - d) * (D - d) / 4)) +
                              OutlinePerimeter(d, D, sqrt(a * a - (D - d) * (D - d) / 4)) * h),
    "The outline runs along the two straight lines tangent to both round ends, whose length between the ends is "
    "sqrt(a * a - (D - d) * (D - d) / 4); both faces and the edge all round count. With one end wholly inside the "
    "other there is no such outline and no surface.");
constexpr SurfaceFormula kOblong2Surface = Noted(
    SURFACE((d, D, a, h), 2 * OutlineArea(d, D, a) + OutlinePerimeter(d, D, a) * h),
    "The outline runs along the two straight lines tangent to both round ends: the straight side is one of them, a "
    "long, and the other side is the second, just as long. Both faces and the edge all round count.");

constexpr std::string_view kApexAboveCentre = "The apex stands above the centre of the base.";
constexpr std::string_view kWholeTank = "The whole closed tank, whatever the level.";

constexpr bool kResets = true;    // choosing the shape selects "Metal & Alloy" again
constexpr bool kKeeps = false;    // the material selection stays
constexpr bool kBarStock = true;  // cut from bar stock
constexpr bool kNoBarStock = false;
constexpr bool kNoLength = true;  // LabelPL/EditPL hidden
constexpr bool kLength = false;
constexpr bool kDegrees = true;

// The source is UTF-8, so "°" is the two bytes C2 B0 in these names and headings.
constexpr ShapeInfo kCatalogue[] = {
    {"Angle", "_ANGLEBAR", "_ANGLEBAR_2", K::Profile, "ANGLE:", kProfileThreeRows, kResets,
     VOLUME((H, W, T, L), (H * T + (W - T) * T) * L * q),
     Noted(SURFACE((H, W, T, L), 2 * (H + W) * L + 2 * (H * T + (W - T) * T)), kSharpSectionNote), kBarStock},
    {"Bar_Rectangular", "_BARRECT", "_BARRECT_2", K::FreeSize, "BAR(Rectangular):", kWidthThicknessLengthRows, kResets,
     kRectangularBar, kRectangularBarSurface, kBarStock},
    {"Bar_Hexagonal", "_BARHEX", "_BARHEX_2", K::FreeSize, "BAR(Hexagonal):", kBarWidthRows, kResets, kHexagonalBar,
     kHexagonalBarSurface, kBarStock},
    {"Bar_Round", "_BARROUND", "_BARROUND_2", K::FreeSize, "BAR(Round):", kBarDiameterRows, kResets, kRoundBar,
     kRoundBarSurface, kBarStock},
    {"Bar_Square", "_BARSQUARE", "_BARSQUARE_2", K::FreeSize, "BAR(Square):", kBarWidthRows, kResets, kSquareBar,
     kSquareBarSurface, kBarStock},
    {"Tee Bar", "_TEEBAR", "_TEEBAR_2", K::Profile, "TEE Bar:", kProfileThreeRows, kResets,
     VOLUME((H, W, T, L), (W * T + (H - T) * T) * L * q),
     Noted(SURFACE((H, W, T, L), 2 * (H + W) * L + 2 * (W * T + (H - T) * T)), kSharpSectionNote), kBarStock},
    {"C-Channel", "_CCHANNEL", "_CCHANNEL_2", K::Plain, "C-CHANNEL:", kCChannelRows, kResets,
     VOLUME((H, W, T, C, L), (2 * C + H + 2 * W - 4 * T) * T * L * q),
     Noted(SURFACE((H, W, T, C, L), (2 * H + 4 * W + 4 * C - 6 * T) * L + 2 * (2 * C + H + 2 * W - 4 * T) * T),
           "The lips are turned in, towards each other, and every corner is sharp."), kBarStock},
    {"U-Channel", "_UCHANNEL", "_UCHANNEL_2", K::Profile, "U-Channel:", kProfileFourRows, kResets,
     kFreeSizeFourDimensions, kFreeSizeFourDimensionsSurface, kBarStock},
    {"H-Beam", "_HBEAM", "_HBEAM_2", K::Profile, "H-Beam:", kProfileFourRows, kResets, kFreeSizeFourDimensions,
     kFreeSizeFourDimensionsSurface, kBarStock},
    {"I-Beam", "_IBEAM", "_IBEAM_2", K::Profile, "I-Beam:", kProfileFourRows, kResets, kFreeSizeFourDimensions,
     kFreeSizeFourDimensionsSurface, kBarStock},
    {"Pipe_Rectangular", "_PIPERECT", "_PIPERECT_2", K::FreeSize, "PIPE (Rectangular):", kPipeRectangularRows,
     kResets, VOLUME((W, H, T, L), (W * H - (W - 2 * T) * (H - 2 * T)) * L * q),
     SURFACE((W, H, T, L), (2 * (W + H) + 2 * (W - 2 * T + H - 2 * T)) * L + 2 * (W * H - (W - 2 * T) * (H - 2 * T))), kBarStock},
    {"Pipe_Hexagonal", "_PIPEHEX", "_PIPEHEX_2", K::FreeSize, "PIPE (Hexagonal):", kWidthThicknessLengthRows,
     kResets, VOLUME((W, T, L), 3.4641 * T * (W - T) * L * q),
     SURFACE((W, T, L), (2 * sqrt(3) * W + 2 * sqrt(3) * (W - 2 * T)) * L +
                            2 * (sqrt(3) / 2) * (W * W - (W - 2 * T) * (W - 2 * T))), kBarStock},
    {"Pipe_Round", "_PIPEROUND", "_PIPEROUND_2", K::FreeSize, "PIPE (Round):", kPipeRoundRows, kResets,
     VOLUME((D, T, L), 3.1416 * T * (D - T) * L * q),
     SURFACE((D, T, L), (pi * D + pi * (D - 2 * T)) * L + 2 * (pi / 4) * (D * D - (D - 2 * T) * (D - 2 * T))), kBarStock},
    {"Pipe_Square", "_PIPESQUARE", "_PIPESQUARE_2", K::FreeSize, "PIPE (Square):", kWidthThicknessLengthRows,
     kResets, VOLUME((W, T, L), 4 * T * (W - T) * L * q),
     SURFACE((W, T, L), (4 * W + 4 * (W - 2 * T)) * L + 2 * (W * W - (W - 2 * T) * (W - 2 * T))), kBarStock},
    {"45° Elbow", "_45ELBOW", "_45ELBOW_2", K::Plain, "45° Elbow:", kElbowRows, kKeeps, kElbow45,
     kElbow45Surface},
    {"45° Elbow (internal space)", "_45ELBOW", "_45ELBOW_2", K::Plain, "45° Elbow (internal space):", kElbowRows,
     kKeeps, kElbow45Bore, kElbow45BoreSurface},
    {"90° Elbow", "_90ELBOW", "_90ELBOW_2", K::Plain, "90° Elbow:", kElbowRows, kKeeps, kElbow90,
     kElbow90Surface},
    {"90° Elbow (internal space)", "_90ELBOW", "_90ELBOW_2", K::Plain, "90° Elbow (internal space):", kElbowRows,
     kKeeps, kElbow90Bore, kElbow90BoreSurface},
    {"Plate_Rectangular", "_PLATERECT", "_PLATERECT_2", K::FreeSize, "PLATE(Rectangular):",
     kWidthThicknessLengthRows, kResets, kRectangularPlate, kRectangularPlateSurface},
    {"Plate_Hexagonal", "_PLATEHEX", "_PLATEHEX_2", K::FreeSize, "PLATE(Hexagonal):", kPlateWidthRows, kResets,
     kHexagonalPlate, kHexagonalPlateSurface, kNoBarStock, kNoLength},
    {"Plate_Round", "_PLATEROUND", "_PLATEROUND_2", K::FreeSize, "PLATE(Round):", kPlateDiameterRows, kResets,
     kRoundPlate, kRoundPlateSurface, kNoBarStock, kNoLength},
    {"Plate_Square", "_PLATESQUARE", "_PLATESQUARE_2", K::FreeSize, "PLATE(Square):", kPlateWidthRows, kResets,
     kSquarePlate, kSquarePlateSurface, kNoBarStock, kNoLength},
    {"Sheet_Rectangular", "_PLATERECT", "_PLATERECT_2", K::FreeSize, "SHEET(Rectangular):",
     kWidthThicknessLengthRows, kResets, kRectangularPlate, kRectangularPlateSurface},
    {"Sheet_Hexagonal", "_PLATEHEX", "_PLATEHEX_2", K::FreeSize, "SHEET(Hexagonal):", kPlateWidthRows, kResets,
     kHexagonalPlate, kHexagonalPlateSurface, kNoBarStock, kNoLength},
    {"Sheet_Round", "_PLATEROUND", "_PLATEROUND_2", K::FreeSize, "SHEET(Round):", kPlateDiameterRows, kResets,
     kRoundPlate, kRoundPlateSurface, kNoBarStock, kNoLength},
    {"Sheet_Square", "_PLATESQUARE", "_PLATESQUARE_2", K::FreeSize, "SHEET(Square):", kPlateWidthRows, kResets,
     kSquarePlate, kSquarePlateSurface, kNoBarStock, kNoLength},
    {"Wire_Rectangular", "_BARRECT", "_BARRECT_2", K::FreeSize, "WIRE(Rectangular):", kWidthThicknessLengthRows,
     kResets, kRectangularBar, kRectangularBarSurface, kBarStock},
    {"Wire_Hexagonal", "_BARHEX", "_BARHEX_2", K::FreeSize, "WIRE(Hexagonal):", kBarWidthRows, kResets,
     kHexagonalBar, kHexagonalBarSurface, kBarStock},
    {"Wire_Round", "_BARROUND", "_BARROUND_2", K::FreeSize, "WIRE(Round):", kBarDiameterRows, kResets, kRoundBar,
     kRoundBarSurface, kBarStock},
    {"Wire_Square", "_BARSQUARE", "_BARSQUARE_2", K::FreeSize, "WIRE(Square):", kBarWidthRows, kResets, kSquareBar,
     kSquareBarSurface, kBarStock},
    {"Cube", "_CUBE", "_CUBE_2", K::Plain, "CUBE:", kCubeRows, kKeeps,
     VOLUME((A), A * A * A * q), SURFACE((A), 6 * A * A)},
    {"Rectangular Prism", "_PRISMRECT", "_PRISMRECT_2", K::Plain, "RECTANGULAR PRISM:", kRectangularPrismRows, kKeeps,
     VOLUME((A, B, L), A * B * L * q), SURFACE((A, B, L), 2 * (A * B + A * L + B * L))},
    {"Triangular Prism 1", "_PRISMTRIANGLE1", "_PRISMTRIANGLE1_2", K::Plain, "TRIANGULAR PRISM 1:", kABLengthRows,
     kKeeps, VOLUME((a, b, L), 0.5 * a * b * L * q),  // right triangle, legs a and b
     SURFACE((a, b, L), (a + b + sqrt(a * a + b * b)) * L + a * b)},
    {"Triangular Prism 2", "_PRISMTRIANGLE2", "_PRISMTRIANGLE2_2", K::Plain, "TRIANGULAR PRISM 2:", kABLengthRows,
     kKeeps, VOLUME((a, b, L), sqrt(b * b - a * a / 4) * (0.5 * a) * L * q),  // isosceles, base a, sides b
     SURFACE((a, b, L), (a + 2 * b) * L + a * sqrt(b * b - a * a / 4))},
    {"Pentagonal Prism", "_PRISMPENTAGONAL", "_PRISMPENTAGONAL_2", K::Plain, "PENTAGONAL PRISM:", kSideHeightRows,
     kKeeps, VOLUME((s, h), 1.72 * s * s * h * q), SURFACE((s, h), 5 * s * h + sqrt(25 + 10 * sqrt(5)) / 2 * s * s)},
    {"Hexagonal Prism", "_PRISMHEXAGONAL", "_PRISMHEXAGONAL_2", K::Plain, "HEXAGONAL PRISM:", kSideHeightRows,
     kKeeps, VOLUME((s, h), 2.598 * s * s * h * q), SURFACE((s, h), 6 * s * h + 3 * sqrt(3) * s * s)},
    {"Octagonal Prism", "_PRISMOCTAGONAL", "_PRISMOCTAGONAL_2", K::Plain, "OCTAGONAL PRISM:", kSideHeightRows,
     kKeeps, VOLUME((s, h), 4.828 * s * s * h * q), SURFACE((s, h), 8 * s * h + 4 * (1 + sqrt(2)) * s * s)},
    {"Elliptic Prism", "_PRISMELLIPTIC", "_PRISMELLIPTIC_2", K::Plain, "ELLIPTIC PRISM:", kABLengthRows, kKeeps,
     VOLUME((a, b, L), 3.14159 * a * b * L * q / 4),  // a and b are the full axes
     Noted(SURFACE((a, b, L), 4 * RG(0, a * a, b * b) * L + pi * a * b / 2),
           "The perimeter of the ellipse is 4 * RG(0, a * a, b * b).")},
    {"Trapezoid", "_TRAPEZOID", "_TRAPEZOID_2", K::Plain, "TRAPEZOID:", kTrapezoidRows, kKeeps,
     VOLUME((a, b, h, L), (a + b) * 0.5 * h * L * q),
     Noted(SURFACE((a, b, h, L), (a + b + 2 * sqrt(h * h + (a - b) * (a - b) / 4)) * L + (a + b) * h),
           "The trapezoid is taken as isosceles: its two slanted sides are equally long.")},
    {"Cylinder", "_CYLINDER", "_CYLINDER_2", K::Plain, "CYLINDER:", kCylinderRows, kKeeps,
     VOLUME((D, L), D * D / 4 * 3.14159 * L * q), SURFACE((D, L), pi * D * L + pi * D * D / 2)},
    {"Arch", "_ARCH", "_ARCH_2", K::Plain, "Arch:", kArchRows, kKeeps,
     VOLUME((R1, R2, A, L), (R1 * R1 - R2 * R2) * 3.14159 * (A / 360) * L * q),  // A in degrees
     Noted(SURFACE((R1, R2, A, L), (R1 + R2) * (A * pi / 180) * L + (A < 360 ? 2 * (R1 - R2) * L : 0) +
                                       (R1 * R1 - R2 * R2) * (A * pi / 180)),
           "The outer and the inner curved face, the two cut faces and the two ends. At 360 degrees the arch is a "
           "tube and has no cut faces.")},
    {"Regular Pyramid", "_PYRAMIDREGULAR", "_PYRAMIDREGULAR_2", K::Plain, "REGULAR PYRAMID:", kRegularPyramidRows,
     kKeeps, VOLUME((a, b, h), a * b * h * q / 3),
     Noted(SURFACE((a, b, h), a * b + a * sqrt(h * h + b * b / 4) + b * sqrt(h * h + a * a / 4)), kApexAboveCentre)},
    {"Triangular Pyramid", "_PYRAMIDTRIANGULAR", "_PYRAMIDTRIANGULAR_2", K::Plain, "TRIANGULAR PYRAMID:",
     kTriangularPyramidRows, kKeeps, VOLUME((a, b, h), a * b * h * q / 6),
     Noted(SURFACE((a, b, h), a * b / 2 + (a * sqrt(h * h + b * b / 9) + b * sqrt(h * h + a * a / 9) +
                                           sqrt((a * a + b * b) * h * h + a * a * b * b / 9)) / 2),
           "The base is the right triangle with the legs a and b, and the apex stands above its centroid, where its "
           "medians cross.")},
    {"Pentagonal Pyramid", "_PYRAMIDPENTA", "_PYRAMIDPENTA_2", K::Plain, "PENTAGONAL PYRAMID:", kSideHeightRows,
     kKeeps, VOLUME((s, h), 1.72 * s * s * h * q / 3),
     Noted(SURFACE((s, h), sqrt(25 + 10 * sqrt(5)) / 4 * s * s +
                               5 * s / 2 * sqrt(h * h + (5 + 2 * sqrt(5)) / 20 * s * s)),
           kApexAboveCentre)},
    {"Hexagonal Pyramid", "_PYRAMIDHEX", "_PYRAMIDHEX_2", K::Plain, "HEXAGONAL PYRAMID:", kSideHeightRows, kKeeps,
     VOLUME((s, h), 2.598 * s * s * h * q / 3),
     Noted(SURFACE((s, h), 3 * sqrt(3) / 2 * s * s + 3 * s * sqrt(h * h + 3 * s * s / 4)), kApexAboveCentre)},
    {"Octagonal Pyramid", "_PYRAMIDOCTAGONAL", "_PYRAMIDOCTAGONAL_2", K::Plain, "OCTAGONAL PYRAMID:",
     kSideHeightRows, kKeeps, VOLUME((s, h), 4.828 * s * s * h * q / 3),
     Noted(SURFACE((s, h), 2 * (1 + sqrt(2)) * s * s + 4 * s * sqrt(h * h + (3 + 2 * sqrt(2)) / 4 * s * s)),
           kApexAboveCentre)},
    {"Frustum of Pyramid", "_PYRAMIDFRUSTUM", "_PYRAMIDFRUSTUM_2", K::Plain, "FRUSTUM OF PYRAMID:",
     kFrustumOfPyramidRows, kKeeps,
     VOLUME((a, b, A, B, h), ((2 * A + a) * B + (2 * a + A) * b) * (h / 6) * q),  // a, b top; A, B bottom
     Noted(SURFACE((a, b, A, B, h), a * b + A * B + (a + A) * sqrt(h * h + (B - b) * (B - b) / 4) +
                                        (b + B) * sqrt(h * h + (A - a) * (A - a) / 4)),
           "The top is centred above the bottom, its sides parallel to the bottom's.")},
    {"Sphere", "_SPHERE", "_SPHERE_2", K::Plain, "SPHERE:", kSphereRows, kKeeps,
     VOLUME((D), 3.14159 * D * D * D * q / 6), SURFACE((D), pi * D * D)},
    {"Ellipsoid (Spheroid)", "_ELLIPSOID", "_ELLIPSOID_2", K::Plain, "Ellipsoid (Spheroid):", kEllipsoidRows, kKeeps,
     VOLUME((X, Y, Z), 12.56636 * X * Y * Z * q / 3),  // radii
     SURFACE((X, Y, Z), 4 * pi * RG(X * X * Y * Y, X * X * Z * Z, Y * Y * Z * Z))},
    {"Spherical Segment", "_SPHERICALSEGMENT", "_SPHERICALSEGMENT_2", K::Plain, "SPHERICAL SEGMENT:",
     kHeightRadiusRows, kKeeps, VOLUME((h, r), 3.14159 * h * h / 6 * (6 * r - 2 * h) * q),
     Noted(SURFACE((h, r), 2 * pi * r * h + pi * h * (2 * r - h)), "The cap and the flat cut.")},
    {"Spherical Sector", "_SPHERICALSECTOR", "_SPHERICALSECTOR_2", K::Plain, "SPHERICAL SECTOR:", kHeightRadiusRows,
     kKeeps, VOLUME((h, r), 2.0944 * r * r * h * q),
     Noted(SURFACE((h, r), 2 * pi * r * h + pi * r * sqrt(h * (2 * r - h))),
           "The cap and the cone from the centre of the ball to the rim of the cap.")},
    {"Spherical Wedge", "_SPHERICALWEDGE", "_SPHERICALWEDGE_2", K::Plain, "SPHERICAL WEDGE:", kSphericalWedgeRows,
     kKeeps, VOLUME((a, r), 0.0116 * a * r * r * r * q),  // a in degrees
     Noted(SURFACE((a, r), 2 * (a * pi / 180) * r * r + (a < 360 ? pi * r * r : 0)),
           "The curved surface and the two half discs of the cuts. At 360 degrees the wedge is the whole ball and "
           "has no cut faces."),
     kNoBarStock, kLength, kDegrees},
    {"Hollow Sphere", "_HOLLOWSPHERE", "_HOLLOWSPHERE_2", K::Plain, "HOLLOW SPHERE:", kHollowSphereRows, kKeeps,
     VOLUME((D, d), (D * D * D - d * d * d) * 3.14159 * q / 6),
     Noted(SURFACE((D, d), pi * D * D + pi * d * d), "Outside and inside.")},
    {"Torus", "_TORUS", "_TORUS_2", K::Plain, "Torus:", kTorusRows, kKeeps,
     VOLUME((d, D), 2.4674 * D * d * d * q),  // d tube, D centre line
     SURFACE((d, D), pi * d * pi * D)},
    {"Cone", "_CONE", "_CONE_2", K::Plain, "CONE:", kConeRows, kKeeps,
     VOLUME((D, h), 3.14159 * D * D * h / 12 * q),
     SURFACE((D, h), pi * D * D / 4 + pi * D / 2 * sqrt(h * h + D * D / 4))},
    {"Frustum of Cone", "_CONEFRUSTUM", "_CONEFRUSTUM_2", K::Plain, "FRUSTUM OF CONE:", kFrustumOfConeRows, kKeeps,
     VOLUME((D, d, h), (D * D + d * d + D * d) * 3.14159 * h * q / 12),
     SURFACE((D, d, h), pi * D * D / 4 + pi * d * d / 4 + pi * (D + d) / 2 * sqrt(h * h + (D - d) * (D - d) / 4))},
    {"Barrel", "_BARREL", "_BARREL_2", K::Plain, "BARREL:", kBarrelRows, kKeeps,
     VOLUME((d, D, h), 0.26 * h * (2 * D * D + d * d) * q),  // d ends, D middle
     Noted(SURFACE((d, D, h), BarrelSide(d, D, h) + pi * d * d / 2),
           "The staves are taken as circular arcs, each through the rims of the two ends and the widest point at "
           "the middle, and both heads are closed.")},
    {"Oblong 1", "_OBLONG1", "_OBLONG1_2", K::Plain, "OBLONG1:", kOblongRows, kKeeps, Noted(kOblong, kOblong1Note),
     kOblong1Surface},
    {"Oblong 2", "_OBLONG2", "_OBLONG2_2", K::Plain, "OBLONG2:", kOblongRows, kKeeps, Noted(kOblong, kOblong2Note),
     kOblong2Surface},
    // Tanks: the contents up to the level h measured from the bottom.
    {"Tank_Round", "_TANKROUND", "_TANKROUND_2", K::Plain, "TANK (ROUND):", kTankRoundRows, kKeeps,
     LevelWithin(TANK_VOLUME((D, L, h), sqrt(D * y - y * y), S * L * q), "h", "D", kWarningDimensions),
     Noted(SURFACE((D, L, h), pi * D * L + pi * D * D / 2), kWholeTank)},
    {"Tank_Milk tank", "_TANKMILK", "_TANKMILK_2", K::Plain, "TANK (MILK TANK):", kMilkTankRows, kKeeps,
     LevelWithin(TANK_VOLUME((a, b, L, h), sqrt(b * y - y * y) * (a / b), S * L * q), "h", "b", kWarningData),
     Noted(SURFACE((a, b, L, h), 4 * RG(0, a * a, b * b) * L + pi * a * b / 2),
           "The whole closed tank, whatever the level. The perimeter of the ellipse is 4 * RG(0, a * a, b * b).")},
    {"Tank_Trapezoidal", "_TANKTRAP", "_TANKTRAP_2", K::Plain, "TANK (trapezoidal):", kTrapezoidalTankRows, kKeeps,
     LevelWithin(VOLUME((a, b, H, L, h), ((b - a) * h / H + a + a) * 0.5 * h * L * q), "h", "H", kWarningData),
     Noted(SURFACE((a, b, H, L, h), (a + b + 2 * sqrt(H * H + (b - a) * (b - a) / 4)) * L + (a + b) * H),
           "The whole closed trough with its lid, both sloped sides equally steep, whatever the level.")},
};
// clang-format on

#undef TANK_VOLUME
#undef VOLUME

// The rows as written plus what follows from them: the picker position and the check order.
constexpr auto Completed()
{
    std::array<ShapeInfo, std::size(kCatalogue)> shapes{};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        ShapeInfo shape = kCatalogue[i];
        shape.index = static_cast<int>(i);
        const bool lengthFirst = shape.volume.lengthFirst;
        std::size_t n = 0;
        if (lengthFirst)
            shape.checkOrder[n++] = Field::PL;
        for (const PanelRow& row : shape.rows) {
            if (!(lengthFirst && row.field == Field::PL) && n < kMaxFormulaInputs)
                shape.checkOrder[n++] = row.field;
        }
        shapes[i] = shape;
    }
    return shapes;
}

constexpr auto kShapes = Completed();

// Each formula names exactly the shown fields, so no input goes unread and none is read that the panel hides.
constexpr bool FormulasTakeTheirRows()
{
    for (const ShapeInfo& shape : kShapes) {
        if (shape.volume.evaluate == nullptr || shape.volume.inputCount != shape.rows.size())
            return false;
        if (shape.volume.lengthFirst && shape.rows.back().field != Field::PL)
            return false;
        if (shape.surface.evaluate == nullptr || shape.surface.inputCount != shape.volume.inputCount)
            return false;
        for (std::size_t i = 0; i < shape.volume.inputCount; ++i) {
            if (shape.surface.names[i] != shape.volume.names[i])
                return false;
        }
    }
    return true;
}
static_assert(FormulasTakeTheirRows(),
              "a formula names one input per shown field, in check order, and the surface the volume's inputs");

}  // namespace

std::span<const ShapeInfo> Shapes()
{
    return kShapes;
}

const ShapeInfo* ShapeAt(int index)
{
    if (index < 0 || index >= static_cast<int>(kShapes.size()))
        return nullptr;
    return &kShapes[static_cast<std::size_t>(index)];
}

const ShapeInfo* FindShape(std::string_view name)
{
    // By an index made once, on the first call.
    static const auto index = [] {
        std::unordered_map<std::string_view, const ShapeInfo*> made;
        // The first shape of a name wins, as a search from the top would find it.
        for (const ShapeInfo& shape : kShapes)
            made.emplace(shape.name, &shape);
        return made;
    }();
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

std::span<const RoundedConstant> RoundedConstants()
{
    using std::numbers::pi;
    static const RoundedConstant constants[] = {
        {"3.14159", "π", pi},
        {"3.1416", "π", pi},
        {"12.56636", "4π", 4 * pi},
        {"0.7854", "π/4", pi / 4},
        {"2.0944", "2π/3", 2 * pi / 3},
        {"0.26", "π/12", pi / 12},
        {"0.0116", "π/270", pi / 270},
        {"0.61685", "π²/16", pi * pi / 16},
        {"1.2337", "π²/8", pi * pi / 8},
        {"2.4674", "π²/4", pi * pi / 4},
        {"0.866", "√3/2", std::numbers::sqrt3 / 2},
        {"2.598", "3√3/2", 3 * std::numbers::sqrt3 / 2},
        {"3.4641", "2√3", 2 * std::numbers::sqrt3},
        {"1.72", "√(25 + 10√5)/4", std::sqrt(25 + 10 * std::sqrt(5.0)) / 4},
        {"4.828", "2 + 2√2", 2 + 2 * std::numbers::sqrt2},
        {"0.5", "1/2", 0.5},
    };
    return constants;
}

namespace {

// The numbers with a decimal point in an expression's text, in order ("0.7854" in "0.7854 * D * D"); the digits of
// a name such as R1 are none.
std::vector<std::string_view> DecimalNumbersIn(std::string_view text)
{
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    const auto isWordChar = [&](std::size_t at) {
        return at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_');
    };
    std::vector<std::string_view> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        if (!isWordChar(i)) {
            ++i;
        } else if (!isDigit(i)) {
            while (isWordChar(i))
                ++i;
        } else {
            while (isDigit(i))
                ++i;
            if (i < text.size() && text[i] == '.' && isDigit(i + 1)) {
                ++i;
                while (isDigit(i))
                    ++i;
                numbers.push_back(text.substr(start, i - start));
            }
        }
    }
    return numbers;
}

const RoundedConstant* RoundedConstantWritten(std::string_view text)
{
    for (const RoundedConstant& entry : RoundedConstants())
        if (entry.text == text)
            return &entry;
    return nullptr;
}

}  // namespace

std::vector<FormulaConstant> FormulaConstants(const VolumeFormula& formula)
{
    std::vector<FormulaConstant> found;
    for (const std::string_view text : {formula.halfChord, formula.expression}) {
        for (const std::string_view constant : DecimalNumbersIn(text)) {
            const bool seen = std::any_of(found.begin(), found.end(),
                                          [&](const FormulaConstant& earlier) { return earlier.text == constant; });
            if (!seen)
                found.push_back({constant, RoundedConstantWritten(constant)});
        }
    }
    return found;
}

}  // namespace quillet
