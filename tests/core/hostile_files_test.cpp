// Material key files are plain text the user (or a broken disk, or another program) may have written anything into.
// Whatever they hold, reading them must end quickly, give what can be read, and keep the lists to the entries the
// file really has: a "Count" key is not to be trusted.

#include "common/KeyFile.h"
#include "common/NumberFormat.h"
#include "materials/Materials.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace quillet {
namespace {

std::string Entries(int count, std::string_view eol, const std::string& countText)
{
    std::string names = "[Name]" + std::string(eol);
    std::string densities = "[Density]" + std::string(eol);
    for (int i = 0; i < count; ++i) {
        names += std::to_string(i) + "=Material " + std::to_string(i) + std::string(eol);
        densities += std::to_string(i) + "=" + std::to_string(1000 + i % 1000) + std::string(eol);
    }
    return "[Count]" + std::string(eol) + "Count=" + countText + std::string(eol) + names + densities;
}

std::string Garbage(size_t size, uint32_t seed)
{
    std::mt19937 random(seed);
    std::string out(size, '\0');
    for (char& c : out)
        c = static_cast<char>(random() & 0xFF);
    return out;
}

struct HostileCase {
    const char* name;
    std::function<std::string()> content;
    size_t names;  // list length after reading
    // Spot checks: entry -> expected name (and, for user.ini, density).
    std::vector<std::pair<size_t, std::string>> expectedNames;
    std::vector<std::pair<size_t, double>> expectedDensities;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::string kLongName(100 * 1024, 'x');

// clang-format off
const HostileCase kCases[] = {
    {"HundredThousandEntries", [] { return Entries(100000, "\r\n", "100000"); }, 100000,
     {{0, "Material 0"}, {99999, "Material 99999"}}, {{0, 1000}, {99999, 1999}}},
    {"CountOfIntMaxOverThreeEntries", [] { return Entries(3, "\r\n", "2147483647"); }, 3,
     {{0, "Material 0"}, {2, "Material 2"}}, {{2, 1002}}},
    {"HexCountOfIntMax", [] { return Entries(3, "\n", "$7FFFFFFF"); }, 3, {{2, "Material 2"}}, {}},
    {"CountBelowTheEntriesLimitsTheList", [] { return Entries(5, "\n", "2"); }, 2, {{1, "Material 1"}}, {}},
    {"NegativeCount", [] { return Entries(3, "\n", "-5"); }, 0, {}, {}},
    {"CountThatIsNotANumber", [] { return Entries(3, "\n", "many"); }, 0, {}, {}},
    {"CountBeyondTheIntegerRange", [] { return Entries(3, "\n", "99999999999"); }, 0, {}, {}},
    // Only the highest numbered Name or Density key bounds the list; gaps read as their number and density 1.
    {"GapsUpToTheHighestEntry",
     [] { return std::string("[Count]\nCount=2147483647\n[Name]\n0=First\n[Density]\n0=5\n6=7\n"); }, 7,
     {{0, "First"}, {3, "3"}, {6, "6"}}, {{0, 5}, {3, 1}, {6, 7}}},
    {"NumberedKeysElsewhereDoNotCount",
     [] { return std::string("[Count]\nCount=1000000\n[Name]\n0=A\n[Other]\n999999=B\n"); }, 1, {{0, "A"}}, {}},
    {"CarriageReturnLineEnds", [] { return Entries(1000, "\r", "1000"); }, 1000, {{999, "Material 999"}},
     {{999, 1999}}},
    {"LinesOf100KB",
     [] {
         return "[Count]\nCount=3\n[Name]\n0=" + kLongName + "\n1=Short\n" + kLongName + "\n2=" + kLongName +
                "\n[Density]\n0=" + kLongName + "\n1=2.5\n";
     },
     3, {{0, std::string(2047, 'x')}, {1, "Short"}, {2, std::string(2047, 'x')}}, {{0, 1}, {1, 2.5}}},
    {"NoLineEndAtAll", [] { return "[Count]Count=3[Name]0=A" + kLongName; }, 0, {}, {}},
    {"BinaryGarbage", [] { return Garbage(1 << 20, 1); }, 0, {}, {}},
    {"GarbageAfterValidEntries", [] { return Entries(3, "\n", "3") + Garbage(1 << 16, 2); }, 3,
     {{2, "Material 2"}}, {{2, 1002}}},
    {"NulBytesInsideAName", [] { return std::string("[Count]\nCount=1\n[Name]\n0=A\0B\n", 29); }, 1,
     {{0, std::string("A\0B", 3)}}, {}},
};
// clang-format on

class HostileMaterialFile : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
};

TEST_P(HostileMaterialFile, ReadsWhatItCanAndBoundsTheList)
{
    const HostileCase& c = GetParam();
    const auto started = std::chrono::steady_clock::now();
    const KeyFile file = KeyFile::FromText(c.content());
    const std::vector<std::string> names = ReadMaterialNames(file);
    const std::vector<double> densities = ReadUserDensities(file);
    const auto elapsed = std::chrono::steady_clock::now() - started;

    ASSERT_EQ(names.size(), c.names);
    ASSERT_EQ(densities.size(), c.names);
    for (const auto& [entry, name] : c.expectedNames)
        EXPECT_EQ(names[entry], name) << "entry " << entry;
    for (const auto& [entry, density] : c.expectedDensities)
        EXPECT_EQ(densities[entry], density) << "entry " << entry;
    // Only a hang guard (a count of two thousand million must not be walked); speed is the benchmarks' business.
    EXPECT_LT(std::chrono::duration<double>(elapsed).count(), 60.0);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileMaterialFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The density display of an entry asked for beyond what the file holds is the empty reading, for the shipped
// categories (integers) and the user's (decimals) alike.
TEST(HostileMaterialFile, DensityOfAMissingEntryReadsAsZero)
{
    const KeyFile file = KeyFile::FromText(Entries(3, "\n", "2147483647"));
    for (const int category : {0, kGasCategory, kUserCategory}) {
        const DensityReading reading = ReadMaterialDensity(file, category, 2147483646, 0);
        EXPECT_EQ(reading.kgPerCubicMetre, 0) << "category " << category;
        EXPECT_EQ(reading.label, "0") << "category " << category;
    }
}

}  // namespace
}  // namespace quillet
