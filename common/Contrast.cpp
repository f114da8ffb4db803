#include "common/Contrast.h"

#include <cmath>

namespace quillet {

namespace {

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double t)
{
    // Rounded towards the target, so the mixed colour never falls back below the contrast found for t.
    const double v = from + (to - from) * t;
    return static_cast<std::uint8_t>(to > from ? std::ceil(v) : std::floor(v));
}

Rgb Mix(Rgb from, Rgb to, double t)
{
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t)};
}

}  // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Rgb ReadableColour(Rgb wanted, Rgb background, double minimum)
{
    if (ContrastRatio(wanted, background) >= minimum)
        return wanted;
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    const Rgb target = ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    // Contrast grows steadily on the way to the target: find the shortest way that is enough.
    double low = 0, high = 1;
    for (int step = 0; step < 30; ++step) {
        const double mid = (low + high) / 2;
        if (ContrastRatio(Mix(wanted, target, mid), background) >= minimum)
            high = mid;
        else
            low = mid;
    }
    return Mix(wanted, target, high);
}

}  // namespace quillet
