#pragma once
// Outlines for the tests of surfaces: polygons and curved pieces in the plane, followed by chords and extrapolated to
// their exact length and area. Chord sums of smooth pieces err by a series in 1/n², so the sums for n = 8, 16, …
// 1024 chords per curved piece, extrapolated to n → ∞ (Romberg), reach the last digits without any formula of the
// outline.

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace quillet::test_support {

inline constexpr double pi = std::numbers::pi;

struct P {
    double x, y;
};

inline P operator+(P a, P b)
{
    return {a.x + b.x, a.y + b.y};
}
inline P operator-(P a, P b)
{
    return {a.x - b.x, a.y - b.y};
}
inline P operator*(double k, P a)
{
    return {k * a.x, k * a.y};
}
inline double Length(P a)
{
    return std::hypot(a.x, a.y);
}

// One piece of an outline or a profile, from t = 0 to t = 1. A straight piece is followed by one chord.
struct Piece {
    std::function<P(double)> at;
    bool straight = false;
};
using Pieces = std::vector<Piece>;

inline Piece Line(P from, P to)
{
    return {[=](double t) { return from + t * (to - from); }, true};
}

// Counter-clockwise from the angle `from` to `to` (radians) when to > from.
inline Piece Arc(P centre, double radius, double from, double to)
{
    return {[=](double t) {
        const double angle = from + t * (to - from);
        return P{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    }};
}

inline Piece Ellipse(double semiX, double semiY)
{
    return {[=](double t) { return P{semiX * std::cos(2 * pi * t), semiY * std::sin(2 * pi * t)}; }};
}

inline Pieces Circle(P centre, double radius)
{
    return {Arc(centre, radius, 0, 2 * pi)};
}

inline Pieces Polygon(const std::vector<P>& corners)
{
    Pieces pieces;
    for (std::size_t i = 0; i < corners.size(); ++i)
        pieces.push_back(Line(corners[i], corners[(i + 1) % corners.size()]));
    return pieces;
}

// A regular polygon of n corners on the circle of radius `radius`.
inline Pieces Regular(int n, double radius)
{
    std::vector<P> corners;
    for (int i = 0; i < n; ++i)
        corners.push_back({radius * std::cos(2 * pi * i / n), radius * std::sin(2 * pi * i / n)});
    return Polygon(corners);
}

// The sections of the profiles with sharp corners, counter-clockwise from the bottom left: angles and tees of height
// H, width W and thickness T; channels (the web at the left) and I sections of web thickness Ht whose flanges are
// `tip` thick at their tips and `root` thick at the web, the same for parallel flanges.
inline std::vector<P> AngleCorners(double H, double W, double T)
{
    return {{0, 0}, {W, 0}, {W, T}, {T, T}, {T, H}, {0, H}};
}

inline std::vector<P> TeeCorners(double H, double W, double T)
{
    return {{(W - T) / 2, 0}, {(W + T) / 2, 0}, {(W + T) / 2, H - T}, {W, H - T},
            {W, H},           {0, H},           {0, H - T},           {(W - T) / 2, H - T}};
}

inline std::vector<P> ChannelCorners(double H, double W, double Ht, double tip, double root)
{
    return {{0, 0}, {W, 0}, {W, tip}, {Ht, root}, {Ht, H - root}, {W, H - tip}, {W, H}, {0, H}};
}

inline std::vector<P> BeamCorners(double H, double W, double Ht, double tip, double root)
{
    const double left = (W - Ht) / 2, right = (W + Ht) / 2;
    return {{0, 0}, {W, 0}, {W, tip},     {right, root},    {right, H - root}, {W, H - tip},
            {W, H}, {0, H}, {0, H - tip}, {left, H - root}, {left, root},      {0, tip}};
}

inline Pieces Rectangle(double width, double height, P corner = {0, 0})
{
    return Polygon({corner, corner + P{width, 0}, corner + P{width, height}, corner + P{0, height}});
}

// Romberg: f(n) for n = 8 … 1024, extrapolated in 1/n².
inline double Extrapolated(const std::function<double(int)>& f)
{
    constexpr int kLevels = 8;
    std::array<std::array<double, kLevels>, kLevels> table{};
    for (int k = 0; k < kLevels; ++k) {
        table[k][0] = f(8 << k);
        double power = 1;
        for (int j = 1; j <= k; ++j) {
            power *= 4;
            table[k][j] = table[k][j - 1] + (table[k][j - 1] - table[k - 1][j - 1]) / (power - 1);
        }
    }
    return table[kLevels - 1][kLevels - 1];
}

// The sum of segment(a, b) over the chords of the pieces, n chords to every curved piece.
inline double ChordSum(const Pieces& pieces, int n, const std::function<double(P, P)>& segment)
{
    double sum = 0;
    for (const Piece& piece : pieces) {
        const int chords = piece.straight ? 1 : n;
        P from = piece.at(0);
        for (int i = 1; i <= chords; ++i) {
            const P to = piece.at(static_cast<double>(i) / chords);
            sum += segment(from, to);
            from = to;
        }
    }
    return sum;
}

// The area inside a closed outline (shoelace), and its length.
inline double Area(const Pieces& outline)
{
    return std::fabs(Extrapolated(
        [&](int n) { return ChordSum(outline, n, [](P a, P b) { return (a.x * b.y - b.x * a.y) / 2; }); }));
}

inline double Perimeter(const Pieces& outline)
{
    return Extrapolated([&](int n) { return ChordSum(outline, n, [](P a, P b) { return Length(b - a); }); });
}

}  // namespace quillet::test_support
