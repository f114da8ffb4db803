/*
 * Compares the surface expressions of the shape catalogue with independent geometry. The helpers
 * measure straight solids, turned profiles, polyhedra and one surface integral. Each row of the
 * first table pairs panel inputs with a function that builds the same solid from them; the inputs
 * travel as text through ComputeVolume and as numbers into that function, and both results must
 * agree. A second table sets catalogue shapes against each other at their limits, and the last
 * tests cover tank levels, an outline that cannot exist, and the special functions for barrels and
 * ellipses.
 */
#include "shapes/CurvedSurfaces.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/VolumeFormulas.h"

#include "tests/core/Outlines.h"
#include "tests/core/PanelTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The surfaces of the shape table against geometry built here from the shape itself: its section as a polygon, its
// profile turned about its axis, its faces as polygons in space, or a surface integral. Curved outlines are followed
// by chords and extrapolated to their exact lengths (Outlines.h).

namespace quillet {
namespace {

using F = Field;
using namespace test_support;

// A straight solid of length L whose section is the outline less the holes: both ends and every side face.
double Prism(const Pieces& outline, double L, const std::vector<Pieces>& holes = {})
{
    // A hole takes area from the ends but adds its own wall along the length. The rectangular pipe
    // of 60 x 40 x 3 has the section 2400 - 1836 = 564 and the outline 200 + 176 = 376, so 600 of
    // it have 2 * 564 + 376 * 600 = 226728.
    double section = Area(outline), around = Perimeter(outline);
    for (const Pieces& hole : holes) {
        section -= Area(hole);
        around += Perimeter(hole);
    }
    return 2 * section + around * L;
}

// The surface a profile (x the distance from the axis, y along it) sweeps turning through `turn` radians about the
// axis: every chord a frustum.
double Turned(const Pieces& profile, double turn = 2 * pi)
{
    // A chord sweeps its length times the path of its midpoint, which is exact for a straight
    // edge. An edge lying on the axis has x = 0 at both ends and adds nothing, so closed outlines
    // may run along the axis. Negative x would subtract, so profiles stay on one side. For a turn
    // of less than a full circle the two cut faces are not included.
    return Extrapolated([&](int n) {
        return ChordSum(profile, n, [turn](P a, P b) { return turn * (a.x + b.x) / 2 * Length(b - a); });
    });
}

struct P3 {
    double x, y, z;
};

// The faces of a polyhedron, each a plane polygon: the sum of their areas.
double Faces(const std::vector<std::vector<P3>>& faces)
{
    double sum = 0;
    for (const std::vector<P3>& face : faces) {
        // Sums the cross products of neighbouring corners, which gives a vector square to the face
        // and twice its area long, wherever the face lies in space. The corners must follow the
        // outline in order. For (0,0,0), (3,0,0), (0,4,0) the sum is (0,0,12) and the area 6.
        P3 normal{0, 0, 0};
        for (std::size_t i = 0; i < face.size(); ++i) {
            const P3& a = face[i];
            // The modulo closes the outline from the last corner to the first; without that edge
            // the sum would depend on where the origin lies.
            const P3& b = face[(i + 1) % face.size()];
            normal = {normal.x + a.y * b.z - a.z * b.y, normal.y + a.z * b.x - a.x * b.z,
                      normal.z + a.x * b.y - a.y * b.x};
        }
        // The length is taken per face before adding, so the direction in which a face is listed
        // does not matter and opposite faces cannot cancel. A face shrunk to a point or a line
        // adds 0.
        sum += std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z) / 2;
    }
    return sum;
}

// A pyramid on a plane base with its apex anywhere above it.
double Pyramid(const std::vector<P>& base, P3 apex)
{
    // The first face is the base, filled corner by corner while the side triangles are appended
    // behind it. It is reached by index on each round because appending may move the faces in
    // memory.
    std::vector<std::vector<P3>> faces(1);
    for (std::size_t i = 0; i < base.size(); ++i) {
        const P a = base[i], b = base[(i + 1) % base.size()];
        faces[0].push_back({a.x, a.y, 0});
        faces.push_back({{a.x, a.y, 0}, {b.x, b.y, 0}, apex});
    }
    return Faces(faces);
}

std::vector<P> RegularCorners(int n, double side)
{
    // Radius of the circle through the corners: half a side is radius * sin(pi / n). A hexagon of
    // side 2 gives 2 / (2 * 0.5) = 2.
    const double radius = side / (2 * std::sin(pi / n));
    std::vector<P> corners;
    for (int i = 0; i < n; ++i)
        corners.push_back({radius * std::cos(2 * pi * i / n), radius * std::sin(2 * pi * i / n)});
    return corners;
}

// The hull of two round ends: both circles joined by their two outer tangents, found as the directions n with
// n·(c2 − c1) = r1 − r2.
Pieces TwoEnds(P c1, double r1, P c2, double r2)
{
    const P d = c2 - c1;
    const double dist = Length(d), along = std::atan2(d.y, d.x);
    // Angle between the line of centres and the directions to the tangent points, the same on both
    // circles. It exists while the centres are apart by at least the difference of the radii;
    // otherwise acos gets a value outside -1 to 1, or 0 / 0 for equal circles on one centre. Radii
    // 1 and 2 at distance 10 give acos(-0.1), about 95.7°.
    const double beta = std::acos((r1 - r2) / dist);
    const auto point = [](P c, double r, double angle) {
        return P{c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
    };
    // Runs once round anticlockwise: tangent, far end, tangent back, near end. The larger circle
    // gets the longer arc, about 191.5° against 168.5° in that example. The 2 * pi in the last arc
    // makes its end angle greater than its start, so it goes round the outside and not back
    // between the tangents.
    return {Line(point(c1, r1, along - beta), point(c2, r2, along - beta)), Arc(c2, r2, along - beta, along + beta),
            Line(point(c2, r2, along + beta), point(c1, r1, along + beta)),
            Arc(c1, r1, along + beta, along - beta + 2 * pi)};
}

// The circle through three points, as the arc from the first through the second to the third.
Piece ArcThrough(P a, P b, P c)
{
    // Zero when the three points lie on one line; the centre then comes from a division by zero.
    // Straight staves therefore cannot be drawn with this helper.
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const P centre{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                   (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
    const double from = std::atan2(a.y - centre.y, a.x - centre.x);
    double to = std::atan2(c.y - centre.y, c.x - centre.x);
    const double through = std::atan2(b.y - centre.y, b.x - centre.x);
    // The way round that passes the middle point.
    const auto between = [](double x, double lo, double hi) {
        // Handles both directions, since `from` may be the larger angle. Both ends are excluded.
        return (lo < hi) ? (x > lo && x < hi) : (x > hi && x < lo);
    };
    // atan2 yields angles from -pi to pi, so the plain range can be the wrong arc. Through (3,-5),
    // (1.5,0), (3,5) the ends are at about -146.6° and 146.6° and the middle at 180°, outside that
    // range; the end becomes -213.4° and the arc a short one of 66.8° bending inwards.
    if (!between(through, from, to))
        to += (to > from ? -2 : 2) * pi;
    return Arc(centre, Length(a - centre), from, to);
}

// ∫∫ |∂r/∂u × ∂r/∂φ| du dφ of the ellipsoid of radii a, b, c with u = cos θ: the trapezoid rule in φ (periodic, so
// it converges geometrically) and Romberg in u.
double EllipsoidSurface(double a, double b, double c)
{
    // The inner integral over phi at a fixed height u. At the poles, u = -1 and 1, the first two
    // terms under the root vanish and it gives 2 * pi * a * b, so the ends need no special
    // treatment.
    const auto around = [&](double u) {
        constexpr int kSteps = 512;
        double sum = 0;
        for (int i = 0; i < kSteps; ++i) {
            const double phi = 2 * pi * i / kSteps, s2 = 1 - u * u;
            const double cp = std::cos(phi), sp = std::sin(phi);
            sum += std::sqrt(b * b * c * c * s2 * cp * cp + a * a * c * c * s2 * sp * sp + a * a * b * b * u * u);
        }
        return sum * 2 * pi / kSteps;
    };
    return Extrapolated([&](int n) {
        // Trapezoid rule over u from -1 to 1 in n steps of width 2 / n, the two ends counted half.
        // Extrapolated combines the results for different n.
        double sum = (around(-1) + around(1)) / 2;
        for (int i = 1; i < n; ++i)
            sum += around(-1 + 2.0 * i / n);
        return sum * 2 / n;
    });
}

// --- One row per shape ---------------------------------------------------------------------------------------------

using V = std::vector<double>;

struct SurfaceCase {
    std::string_view shape;
    // The order matters twice over: it is the order of the texts, and the functions below pick
    // their values by position as v[0], v[1] and so on. Reordering a row means renumbering its
    // function.
    std::vector<std::pair<Field, double>> inputs;  // in panel order
    std::function<double(const V&)> geometry;      // of the inputs' values, in that order
};

// Test names may not hold blanks, brackets or signs, so these are dropped: "Bar_Round" becomes
// BarRound. The degree sign is more than one byte in UTF-8 and each byte may be negative as a
// char, hence the cast before isalnum. Names that differ merely in dropped characters would
// collide.
std::string CaseName(std::string_view shape)
{
    std::string name;
    for (const char c : shape)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

// Found by the test framework through the argument's namespace; without it a failing case would be
// shown as raw bytes.
void PrintTo(const SurfaceCase& c, std::ostream* os)
{
    *os << c.shape;
}

std::string Text(double value)
{
    char buffer[32];
    // Writes the shortest text that reads back as the same double, with a dot whatever the locale,
    // so text and geometry start from one value. 32 characters are enough for any double. to_chars
    // adds no terminator, so the string is built from the two ends.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

Texts TextsFor(const std::vector<std::pair<Field, double>>& inputs)
{
    Texts texts;
    for (const auto& [field, value] : inputs)
        texts.emplace_back(field, Text(value));
    return texts;
}

// The numeric twin of TextsFor, in the same order.
V ValuesOf(const std::vector<std::pair<Field, double>>& inputs)
{
    V values;
    for (const auto& input : inputs)
        values.push_back(input.second);
    return values;
}

// A hexagon of width W across flats: its corners lie on the circle of radius W / 2 / cos 30°.
Pieces HexagonAcrossFlats(double W)
{
    // Also used for bores: a wall measured square to the flats takes its thickness off both sides,
    // so a width of 30 with a wall of 2.5 leaves a hexagon of width 25.
    return Regular(6, W / 2 / std::cos(pi / 6));
}

// A solid round bar as a turned profile: base, side, top.
double TurnedCylinder(double D, double L)
{
    // The fourth edge, along the axis, is left out because it sweeps nothing. Plates and sheets
    // use this too, with their thickness as L. D = 12 and L = 80 give 36 pi + 960 pi + 36 pi =
    // 1032 pi.
    return Turned({Line({0, 0}, {D / 2, 0}), Line({D / 2, 0}, {D / 2, L}), Line({D / 2, L}, {0, L})});
}

// A bent tube of the tube diameter d around a centre line of radius R through `turn`, and its two end faces.
double Bend(double R, double d, double t, double turn, bool bore)
{
    const double outer = d / 2, inner = d / 2 - t;
    // The internal space is a solid filling the bore: its side is the inner wall and its ends are
    // full discs. The outer radius plays no part.
    if (bore)
        return Turned(Circle({R, 0}, inner), turn) + 2 * Area(Circle({0, 0}, inner));
    // The tube itself has both walls and two rings as ends. A diameter of 60.3 with a wall of 4
    // gives the radii 30.15 and 26.15. The ends are measured round the origin because their area
    // does not depend on where they sit.
    return Turned(Circle({R, 0}, outer), turn) + Turned(Circle({R, 0}, inner), turn) +
           2 * (Area(Circle({0, 0}, outer)) - Area(Circle({0, 0}, inner)));
}

// The sphere's profile from the angle `from` up to its top (angles from the equator).
Piece Meridian(double r, double from, double to = pi / 2)
{
    // Angles stay between -pi / 2 and pi / 2, which keeps x at or above 0. Starting at -pi / 2
    // gives the whole sphere.
    return Arc({0, 0}, r, from, to);
}

// clang-format off
const SurfaceCase kSurfaceCases[] = {
    {"Angle", {{F::P1, 50}, {F::P2, 30}, {F::P3, 4}, {F::PL, 200}},
     [](const V& v) { return Prism(Polygon(AngleCorners(v[0], v[1], v[2])), v[3]); }},
    {"Bar_Rectangular", {{F::P1, 20}, {F::P2, 5}, {F::PL, 100}}, [](const V& v) { return Prism(Rectangle(v[0], v[1]), v[2]); }},
    {"Bar_Hexagonal", {{F::P2, 17}, {F::PL, 120}}, [](const V& v) { return Prism(HexagonAcrossFlats(v[0]), v[1]); }},
    {"Bar_Round", {{F::P2, 12}, {F::PL, 80}}, [](const V& v) { return TurnedCylinder(v[0], v[1]); }},
    {"Bar_Square", {{F::P2, 15}, {F::PL, 90}}, [](const V& v) { return Prism(Rectangle(v[0], v[0]), v[1]); }},
    {"Tee Bar", {{F::P1, 40}, {F::P2, 60}, {F::P3, 5}, {F::PL, 150}},
     [](const V& v) { return Prism(Polygon(TeeCorners(v[0], v[1], v[2])), v[3]); }},
    // Lips turned in: the bottom flange's lip stands up, the top flange's hangs down.
    {"C-Channel", {{F::A1, 100}, {F::B1, 50}, {F::C1, 3}, {F::D1, 15}, {F::L1, 1000}},
     [](const V& v) {
         const double H = v[0], W = v[1], T = v[2], C = v[3];
         // With the values of this row the section is 3 * (100 + 94 + 24) = 654 and the outline
         // 442, so the surface is 2 * 654 + 442 * 1000 = 443308. C counts from the outside of the
         // flange, so a lip as high as T disappears into it.
         return Prism(Polygon({{0, 0}, {W, 0}, {W, C}, {W - T, C}, {W - T, T}, {T, T}, {T, H - T}, {W - T, H - T},
                               {W - T, H - C}, {W, H - C}, {W, H}, {0, H}}), v[4]);
     }},
    {"U-Channel", {{F::P1, 200}, {F::P2, 80}, {F::P3, 7}, {F::P4, 11}, {F::PL, 500}},
     [](const V& v) { return Prism(Polygon(ChannelCorners(v[0], v[1], v[2], v[3], v[3])), v[4]); }},
    {"H-Beam", {{F::P1, 300}, {F::P2, 300}, {F::P3, 11}, {F::P4, 19}, {F::PL, 2000}},
     [](const V& v) { return Prism(Polygon(BeamCorners(v[0], v[1], v[2], v[3], v[3])), v[4]); }},
    {"I-Beam", {{F::P1, 200}, {F::P2, 100}, {F::P3, 5.6}, {F::P4, 8.5}, {F::PL, 6000}},
     [](const V& v) { return Prism(Polygon(BeamCorners(v[0], v[1], v[2], v[3], v[3])), v[4]); }},
    {"Pipe_Rectangular", {{F::P1, 60}, {F::P2, 40}, {F::P3, 3}, {F::PL, 600}},
     [](const V& v) {
         const double W = v[0], H = v[1], T = v[2];
         // The wall comes off both sides of each dimension. Where the hole sits does not change
         // the result, since Prism uses areas and perimeters alone.
         return Prism(Rectangle(W, H), v[3], {Rectangle(W - 2 * T, H - 2 * T, {T, T})});
     }},
    {"Pipe_Hexagonal", {{F::P1, 30}, {F::P2, 2.5}, {F::PL, 400}},
     [](const V& v) { return Prism(HexagonAcrossFlats(v[0]), v[2], {HexagonAcrossFlats(v[0] - 2 * v[1])}); }},
    // The wall's section turned about the pipe's axis: outside, ends and inside.
    {"Pipe_Round", {{F::P1, 48.3}, {F::P2, 3.2}, {F::PL, 1000}},
     [](const V& v) {
         const double outer = v[0] / 2, inner = v[0] / 2 - v[1], L = v[2];
         // The edge at the inner radius sweeps the bore, so no separate hole is needed. Here the
         // radii are 24.15 and 20.95.
         return Turned(Polygon({{inner, 0}, {outer, 0}, {outer, L}, {inner, L}}));
     }},
    {"Pipe_Square", {{F::P1, 50}, {F::P2, 4}, {F::PL, 700}},
     [](const V& v) {
         const double W = v[0], T = v[1];
         return Prism(Rectangle(W, W), v[2], {Rectangle(W - 2 * T, W - 2 * T, {T, T})});
     }},
    {"45° Elbow", {{F::A1, 100}, {F::B1, 60.3}, {F::C1, 4}}, [](const V& v) { return Bend(v[0], v[1], v[2], pi / 4, false); }},
    {"45° Elbow (internal space)", {{F::A1, 80}, {F::B1, 50}, {F::C1, 3}},
     [](const V& v) { return Bend(v[0], v[1], v[2], pi / 4, true); }},
    {"90° Elbow", {{F::A1, 150}, {F::B1, 88.9}, {F::C1, 5}}, [](const V& v) { return Bend(v[0], v[1], v[2], pi / 2, false); }},
    {"90° Elbow (internal space)", {{F::A1, 150}, {F::B1, 88.9}, {F::C1, 5}},
     [](const V& v) { return Bend(v[0], v[1], v[2], pi / 2, true); }},
    {"Plate_Rectangular", {{F::P1, 1000}, {F::P2, 10}, {F::PL, 2000}}, [](const V& v) { return Prism(Rectangle(v[0], v[2]), v[1]); }},
    {"Plate_Hexagonal", {{F::P1, 200}, {F::P2, 8}}, [](const V& v) { return Prism(HexagonAcrossFlats(v[0]), v[1]); }},
    {"Plate_Round", {{F::P1, 300}, {F::P2, 12}}, [](const V& v) { return TurnedCylinder(v[0], v[1]); }},
    {"Plate_Square", {{F::P1, 250}, {F::P2, 6}}, [](const V& v) { return Prism(Rectangle(v[0], v[0]), v[1]); }},
    {"Sheet_Rectangular", {{F::P1, 1250}, {F::P2, 1.5}, {F::PL, 2500}}, [](const V& v) { return Prism(Rectangle(v[0], v[2]), v[1]); }},
    {"Sheet_Hexagonal", {{F::P1, 80}, {F::P2, 0.8}}, [](const V& v) { return Prism(HexagonAcrossFlats(v[0]), v[1]); }},
    {"Sheet_Round", {{F::P1, 4}, {F::P2, 0.5}}, [](const V& v) { return TurnedCylinder(v[0], v[1]); }},
    {"Sheet_Square", {{F::P1, 20}, {F::P2, 0.5}}, [](const V& v) { return Prism(Rectangle(v[0], v[0]), v[1]); }},
    {"Wire_Rectangular", {{F::P1, 2}, {F::P2, 3}, {F::PL, 4}}, [](const V& v) { return Prism(Rectangle(v[0], v[1]), v[2]); }},
    {"Wire_Hexagonal", {{F::P2, 2}, {F::PL, 1000}}, [](const V& v) { return Prism(HexagonAcrossFlats(v[0]), v[1]); }},
    {"Wire_Round", {{F::P2, 2}, {F::PL, 50}}, [](const V& v) { return TurnedCylinder(v[0], v[1]); }},
    {"Wire_Square", {{F::P2, 1.5}, {F::PL, 2}}, [](const V& v) { return Prism(Rectangle(v[0], v[0]), v[1]); }},
    {"Cube", {{F::A1, 7}}, [](const V& v) { return Prism(Rectangle(v[0], v[0]), v[0]); }},
    {"Rectangular Prism", {{F::A1, 2}, {F::B1, 3}, {F::C1, 5}}, [](const V& v) { return Prism(Rectangle(v[0], v[1]), v[2]); }},
    {"Triangular Prism 1", {{F::A1, 3}, {F::B1, 4}, {F::C1, 10}},
     [](const V& v) { return Prism(Polygon({{0, 0}, {v[0], 0}, {0, v[1]}}), v[2]); }},
    // Base 6, sides 5: the apex is 4 above the middle of the base.
    {"Triangular Prism 2", {{F::A1, 6}, {F::B1, 5}, {F::C1, 10}},
     [](const V&) { return Prism(Polygon({{0, 0}, {6, 0}, {3, 4}}), 10); }},
    {"Pentagonal Prism", {{F::A1, 2}, {F::B1, 10}}, [](const V& v) { return Prism(Polygon(RegularCorners(5, v[0])), v[1]); }},
    {"Hexagonal Prism", {{F::A1, 2}, {F::B1, 10}}, [](const V& v) { return Prism(Polygon(RegularCorners(6, v[0])), v[1]); }},
    {"Octagonal Prism", {{F::A1, 2}, {F::B1, 10}}, [](const V& v) { return Prism(Polygon(RegularCorners(8, v[0])), v[1]); }},
    {"Elliptic Prism", {{F::A1, 4}, {F::B1, 2}, {F::C1, 10}}, [](const V& v) { return Prism({Ellipse(v[0] / 2, v[1] / 2)}, v[2]); }},
    {"Trapezoid", {{F::A1, 2}, {F::B1, 4}, {F::C1, 3}, {F::D1, 10}},
     [](const V& v) {
         const double a = v[0], b = v[1], h = v[2];
         // The shorter side is centred over the longer, so both slanted sides are equal. With 2, 4
         // and height 3 each is sqrt(1 + 9) = 3.162, not the height itself.
         return Prism(Polygon({{0, 0}, {b, 0}, {(b + a) / 2, h}, {(b - a) / 2, h}}), v[3]);
     }},
    {"Cylinder", {{F::A1, 2}, {F::B1, 10}}, [](const V& v) { return TurnedCylinder(v[0], v[1]); }},
    {"Arch", {{F::A1, 3}, {F::B1, 1}, {F::C1, 90}, {F::D1, 2}},
     [](const V& v) {
         const double R1 = v[0], R2 = v[1], angle = v[2] * pi / 180;
         // Outer arc out, straight cut in, inner arc back, straight cut out; A1 and B1 are radii
         // here. For 3, 1, 90° and depth 2 the section is 2 pi and the outline 2 pi + 4, which
         // makes 8 pi + 8.
         return Prism({Arc({0, 0}, R1, 0, angle), Line({R1 * std::cos(angle), R1 * std::sin(angle)},
                                                       {R2 * std::cos(angle), R2 * std::sin(angle)}),
                       Arc({0, 0}, R2, angle, 0), Line({R2, 0}, {R1, 0})}, v[3]);
     }},
    {"Regular Pyramid", {{F::A1, 3}, {F::B1, 4}, {F::C1, 5}},
     [](const V& v) {
         const double a = v[0] / 2, b = v[1] / 2;
         // The base is centred under the apex, so the slant heights differ between the two pairs
         // of sides: sqrt(25 + 4) on the sides of 3 and sqrt(25 + 2.25) on those of 4. With the
         // base of 12 the sum is about 49.04.
         return Pyramid({{-a, -b}, {a, -b}, {a, b}, {-a, b}}, {0, 0, v[2]});
     }},
    {"Triangular Pyramid", {{F::A1, 3}, {F::B1, 4}, {F::C1, 5}},
     [](const V& v) { return Pyramid({{0, 0}, {v[0], 0}, {0, v[1]}}, {v[0] / 3, v[1] / 3, v[2]}); }},
    {"Pentagonal Pyramid", {{F::A1, 3}, {F::B1, 1}}, [](const V& v) { return Pyramid(RegularCorners(5, v[0]), {0, 0, v[1]}); }},
    {"Hexagonal Pyramid", {{F::A1, 3}, {F::B1, 1}}, [](const V& v) { return Pyramid(RegularCorners(6, v[0]), {0, 0, v[1]}); }},
    {"Octagonal Pyramid", {{F::A1, 3}, {F::B1, 1}}, [](const V& v) { return Pyramid(RegularCorners(8, v[0]), {0, 0, v[1]}); }},
    {"Frustum of Pyramid", {{F::A1, 1}, {F::B1, 2}, {F::C1, 3}, {F::D1, 4}, {F::L1, 6}},
     [](const V& v) {
         const double a = v[0] / 2, b = v[1] / 2, A = v[2] / 2, B = v[3] / 2, h = v[4];
         const std::vector<P3> top{{-a, -b, h}, {a, -b, h}, {a, b, h}, {-a, b, h}};
         const std::vector<P3> bottom{{-A, -B, 0}, {A, -B, 0}, {A, B, 0}, {-A, B, 0}};
         std::vector<std::vector<P3>> faces{top, bottom};
         // Top and bottom list their corners in the same order, so index i joins a corner to the
         // one above it. The top edge is walked backwards to keep each side's outline from
         // crossing itself.
         for (std::size_t i = 0; i < 4; ++i)
             faces.push_back({bottom[i], bottom[(i + 1) % 4], top[(i + 1) % 4], top[i]});
         return Faces(faces);
     }},
    {"Sphere", {{F::A1, 6}}, [](const V& v) { return Turned({Meridian(v[0] / 2, -pi / 2)}); }},
    {"Ellipsoid (Spheroid)", {{F::A1, 1}, {F::B1, 2}, {F::C1, 3}}, [](const V& v) { return EllipsoidSurface(v[0], v[1], v[2]); }},
    // The cut lies r - h above the centre.
    {"Spherical Segment", {{F::A1, 3}, {F::B1, 4}},
     [](const V& v) {
         const double h = v[0], r = v[1], from = std::asin((r - h) / r);
         // The flat cut plus the cap. For h = 3 and r = 4 the cut is 1 above the centre with
         // radius sqrt(15), so the sum is 15 pi + 24 pi. A height above r makes `from` negative,
         // and the cut falls below the centre.
         return Turned({Line({0, r - h}, {r * std::cos(from), r - h}), Meridian(r, from)});
     }},
    {"Spherical Sector", {{F::A1, 2}, {F::B1, 3}},
     [](const V& v) {
         const double h = v[0], r = v[1], from = std::asin((r - h) / r);
         // A cone from the centre out to the rim, closed by the cap; the flat disc between them
         // lies inside the solid and is not counted.
         return Turned({Line({0, 0}, {r * std::cos(from), r * std::sin(from)}), Meridian(r, from)});
     }},
    {"Spherical Wedge", {{F::A1, 90}, {F::B1, 2}},
     [](const V& v) {
         const double r = v[1];
         const Pieces halfDisc{Meridian(r, -pi / 2), Line({0, r}, {0, -r})};
         // The turn covers the round part alone, so the two half discs where the wedge is cut are
         // added. At 90° and r = 2 that is 4 pi + 2 * 2 pi = 8 pi.
         return Turned({Meridian(r, -pi / 2)}, v[0] * pi / 180) + 2 * Area(halfDisc);
     }},
    {"Hollow Sphere", {{F::A1, 4}, {F::B1, 2}},
     [](const V& v) { return Turned({Meridian(v[0] / 2, -pi / 2)}) + Turned({Meridian(v[1] / 2, -pi / 2)}); }},
    {"Torus", {{F::A1, 2}, {F::B1, 10}}, [](const V& v) { return Turned(Circle({v[1] / 2, 0}, v[0] / 2)); }},
    {"Cone", {{F::A1, 2}, {F::B1, 3}}, [](const V& v) { return Turned(Polygon({{0, 0}, {v[0] / 2, 0}, {0, v[1]}})); }},
    {"Frustum of Cone", {{F::A1, 4}, {F::B1, 2}, {F::C1, 3}},
     [](const V& v) { return Turned(Polygon({{0, 0}, {v[0] / 2, 0}, {v[1] / 2, v[2]}, {0, v[2]}})); }},
    {"Barrel", {{F::A1, 2}, {F::B1, 4}, {F::C1, 10}},
     [](const V& v) {
         const double r = v[0] / 2, R = v[1] / 2, k = v[2] / 2;
         // The middle of the barrel is at y = 0, so the stave passes (R, 0) and its ends mirror
         // each other. For 2, 4 and 10 it lies on a circle of radius 13 about (-11, 0).
         return Turned({Line({0, -k}, {r, -k}), ArcThrough({r, -k}, {R, 0}, {r, k}), Line({r, k}, {0, k})});
     }},
    {"Oblong 1", {{F::A1, 2}, {F::B1, 4}, {F::C1, 10}, {F::D1, 1}},
     [](const V& v) { return Prism(TwoEnds({0, 0}, v[0] / 2, {v[2], 0}, v[1] / 2), v[3]); }},
    // Both ends stand on the straight side y = 0, a apart along it.
    {"Oblong 2", {{F::A1, 2}, {F::B1, 4}, {F::C1, 10}, {F::D1, 2}},
     [](const V& v) { return Prism(TwoEnds({0, v[0] / 2}, v[0] / 2, {v[2], v[1] / 2}, v[1] / 2), v[3]); }},
    {"Tank_Round", {{F::A1, 1}, {F::B1, 3}, {F::C1, 0.4}}, [](const V& v) { return TurnedCylinder(v[0], v[1]); }},
    {"Tank_Milk tank", {{F::A1, 2}, {F::B1, 1}, {F::C1, 3}, {F::D1, 0.5}},
     [](const V& v) { return Prism({Ellipse(v[0] / 2, v[1] / 2)}, v[2]); }},
    {"Tank_Trapezoidal", {{F::A1, 2}, {F::B1, 4}, {F::C1, 2}, {F::D1, 10}, {F::L1, 1}},
     [](const V& v) {
         const double a = v[0], b = v[1], H = v[2];
         // The narrow side is at the bottom, and the level v[4] is not used. Prism counts each
         // side of the outline, so the top is included as a closed face.
         return Prism(Polygon({{(b - a) / 2, 0}, {(b + a) / 2, 0}, {b, H}, {0, H}}), v[3]);
     }},
};
// clang-format on

class SurfaceOfEachShape : public DotDecimalTest, public testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceOfEachShape, IsTheSurfaceOfItsGeometry)
{
    const SurfaceCase& c = GetParam();
    const ShapeInfo& shape = ShapeNamed(c.shape);
    const VolumeOutcome outcome = ComputeVolume(shape, TextsOf(TextsFor(c.inputs)), 1);
    // Fatal checks, because the lines below read the optional surface.
    ASSERT_EQ(outcome.status, VolumeOutcome::Status::Computed);
    ASSERT_TRUE(outcome.surface.has_value());
    const double exact = c.geometry(ValuesOf(c.inputs));
    EXPECT_NEAR(*outcome.surface, exact, 1e-12 * exact) << shape.surface.expression;
    // One piece, whatever the quantity: the item multiplies.
    EXPECT_EQ(ComputeVolume(shape, TextsOf(TextsFor(c.inputs)), 7).surface, outcome.surface);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SurfaceOfEachShape, testing::ValuesIn(kSurfaceCases),
                         [](const testing::TestParamInfo<SurfaceCase>& info) { return CaseName(info.param.shape); });

TEST(SurfaceOfEachShape, TheTableHasEveryShapeOnce)
{
    // A multiset keeps duplicates, so a shape listed twice counts 2 and fails. The size check
    // afterwards catches the opposite case, a row whose name is not in the catalogue.
    std::multiset<std::string_view> named;
    for (const SurfaceCase& c : kSurfaceCases)
        named.insert(c.shape);
    for (const ShapeInfo& shape : Shapes())
        EXPECT_EQ(named.count(shape.name), 1u) << shape.name;
    EXPECT_EQ(named.size(), Shapes().size());
}

// --- Shapes that must agree where one becomes the other ----------------------------------------------------------

struct SameSurface {
    // Used directly as the test name, so it holds letters and digits without blanks.
    std::string_view id;
    std::string_view shape;
    std::vector<std::pair<Field, double>> inputs;
    std::string_view sameAs;
    std::vector<std::pair<Field, double>> sameInputs;
};

void PrintTo(const SameSurface& c, std::ostream* os)
{
    *os << c.id;
}

// clang-format off
const SameSurface kSameSurfaces[] = {
    {"CubeIsAPrismOfEqualSides", "Cube", {{F::A1, 3}}, "Rectangular Prism", {{F::A1, 3}, {F::B1, 3}, {F::C1, 3}}},
    {"SphereIsAnEllipsoidOfEqualRadii", "Sphere", {{F::A1, 5}}, "Ellipsoid (Spheroid)", {{F::A1, 2.5}, {F::B1, 2.5}, {F::C1, 2.5}}},
    {"HalfWedgeIsAHemisphereShellAndDisc", "Spherical Wedge", {{F::A1, 180}, {F::B1, 2}}, "Spherical Segment", {{F::A1, 2}, {F::B1, 2}}},
    {"FullWedgeIsTheBall", "Spherical Wedge", {{F::A1, 360}, {F::B1, 2}}, "Sphere", {{F::A1, 4}}},
    {"FullSectorIsTheBall", "Spherical Sector", {{F::A1, 4}, {F::B1, 2}}, "Sphere", {{F::A1, 4}}},
    {"FullSegmentIsTheBall", "Spherical Segment", {{F::A1, 4}, {F::B1, 2}}, "Sphere", {{F::A1, 4}}},
    {"HollowSphereWithoutCavityIsTheBall", "Hollow Sphere", {{F::A1, 4}, {F::B1, 0}}, "Sphere", {{F::A1, 4}}},
    {"RoundBarIsACylinder", "Bar_Round", {{F::P2, 3}, {F::PL, 7}}, "Cylinder", {{F::A1, 3}, {F::B1, 7}}},
    {"RoundPlateIsAShortCylinder", "Plate_Round", {{F::P1, 30}, {F::P2, 2}}, "Cylinder", {{F::A1, 30}, {F::B1, 2}}},
    {"RoundTankIsACylinder", "Tank_Round", {{F::A1, 2}, {F::B1, 5}, {F::C1, 1}}, "Cylinder", {{F::A1, 2}, {F::B1, 5}}},
    {"MilkTankOfEqualAxesIsRound", "Tank_Milk tank", {{F::A1, 2}, {F::B1, 2}, {F::C1, 5}, {F::D1, 1}}, "Tank_Round", {{F::A1, 2}, {F::B1, 5}, {F::C1, 1}}},
    {"EllipticPrismOfEqualAxesIsACylinder", "Elliptic Prism", {{F::A1, 2}, {F::B1, 2}, {F::C1, 5}}, "Cylinder", {{F::A1, 2}, {F::B1, 5}}},
    {"RoundPipeWithoutBoreIsABar", "Pipe_Round", {{F::P1, 10}, {F::P2, 5}, {F::PL, 50}}, "Bar_Round", {{F::P2, 10}, {F::PL, 50}}},
    {"SquarePipeWithoutBoreIsABar", "Pipe_Square", {{F::P1, 10}, {F::P2, 5}, {F::PL, 50}}, "Bar_Square", {{F::P2, 10}, {F::PL, 50}}},
    {"HexagonalPipeWithoutBoreIsABar", "Pipe_Hexagonal", {{F::P1, 10}, {F::P2, 5}, {F::PL, 50}}, "Bar_Hexagonal", {{F::P2, 10}, {F::PL, 50}}},
    {"HexagonalPrismIsABarAcrossFlats", "Hexagonal Prism", {{F::A1, 1}, {F::B1, 20}}, "Bar_Hexagonal", {{F::P2, std::sqrt(3.0)}, {F::PL, 20}}},
    {"FullArchIsATube", "Arch", {{F::A1, 5}, {F::B1, 3}, {F::C1, 360}, {F::D1, 20}}, "Pipe_Round", {{F::P1, 10}, {F::P2, 2}, {F::PL, 20}}},
    {"FrustumOfConeWithEqualEndsIsACylinder", "Frustum of Cone", {{F::A1, 4}, {F::B1, 4}, {F::C1, 3}}, "Cylinder", {{F::A1, 4}, {F::B1, 3}}},
    {"FrustumOfConeToAPointIsACone", "Frustum of Cone", {{F::A1, 4}, {F::B1, 0}, {F::C1, 3}}, "Cone", {{F::A1, 4}, {F::B1, 3}}},
    {"FrustumOfPyramidWithEqualEndsIsAPrism", "Frustum of Pyramid", {{F::A1, 2}, {F::B1, 3}, {F::C1, 2}, {F::D1, 3}, {F::L1, 5}},
     "Rectangular Prism", {{F::A1, 2}, {F::B1, 3}, {F::C1, 5}}},
    {"FrustumOfPyramidToAPointIsAPyramid", "Frustum of Pyramid", {{F::A1, 0}, {F::B1, 0}, {F::C1, 3}, {F::D1, 4}, {F::L1, 5}},
     "Regular Pyramid", {{F::A1, 3}, {F::B1, 4}, {F::C1, 5}}},
    {"TrapezoidOfEqualSidesIsAPrism", "Trapezoid", {{F::A1, 3}, {F::B1, 3}, {F::C1, 2}, {F::D1, 10}}, "Rectangular Prism", {{F::A1, 3}, {F::B1, 2}, {F::C1, 10}}},
    {"TroughIsATrapezoidPrism", "Tank_Trapezoidal", {{F::A1, 2}, {F::B1, 4}, {F::C1, 2}, {F::D1, 10}, {F::L1, 1}},
     "Trapezoid", {{F::A1, 2}, {F::B1, 4}, {F::C1, 2}, {F::D1, 10}}},
    {"BarrelWithStraightStavesIsACylinder", "Barrel", {{F::A1, 3}, {F::B1, 3}, {F::C1, 8}}, "Cylinder", {{F::A1, 3}, {F::B1, 8}}},
    {"BarrelBulgingFromPointsIsABall", "Barrel", {{F::A1, 0}, {F::B1, 4}, {F::C1, 4}}, "Sphere", {{F::A1, 4}}},
    {"OblongsOfEqualEndsAgree", "Oblong 1", {{F::A1, 3}, {F::B1, 3}, {F::C1, 10}, {F::D1, 2}}, "Oblong 2", {{F::A1, 3}, {F::B1, 3}, {F::C1, 10}, {F::D1, 2}}},
    {"OblongWithOneCentreIsARoundPlate", "Oblong 1", {{F::A1, 3}, {F::B1, 3}, {F::C1, 0}, {F::D1, 2}}, "Plate_Round", {{F::P1, 3}, {F::P2, 2}}},
    {"OblongWithAnEndJustInsideIsTheLargerPlate", "Oblong 1", {{F::A1, 2}, {F::B1, 6}, {F::C1, 2}, {F::D1, 1}}, "Plate_Round", {{F::P1, 6}, {F::P2, 1}}},
    {"ChannelWithLipsAsHighAsTheWallIsThick", "C-Channel", {{F::A1, 100}, {F::B1, 50}, {F::C1, 4}, {F::D1, 4}, {F::L1, 300}},
     "U-Channel", {{F::P1, 100}, {F::P2, 50}, {F::P3, 4}, {F::P4, 4}, {F::PL, 300}}},
};
// clang-format on

class SurfacesThatAgree : public DotDecimalTest, public testing::WithParamInterface<SameSurface> {};

// Both sides come from the catalogue, which reaches limits the drawn geometry cannot, such as
// straight staves or two ends on one centre. It also pins faces that vanish: an arch of 360° must
// equal a pipe, so its two cuts of 2 x 20 may not count, and a wedge of 360° has no half discs.
TEST_P(SurfacesThatAgree, GiveOneSurface)
{
    const SameSurface& c = GetParam();
    const VolumeOutcome one = ComputeVolume(ShapeNamed(c.shape), TextsOf(TextsFor(c.inputs)), 1);
    const VolumeOutcome other = ComputeVolume(ShapeNamed(c.sameAs), TextsOf(TextsFor(c.sameInputs)), 1);
    ASSERT_TRUE(one.surface.has_value());
    ASSERT_TRUE(other.surface.has_value());
    // Ten times tighter than the comparison with drawn geometry, as no chords are involved.
    EXPECT_NEAR(*one.surface, *other.surface, 1e-13 * *other.surface);
}

INSTANTIATE_TEST_SUITE_P(Cases, SurfacesThatAgree, testing::ValuesIn(kSameSurfaces),
                         [](const testing::TestParamInfo<SameSurface>& info) { return std::string(info.param.id); });

// --- The rest of the surfaces' rules ---------------------------------------------------------------------------------

using SurfaceRulesTest = DotDecimalTest;

// Exact π and roots: a rounded constant such as 3.14159 would be off by parts in a million, unseen at the tables'
// tolerances but not in a quote that sums a thousand items.
TEST_F(SurfaceRulesTest, NoSurfaceWritesARoundedConstant)
{
    // Looks for a decimal point in the expression's text. Whole numbers pass.
    for (const ShapeInfo& shape : Shapes())
        EXPECT_EQ(shape.surface.expression.find('.'), std::string_view::npos)
            << shape.name << ": " << shape.surface.expression;
}

TEST_F(SurfaceRulesTest, ATankIsTheWholeTankAtAnyLevel)
{
    struct Tank {
        std::string_view shape;
        Texts texts;  // all but the level
        Field level;
        // The level at which the tank is full: the diameter of the round tank, B1 of the milk
        // tank, the height C1 of the trapezoidal one.
        double full;
    };
    const Tank tanks[] = {
        {"Tank_Round", {{F::A1, "2"}, {F::B1, "5"}}, F::C1, 2},
        {"Tank_Milk tank", {{F::A1, "3"}, {F::B1, "2"}, {F::C1, "5"}}, F::D1, 2},
        {"Tank_Trapezoidal", {{F::A1, "2"}, {F::B1, "4"}, {F::C1, "3"}, {F::D1, "10"}}, F::L1, 3},
    };
    for (const Tank& tank : tanks) {
        SCOPED_TRACE(tank.shape);
        std::set<double> surfaces;
        for (const double share : {0.0, 0.3, 1.0}) {
            // Copied for each level because the level is appended; the rows hold the other inputs.
            Texts texts = tank.texts;
            texts.emplace_back(tank.level, Text(share * tank.full));
            const VolumeOutcome outcome = ComputeVolume(ShapeNamed(tank.shape), TextsOf(texts), 1);
            ASSERT_EQ(outcome.status, VolumeOutcome::Status::Computed);
            ASSERT_TRUE(outcome.surface.has_value());
            surfaces.insert(*outcome.surface);
        }
        // A set of doubles merges exact equals alone, so one entry means that empty, 0.3 full and
        // full gave identical results.
        EXPECT_EQ(surfaces.size(), 1u);
    }
}

// An outline that does not exist has no surface, but the item still has its volume, as it always had; and the
// floating-point flags the surface raised do not stay behind for the next calculation to find.
TEST_F(SurfaceRulesTest, NoSurfaceWhereItsOutlineDoesNotExist)
{
    // The radii are 1 and 5 and the centres 1 apart, less than the difference of 4, so the small
    // end lies wholly inside the large one and no common tangent exists.
    const Texts endInsideTheOther{{F::A1, "2"}, {F::B1, "10"}, {F::C1, "1"}, {F::D1, "1"}};
    const VolumeOutcome outcome = ComputeVolume(ShapeNamed("Oblong 1"), TextsOf(endInsideTheOther), 1);
    ASSERT_EQ(outcome.status, VolumeOutcome::Status::Computed);
    EXPECT_GT(outcome.volume, 0);
    EXPECT_FALSE(outcome.surface.has_value());
    // These flags stay set until something clears them, so a leftover would be blamed on a later
    // calculation. The inexact flag is left out because ordinary rounding raises it.
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

// Barrels of every bulge, from staves almost straight (where the side's closed form loses its digits unless it is
// written for them) through the two ways of computing it to staves bulging past a half circle, and staves bent in.
TEST_F(SurfaceRulesTest, BarrelSideOfAnyBulge)
{
    const double d = 6, h = 10;
    // t is the bulge (D - d) / h. A stave is a half circle at t = 1, so 3.0 goes well past it,
    // while 1e-4 gives D = 6.001 and a circle of radius about 25000. The pair 0.499 and 0.501
    // straddles the change of method, and -0.3 gives a waist of 3.
    for (const double t : {1e-4, 0.1, 0.499, 0.501, 0.9, 3.0, -0.3}) {
        const double D = d + t * h;
        SCOPED_TRACE(t);
        // The stave alone is turned, without the end discs, to match what BarrelSide returns.
        const double side = Turned({ArcThrough({d / 2, -h / 2}, {D / 2, 0}, {d / 2, h / 2})});
        EXPECT_NEAR(BarrelSide(d, D, h), side, 1e-12 * side);
    }
}

// Carlson's own test values (Numerical Algorithms 10, 1995, table 3).
TEST_F(SurfaceRulesTest, CarlsonsSymmetricIntegral)
{
    struct Value {
        double x, y, z, rg;
    };
    for (const Value& v : {Value{0, 16, 16, pi}, Value{2, 3, 4, 1.7255030280692}, Value{0, 0.0796, 4, 1.0284758090288},
                           Value{1, 1, 1, 1}, Value{0, 0, 9, 1.5}}) {
        SCOPED_TRACE(testing::Message() << v.x << ", " << v.y << ", " << v.z);
        EXPECT_NEAR(RG(v.x, v.y, v.z), v.rg, 1e-13 * v.rg);
        // The same arguments rotated, so the largest comes first: the result may not depend on
        // their order, nor on where a zero stands.
        EXPECT_NEAR(RG(v.z, v.x, v.y), v.rg, 1e-13 * v.rg);
    }
}

// The perimeter of an ellipse as a periodic integral, which the trapezoid rule sums to the last digits.
TEST_F(SurfaceRulesTest, EllipsePerimeterFromCarlsonsIntegral)
{
    for (const double ratio : {1.0, 0.5, 0.1, 0.001}) {
        SCOPED_TRACE(ratio);
        const double a = 3, b = 3 * ratio;
        // The flattest ellipse, ratio 0.001, turns very sharply at its two tips, and the steps
        // must be finer than that turn. One step is about 0.00016 radians.
        constexpr int kSteps = 40000;
        double perimeter = 0;
        for (int i = 0; i < kSteps; ++i) {
            const double t = 2 * pi * i / kSteps;
            perimeter += std::hypot(a * std::sin(t), b * std::cos(t));
        }
        perimeter *= 2 * pi / kSteps;
        // The arguments are the squares of the full axes 2a and 2b. For the circle of radius 3
        // they are both 36, RG is 1.5 pi, and four times that is the perimeter 6 pi.
        EXPECT_NEAR(4 * RG(0, 4 * a * a, 4 * b * b), perimeter, 1e-12 * perimeter);
    }
}

}  // namespace
}  // namespace quillet
