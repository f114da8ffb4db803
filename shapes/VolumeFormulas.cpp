#include "shapes/VolumeFormulas.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace quillet {

namespace {

using F = Field;
using Status = VolumeOutcome::Status;

constexpr std::size_t kMaxInputs = 5;

// Input values in check order.
using Values = std::array<double, kMaxInputs>;
using Evaluator = double (*)(const Values& v, double q);

struct Inputs {
    std::array<Field, kMaxInputs> fields{};
    std::size_t count = 0;

    constexpr Inputs(std::initializer_list<Field> list)
    {
        for (Field field : list)
            fields[count++] = field;
    }
};

// A tank's fill level h must lie within 0 .. limit; positions are in check order.
struct LevelCheck {
    int level = -1;
    int limit = -1;
    std::string_view warning;
};

struct Formula {
    std::string_view shape;
    Inputs inputs;
    bool lengthFirst;  // the first input (the length) is checked and read before the others are looked at
    LevelCheck check;
    Evaluator evaluate;
};

constexpr bool kLengthFirst = true;
constexpr bool kAllAtOnce = false;
constexpr LevelCheck kNoCheck{};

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

// Bars and wires read their length first, so it stands first among their values.
constexpr Evaluator kRectangularBar = [](const Values& v, double q) {
    const double L = v[0], W = v[1], T = v[2];
    return W * T * L * q;
};
constexpr Evaluator kHexagonalBar = [](const Values& v, double q) {
    const double L = v[0], W = v[1];
    return 0.866 * W * W * L * q;
};
constexpr Evaluator kRoundBar = [](const Values& v, double q) {
    const double L = v[0], D = v[1];
    return 0.7854 * D * D * L * q;
};
constexpr Evaluator kSquareBar = [](const Values& v, double q) {
    const double L = v[0], W = v[1];
    return W * W * L * q;
};

constexpr Evaluator kRectangularPlate = [](const Values& v, double q) {
    const double W = v[0], T = v[1], L = v[2];
    return W * T * L * q;
};
constexpr Evaluator kHexagonalPlate = [](const Values& v, double q) {
    const double W = v[0], T = v[1];
    return 0.866 * W * W * T * q;
};
constexpr Evaluator kRoundPlate = [](const Values& v, double q) {
    const double D = v[0], T = v[1];
    return 0.7854 * D * D * T * q;
};
constexpr Evaluator kSquarePlate = [](const Values& v, double q) {
    const double W = v[0], T = v[1];
    return W * W * T * q;
};

// U-Channel, H-Beam, I-Beam.
constexpr Evaluator kFourDimensionProfile = [](const Values& v, double q) {
    const double H = v[0], W = v[1], Ht = v[2], Wt = v[3], L = v[4];
    return (H * Ht + (W - Ht) * 2 * Wt) * L * q;
};

// 0.61685 and 1.2337: pi^2/16 and pi^2/8, the swept circle factor pi/4 times the centre-line arc R*pi/4 or R*pi/2.
constexpr Evaluator kElbow45 = [](const Values& v, double q) {
    const double R = v[0], d = v[1], t = v[2];
    return 0.61685 * R * (d * d - (d - 2 * t) * (d - 2 * t)) * q;
};
constexpr Evaluator kElbow45Bore = [](const Values& v, double q) {
    const double R = v[0], d = v[1], t = v[2];
    return 0.61685 * R * (d - 2 * t) * (d - 2 * t) * q;
};
constexpr Evaluator kElbow90 = [](const Values& v, double q) {
    const double R = v[0], d = v[1], t = v[2];
    return 1.2337 * R * (d * d - (d - 2 * t) * (d - 2 * t)) * q;
};
constexpr Evaluator kElbow90Bore = [](const Values& v, double q) {
    const double R = v[0], d = v[1], t = v[2];
    return 1.2337 * R * (d - 2 * t) * (d - 2 * t) * q;
};

// Both oblongs: two half-circle ends of diameters d and D whose centres lie a apart, thickness h.
constexpr Evaluator kOblong = [](const Values& v, double q) {
    const double d = v[0], D = v[1], a = v[2], h = v[3];
    return ((d + D) * 0.5 * a + (d * d + D * D) * 3.14159 / 8) * h * q;
};

// Every formula keeps its own rounded constants (3.1416 for the round pipe, 3.14159 elsewhere) and its order of
// operations: users check items against figures worked with these very numbers, so neither is to be "improved".
constexpr Formula kFormulas[] = {
    // Profiles with the family "Free-Size".
    {"Angle",
     {F::P1, F::P2, F::P3, F::PL},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double H = v[0], W = v[1], T = v[2], L = v[3];
         return (H * T + (W - T) * T) * L * q;
     }},
    {"Tee Bar",
     {F::P1, F::P2, F::P3, F::PL},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double H = v[0], W = v[1], T = v[2], L = v[3];
         return (W * T + (H - T) * T) * L * q;
     }},
    {"U-Channel", {F::P1, F::P2, F::P3, F::P4, F::PL}, kAllAtOnce, kNoCheck, kFourDimensionProfile},
    {"H-Beam", {F::P1, F::P2, F::P3, F::P4, F::PL}, kAllAtOnce, kNoCheck, kFourDimensionProfile},
    {"I-Beam", {F::P1, F::P2, F::P3, F::P4, F::PL}, kAllAtOnce, kNoCheck, kFourDimensionProfile},

    // Bars and wires.
    {"Bar_Rectangular", {F::PL, F::P1, F::P2}, kLengthFirst, kNoCheck, kRectangularBar},
    {"Bar_Hexagonal", {F::PL, F::P2}, kLengthFirst, kNoCheck, kHexagonalBar},  // W across flats
    {"Bar_Round", {F::PL, F::P2}, kLengthFirst, kNoCheck, kRoundBar},
    {"Bar_Square", {F::PL, F::P2}, kLengthFirst, kNoCheck, kSquareBar},
    {"Wire_Rectangular", {F::PL, F::P1, F::P2}, kLengthFirst, kNoCheck, kRectangularBar},
    {"Wire_Hexagonal", {F::PL, F::P2}, kLengthFirst, kNoCheck, kHexagonalBar},
    {"Wire_Round", {F::PL, F::P2}, kLengthFirst, kNoCheck, kRoundBar},
    {"Wire_Square", {F::PL, F::P2}, kLengthFirst, kNoCheck, kSquareBar},

    // Plates and sheets.
    {"Plate_Rectangular", {F::P1, F::P2, F::PL}, kAllAtOnce, kNoCheck, kRectangularPlate},
    {"Plate_Hexagonal", {F::P1, F::P2}, kAllAtOnce, kNoCheck, kHexagonalPlate},
    {"Plate_Round", {F::P1, F::P2}, kAllAtOnce, kNoCheck, kRoundPlate},
    {"Plate_Square", {F::P1, F::P2}, kAllAtOnce, kNoCheck, kSquarePlate},
    {"Sheet_Rectangular", {F::P1, F::P2, F::PL}, kAllAtOnce, kNoCheck, kRectangularPlate},
    {"Sheet_Hexagonal", {F::P1, F::P2}, kAllAtOnce, kNoCheck, kHexagonalPlate},
    {"Sheet_Round", {F::P1, F::P2}, kAllAtOnce, kNoCheck, kRoundPlate},
    {"Sheet_Square", {F::P1, F::P2}, kAllAtOnce, kNoCheck, kSquarePlate},

    // Pipes (the round pipe alone uses 3.1416) and the channel.
    {"Pipe_Rectangular",
     {F::P1, F::P2, F::P3, F::PL},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double W = v[0], H = v[1], T = v[2], L = v[3];
         return (W * H - (W - 2 * T) * (H - 2 * T)) * L * q;
     }},
    {"Pipe_Hexagonal",
     {F::P1, F::P2, F::PL},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double W = v[0], T = v[1], L = v[2];
         return 3.4641 * T * (W - T) * L * q;
     }},
    {"Pipe_Round",
     {F::P1, F::P2, F::PL},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double D = v[0], T = v[1], L = v[2];
         return 3.1416 * T * (D - T) * L * q;
     }},
    {"Pipe_Square",
     {F::P1, F::P2, F::PL},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double W = v[0], T = v[1], L = v[2];
         return 4 * T * (W - T) * L * q;
     }},
    {"C-Channel",
     {F::A1, F::B1, F::C1, F::D1, F::L1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double H = v[0], W = v[1], T = v[2], C = v[3], L = v[4];
         return (2 * C + H + 2 * W - 4 * T) * T * L * q;
     }},

    // Elbows: R bend radius, d outside diameter, t wall.
    {"45° Elbow", {F::A1, F::B1, F::C1}, kAllAtOnce, kNoCheck, kElbow45},
    {"45° Elbow (internal space)", {F::A1, F::B1, F::C1}, kAllAtOnce, kNoCheck, kElbow45Bore},
    {"90° Elbow", {F::A1, F::B1, F::C1}, kAllAtOnce, kNoCheck, kElbow90},
    {"90° Elbow (internal space)", {F::A1, F::B1, F::C1}, kAllAtOnce, kNoCheck, kElbow90Bore},

    // Prisms.
    {"Cube",
     {F::A1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double A = v[0];
         return A * A * A * q;
     }},
    {"Rectangular Prism",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double A = v[0], B = v[1], L = v[2];
         return A * B * L * q;
     }},
    {"Triangular Prism 1",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     kNoCheck,  // right triangle, legs a and b
     [](const Values& v, double q) {
         const double a = v[0], b = v[1], L = v[2];
         return 0.5 * a * b * L * q;
     }},
    {"Triangular Prism 2",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     kNoCheck,  // isosceles triangle, base a, sides b
     [](const Values& v, double q) {
         const double a = v[0], b = v[1], L = v[2];
         return std::sqrt(b * b - a * a / 4) * (0.5 * a) * L * q;
     }},
    {"Pentagonal Prism",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double s = v[0], h = v[1];
         return 1.72 * s * s * h * q;
     }},
    {"Hexagonal Prism",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double s = v[0], h = v[1];
         return 2.598 * s * s * h * q;
     }},
    {"Octagonal Prism",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double s = v[0], h = v[1];
         return 4.828 * s * s * h * q;
     }},
    {"Elliptic Prism",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     kNoCheck,  // a and b are the full axes
     [](const Values& v, double q) {
         const double a = v[0], b = v[1], L = v[2];
         return 3.14159 * a * b * L * q / 4;
     }},
    {"Trapezoid",
     {F::A1, F::B1, F::C1, F::D1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double a = v[0], b = v[1], h = v[2], L = v[3];
         return (a + b) * 0.5 * h * L * q;
     }},
    {"Cylinder",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double D = v[0], L = v[1];
         return D * D / 4 * 3.14159 * L * q;
     }},
    {"Arch",
     {F::A1, F::B1, F::C1, F::D1},
     kAllAtOnce,
     kNoCheck,  // A in degrees
     [](const Values& v, double q) {
         const double R1 = v[0], R2 = v[1], A = v[2], L = v[3];
         return (R1 * R1 - R2 * R2) * 3.14159 * (A / 360) * L * q;
     }},

    // Pyramids.
    {"Regular Pyramid",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double a = v[0], b = v[1], h = v[2];
         return a * b * h * q / 3;
     }},
    {"Triangular Pyramid",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double a = v[0], b = v[1], h = v[2];
         return a * b * h * q / 6;
     }},
    {"Pentagonal Pyramid",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double s = v[0], h = v[1];
         return 1.72 * s * s * h * q / 3;
     }},
    {"Hexagonal Pyramid",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double s = v[0], h = v[1];
         return 2.598 * s * s * h * q / 3;
     }},
    {"Octagonal Pyramid",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double s = v[0], h = v[1];
         return 4.828 * s * s * h * q / 3;
     }},
    {"Frustum of Pyramid",
     {F::A1, F::B1, F::C1, F::D1, F::L1},
     kAllAtOnce,
     kNoCheck,  // a, b top; A, B bottom
     [](const Values& v, double q) {
         const double a = v[0], b = v[1], A = v[2], B = v[3], h = v[4];
         return ((2 * A + a) * B + (2 * a + A) * b) * (h / 6) * q;
     }},

    // Spheres and round solids.
    {"Sphere",
     {F::A1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double D = v[0];
         return 3.14159 * D * D * D * q / 6;
     }},
    {"Ellipsoid (Spheroid)",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     kNoCheck,  // radii
     [](const Values& v, double q) {
         const double X = v[0], Y = v[1], Z = v[2];
         return 12.56636 * X * Y * Z * q / 3;
     }},
    {"Spherical Segment",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double h = v[0], r = v[1];
         return 3.14159 * h * h / 6 * (6 * r - 2 * h) * q;
     }},
    {"Spherical Sector",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double h = v[0], r = v[1];
         return 2.0944 * r * r * h * q;
     }},
    {"Spherical Wedge",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,  // a in degrees
     [](const Values& v, double q) {
         const double a = v[0], r = v[1];
         return 0.0116 * a * r * r * r * q;
     }},
    {"Hollow Sphere",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double D = v[0], d = v[1];
         return (D * D * D - d * d * d) * 3.14159 * q / 6;
     }},
    {"Torus",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,  // d tube, D centre line
     [](const Values& v, double q) {
         const double d = v[0], D = v[1];
         return 2.4674 * D * d * d * q;
     }},
    {"Cone",
     {F::A1, F::B1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double D = v[0], h = v[1];
         return 3.14159 * D * D * h / 12 * q;
     }},
    {"Frustum of Cone",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     kNoCheck,
     [](const Values& v, double q) {
         const double D = v[0], d = v[1], h = v[2];
         return (D * D + d * d + D * d) * 3.14159 * h * q / 12;
     }},
    {"Barrel",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     kNoCheck,  // d ends, D middle
     [](const Values& v, double q) {
         const double d = v[0], D = v[1], h = v[2];
         return 0.26 * h * (2 * D * D + d * d) * q;
     }},
    {"Oblong 1", {F::A1, F::B1, F::C1, F::D1}, kAllAtOnce, kNoCheck, kOblong},
    {"Oblong 2", {F::A1, F::B1, F::C1, F::D1}, kAllAtOnce, kNoCheck, kOblong},

    // Tanks: the contents up to the level h measured from the bottom.
    {"Tank_Round",
     {F::A1, F::B1, F::C1},
     kAllAtOnce,
     {2, 0, kWarningDimensions},  // h within D
     [](const Values& v, double q) {
         const double D = v[0], L = v[1], h = v[2];
         const double S = StripArea(h, [D](double y) { return std::sqrt(D * y - y * y); });
         return S * L * q;
     }},
    {"Tank_Milk tank",
     {F::A1, F::B1, F::C1, F::D1},
     kAllAtOnce,
     {3, 1, kWarningData},  // h within b
     [](const Values& v, double q) {
         const double a = v[0], b = v[1], L = v[2], h = v[3];
         const double S = StripArea(h, [a, b](double y) { return std::sqrt(b * y - y * y) * (a / b); });
         return S * L * q;
     }},
    {"Tank_Trapezoidal",
     {F::A1, F::B1, F::C1, F::D1, F::L1},
     kAllAtOnce,
     {4, 2, kWarningData},  // h within H
     [](const Values& v, double q) {
         const double a = v[0], b = v[1], H = v[2], L = v[3], h = v[4];
         const double w = (b - a) * h / H + a;  // width at the level
         return (w + a) * 0.5 * h * L * q;
     }},
};

