#include "common/Contrast.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quillet {

void PrintTo(const Rgb& c, std::ostream* out)
{
    *out << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

namespace {

const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kNavy{0, 0, 128};
const Rgb kDarkWindow{0x35, 0x35, 0x35}, kDarkBase{0x2a, 0x2a, 0x2a}, kLightWindow{0xef, 0xef, 0xef};

TEST(Contrast, RatiosOfKnownPairs)
{
    const struct {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {kBlack, kWhite, 21.0},
        {kWhite, kBlack, 21.0},  // order does not matter
        {kWhite, kWhite, 1.0},
        {kRed, kWhite, 4.00},
        {kBlue, kWhite, 8.59},
        {kNavy, kWhite, 16.01},
        {{0x77, 0x77, 0x77}, kWhite, 4.48},  // the usual "just too light" grey
        {kBlue, kDarkWindow, 1.43},
        {kRed, kDarkBase, 3.59},
        {kNavy, kDarkWindow, 1.31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " on " + ::testing::PrintToString(c.b));
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    }
    // The dark end of the curve is linear: a channel of 10 of 255 is 10 / 255 / 12.92.
    EXPECT_NEAR(RelativeLuminance({10, 10, 10}), 10 / 255.0 / 12.92, 1e-12);
    EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
}

TEST(Contrast, ReadableColourKeepsHueAndReachesTheMinimum)
{
    const struct {
        Rgb wanted, background;
        bool unchanged;
    } cases[] = {
        {kNavy, kWhite, true},
        {kBlue, kLightWindow, true},
        {kWhite, kDarkBase, true},
        {kRed, kWhite, false},
        {kRed, kLightWindow, false},
        {kRed, kDarkBase, false},
        {kBlue, kDarkWindow, false},
        {kNavy, kDarkWindow, false},
        {kNavy, kBlack, false},
        {kBlack, kBlack, false},
        {kWhite, kWhite, false},
        // a mid grey, the hardest background: only near-black or near-white text reaches 4.5
        {kRed, {0x76, 0x76, 0x76}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.wanted) + " on " + ::testing::PrintToString(c.background));
        const Rgb got = ReadableColour(c.wanted, c.background);
        EXPECT_GE(ContrastRatio(got, c.background), kReadableContrast);
        if (c.unchanged) {
            EXPECT_EQ(got, c.wanted);
            continue;
        }
        // Only as far as needed: a step less towards black or white is not enough.
        const bool darker = RelativeLuminance(got) < RelativeLuminance(c.wanted);
        const auto back = [&](std::uint8_t now, std::uint8_t was) -> std::uint8_t {
            return now == was ? now : static_cast<std::uint8_t>(darker ? now + 1 : now - 1);
        };
        const Rgb lessFar{back(got.r, c.wanted.r), back(got.g, c.wanted.g), back(got.b, c.wanted.b)};
        if (lessFar != got) {
            EXPECT_LT(ContrastRatio(lessFar, c.background), kReadableContrast + 0.1);
        }
    }
    // Red stays red: darker on a light window, lighter (pink-red) on a dark one.
    const Rgb onLight = ReadableColour(kRed, kWhite);
    EXPECT_EQ(onLight.g, 0);
    EXPECT_LT(onLight.r, 255);
    const Rgb onDark = ReadableColour(kRed, kDarkBase);
    EXPECT_EQ(onDark.r, 255);
    EXPECT_GT(onDark.g, 0);
    EXPECT_EQ(onDark.g, onDark.b);
}

}  // namespace
}  // namespace quillet
