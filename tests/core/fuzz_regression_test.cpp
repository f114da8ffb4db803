// Replays every input the fuzz targets (tests/fuzz) ever failed on, and a few made by hand where a property is most
// fragile (exact decimal ties, the edge of the double range, the most negative integer), through the same checks.
// A case that fails again names its file.

#include "tests/fuzz/FuzzChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#ifndef QUILLET_TEST_DATA_DIR
#error "QUILLET_TEST_DATA_DIR must name the tests/data folder"
#endif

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
    const fs::path folder = fs::path(QUILLET_TEST_DATA_DIR) / "fuzz" / GetParam().folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no stored input in " << folder;
    for (const fs::path& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(GetParam().check(input), "") << path.filename();
    }
    SetDecimalSeparator(".");
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression,
                         ::testing::Values(Target{"parse_decimal", fuzz::CheckParseDecimal},
                                           Target{"format_number", fuzz::CheckFormatNumber},
                                           Target{"key_file", fuzz::CheckKeyFile},
                                           Target{"items_csv", fuzz::CheckItemsCsv}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace quillet
