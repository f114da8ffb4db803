// Replays every input the fuzz targets (tests/fuzz) ever failed on, and a few made by hand where a property is most
// fragile (exact decimal ties, the edge of the double range, the most negative integer), through the same checks.
// A case that fails again names its file.

#include "tests/TestFiles.h"
#include "tests/fuzz/FuzzChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace quillet {
namespace {

namespace fs = std::filesystem;

struct Target {
    const char* folder;  // tests/data/fuzz/<folder>, named as the fuzz target
    std::string (*check)(std::string_view);
};

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.folder;
}

class FuzzRegression : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzRegression, StoredInputsKeepTheirProperties)
{
    const fs::path folder = test_support::TestDataPath("fuzz") / GetParam().folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no stored input in " << folder;
    for (const fs::path& path : inputs) {
        EXPECT_EQ(GetParam().check(test_support::ReadBytes(path)), "") << path.filename();
    }
    SetDecimalSeparator(".");
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression,
                         ::testing::Values(Target{"parse_decimal", fuzz::CheckParseDecimal},
                                           Target{"format_number", fuzz::CheckFormatNumber},
                                           Target{"key_file", fuzz::CheckKeyFile},
                                           Target{"items_csv", fuzz::CheckItemsCsv},
                                           Target{"price_list", fuzz::CheckPriceList}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace quillet
