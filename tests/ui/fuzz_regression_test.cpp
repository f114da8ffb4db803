// Replays the stored inputs of the fuzz targets for the command line and the settings file (tests/fuzz), which
// need Qt's core library, through the same checks; the core tests replay the others. A case that fails again names
// its file.

#include "tests/TestFiles.h"
#include "tests/fuzz/ShellFuzzChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quillet::ui::testing {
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

class ShellFuzzRegression : public ::testing::TestWithParam<Target> {};

TEST_P(ShellFuzzRegression, StoredInputsKeepTheirProperties)
{
    const fs::path folder = test_support::TestDataPath("fuzz") / GetParam().folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no stored input in " << folder;
    for (const fs::path& path : inputs) {
        EXPECT_EQ(GetParam().check(test_support::ReadBytes(path)), "") << path.filename();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, ShellFuzzRegression,
                         ::testing::Values(Target{"command_line", fuzz::CheckCommandLine},
                                           Target{"settings", fuzz::CheckSettings}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace quillet::ui::testing