static_assert(std::size(kFormulas) == 62);

const Formula* FindFormula(std::string_view shape)
{
    for (const Formula& formula : kFormulas) {
        if (formula.shape == shape)
            return &formula;
    }
    return nullptr;
}

// Runs the formula between clearing and reading the floating-point flags. The optimiser treats those two calls as
// unrelated to the arithmetic and could compute the formula before the first or after the second; passing the
// inputs and the result through volatile objects keeps every operation between them.
double EvaluateWatched(const Formula& formula, const Values& read, double q)
{
    volatile double pinned[kMaxInputs + 1] = {};
    for (std::size_t i = 0; i < formula.inputs.count; ++i)
        pinned[i] = read[i];
    pinned[kMaxInputs] = q;

    FloatingPointWatch watch;
    Values values{};
    for (std::size_t i = 0; i < formula.inputs.count; ++i)
        values[i] = pinned[i];
    const double quantity = pinned[kMaxInputs];
    const volatile double volume = formula.evaluate(values, quantity);
    watch.Check();
    return volume;
}

VolumeOutcome Missing()
{
    return VolumeOutcome{Status::Missing, 0, {}};
}

}  // namespace

std::span<const Field> InputsInCheckOrder(const ShapeInfo& shape)
{
    const Formula* formula = FindFormula(shape.name);
    if (!formula)
        return {};
    return std::span<const Field>(formula->inputs.fields.data(), formula->inputs.count);
}

VolumeOutcome ComputeVolume(const ShapeInfo& shape, const FieldText& text, int32_t quantity)
{
    const Formula* formula = FindFormula(shape.name);
    if (!formula)
        return Missing();
    const Inputs& inputs = formula->inputs;

    Values values{};
    std::size_t rest = 0;
    if (formula->lengthFirst) {
        const std::string length = text(inputs.fields[0]);
        if (length.empty())
            return Missing();
        values[0] = ParseDecimal(length);
        rest = 1;
    }
    std::array<std::string, kMaxInputs> texts;
    for (std::size_t i = rest; i < inputs.count; ++i) {
        texts[i] = text(inputs.fields[i]);
        if (texts[i].empty())
            return Missing();
    }
    for (std::size_t i = rest; i < inputs.count; ++i)
        values[i] = ParseDecimal(texts[i]);

    const LevelCheck& check = formula->check;
    if (check.level >= 0) {
        const double h = values[check.level];
        const double limit = values[check.limit];
        if (h > limit || !(h >= 0))
            return VolumeOutcome{Status::Warning, 0, check.warning};
    }

    return VolumeOutcome{Status::Computed, EvaluateWatched(*formula, values, static_cast<double>(quantity)), {}};
}

}  // namespace quillet
