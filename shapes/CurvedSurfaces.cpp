#include "shapes/CurvedSurfaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillet {

namespace {

using std::numbers::pi;

// Carlson's duplication (B. C. Carlson, "Numerical computation of real or complex elliptic integrals", Numerical
// Algorithms 10, 1995): each step moves the arguments closer together by a factor 4 while keeping the integral; once
// they agree to (3r)^(1/6) for RF, (r/4)^(1/6) for RD, the fifth-order series leaves a relative error below r. For
// non-negative arguments the mean is at least a fifth of the largest, so seven steps always suffice; the bound on
// the steps only keeps an infinite argument from running forever.
constexpr double kTolerance = 1e-17;
constexpr int kMostSteps = 64;

double MaxDeviation(double mean, double x, double y, double z)
{
    return std::max({std::fabs(mean - x), std::fabs(mean - y), std::fabs(mean - z)});
}

// RF(x, y, z) = ½ ∫ dt / √((t + x)(t + y)(t + z)) over t ≥ 0, for x, y, z ≥ 0 with at most one of them 0.
double RF(double x, double y, double z)
{
    const double a0 = (x + y + z) / 3;
    const double q = std::pow(3 * kTolerance, -1.0 / 6) * MaxDeviation(a0, x, y, z);
    double xn = x, yn = y, zn = z, an = a0, scale = 1;  // scale = 4^-n
    for (int step = 0; step < kMostSteps && scale * q >= std::fabs(an); ++step) {
        const double sx = std::sqrt(xn), sy = std::sqrt(yn), sz = std::sqrt(zn);
        const double lambda = sx * sy + sx * sz + sy * sz;
        xn = (xn + lambda) / 4;
        yn = (yn + lambda) / 4;
        zn = (zn + lambda) / 4;
        an = (an + lambda) / 4;
        scale /= 4;
    }
    const double X = (a0 - x) * scale / an, Y = (a0 - y) * scale / an, Z = -(X + Y);
    const double e2 = X * Y - Z * Z, e3 = X * Y * Z;
    return (1 - e2 / 10 + e3 / 14 + e2 * e2 / 24 - 3 * e2 * e3 / 44) / std::sqrt(an);
}

// RD(x, y, z) = 3/2 ∫ dt / (√((t + x)(t + y)) (t + z)^(3/2)) over t ≥ 0, for x, y ≥ 0 (not both 0) and z > 0.
double RD(double x, double y, double z)
{
    const double a0 = (x + y + 3 * z) / 5;
    const double q = std::pow(kTolerance / 4, -1.0 / 6) * MaxDeviation(a0, x, y, z);
    double xn = x, yn = y, zn = z, an = a0, scale = 1, sum = 0;
    for (int step = 0; step < kMostSteps && scale * q >= std::fabs(an); ++step) {
        const double sx = std::sqrt(xn), sy = std::sqrt(yn), sz = std::sqrt(zn);
        const double lambda = sx * sy + sx * sz + sy * sz;
        sum += scale / (sz * (zn + lambda));
        xn = (xn + lambda) / 4;
        yn = (yn + lambda) / 4;
        zn = (zn + lambda) / 4;
        an = (an + lambda) / 4;
        scale /= 4;
    }
    const double X = (a0 - x) * scale / an, Y = (a0 - y) * scale / an, Z = -(X + Y) / 3;
    const double e2 = X * Y - 6 * Z * Z, e3 = (3 * X * Y - 8 * Z * Z) * Z, e4 = 3 * (X * Y - Z * Z) * Z * Z,
                 e5 = X * Y * Z * Z * Z;
    const double series = 1 - 3 * e2 / 14 + e3 / 6 + 9 * e2 * e2 / 88 - 3 * e4 / 22 - 9 * e2 * e3 / 52 + 3 * e5 / 26;
    return scale * series / (an * std::sqrt(an)) + 3 * sum;
}

// (atan t − t / (1 + t²)) / t³, which the barrel's side needs for staves of any curvature down to straight ones.
// Near 0 the difference loses its digits, so there the series 2/3 − 4/5 t² + 6/7 t⁴ − … is summed instead.
double ArcExcess(double t)
{
    const double t2 = t * t;
    if (t2 >= 0.25)
        return (std::atan(t) - t / (1 + t2)) / (t2 * t);
    double sum = 0, power = 1;
    for (int k = 1; k < 80; ++k) {
        const double term = (k % 2 ? 1 : -1) * (2.0 * k / (2 * k + 1)) * power;
        sum += term;
        if (std::fabs(term) < kTolerance * std::fabs(sum))
            break;
        power *= t2;
    }
    return sum;
}

}  // namespace

double RG(double x, double y, double z)
{
    double v[3] = {x, y, z};
    std::sort(v, v + 3);
    const double low = v[0], middle = v[1], high = v[2];
    if (low < 0)
        return std::sqrt(low);  // NaN, and the "invalid" flag for the caller's watch
    if (middle == 0)
        return std::sqrt(high) / 2;
    // 2 RG = z RF − (x − z)(y − z) RD / 3 + √(xy/z) (DLMF 19.21.10) with z the middle argument: then (x − z)(y − z)
    // is never positive and no term takes digits from another.
    return (middle * RF(high, low, middle) + (high - middle) * (middle - low) * RD(high, low, middle) / 3 +
            std::sqrt(high * low / middle)) /
           2;
}

double BarrelSide(double d, double D, double h)
{
    // The arc's half-angle θ at its centre: tan(θ/2) = t, the rise (D − d)/2 of the stave over half the height. Its
    // radius is ρ = h (1 + t²) / (4t), and turning it about the axis sweeps 2π (D ρ θ − 2ρ² (θ − sin θ)), which
    // written in t needs neither ρ nor θ, so staves down to straight ones (t = 0, the cylinder) lose no digits.
    const double t = (D - d) / h;
    const double atanRatio = t == 0 ? 1 : std::atan(t) / t;
    const double grow = 1 + t * t;
    return pi * h * grow * (D * atanRatio - h / 2 * grow * t * ArcExcess(t));
}

double OutlineArea(double d, double D, double T)
{
    // Each tangent tilts by φ towards the smaller end, so the larger end's arc spans π + 2φ and the smaller's π − 2φ;
    // between them lie two right trapezoids of height T.
    const double r = d / 2, R = D / 2;
    const double phi = std::atan2(R - r, T);
    return (r + R) * T + pi * (r * r + R * R) / 2 + phi * (R * R - r * r);
}

double OutlinePerimeter(double d, double D, double T)
{
    const double r = d / 2, R = D / 2;
    const double phi = std::atan2(R - r, T);
    return 2 * T + pi * (r + R) + 2 * phi * (R - r);
}

}  // namespace quillet
