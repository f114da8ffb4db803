/*
 * Runs ReadDigits over a table of texts, bounds and bases, expecting the value when the whole text
 * is digits of the base and no greater than the bound, and no value otherwise.
 */
#include "common/Digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace quillet {
namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

TEST(ReadDigits, ReadsUpToTheBoundAndRefusesEverythingElse)
{
    // The bound is inclusive and leading zeros do not count against it. One past kMax,
    // 18446744073709551616, would wrap to 0 in 64 bits, so it must be refused and not read as a
    // small number.
    const struct {
        const char* text;
        uint64_t bound;
        int base;
        std::optional<uint64_t> value;
    } cases[] = {
        {"0", 0, 10, 0},
        {"2147483647", 2147483647, 10, 2147483647},
        {"2147483648", 2147483647, 10, std::nullopt},
        {"0002147483647", 2147483647, 10, 2147483647},
        {"18446744073709551615", kMax, 10, kMax},
        {"18446744073709551616", kMax, 10, std::nullopt},
        {"99999999999999999999999", kMax, 10, std::nullopt},
        {"FFFFFFFF", 0xFFFFFFFF, 16, 0xFFFFFFFF},
        {"100000000", 0xFFFFFFFF, 16, std::nullopt},
        {"fF", 255, 16, 255},
        {"ff", 255, 10, std::nullopt},
        {"", kMax, 10, std::nullopt},
        {"+1", kMax, 10, std::nullopt},
        {"-1", kMax, 10, std::nullopt},
        {" 1", kMax, 10, std::nullopt},
        {"1 ", kMax, 10, std::nullopt},
        {"1.0", kMax, 10, std::nullopt},
        {"0x1", kMax, 16, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadDigits(c.text, c.bound, c.base), c.value) << '"' << c.text << "\" bound " << c.bound;
}

}  // namespace
}  // namespace quillet
