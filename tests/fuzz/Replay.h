#pragma once

// The replay of a fuzz target's stored inputs (tests/data/fuzz/<target>: its findings, and cases made by hand where
// a property is most fragile) through the target's check, as the core and the window tests run it. A case that
// fails again names its file.

#include "tests/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::fuzz {

struct Target {
    const char* folder;  // tests/data/fuzz/<folder>, named as the fuzz target
    std::string (*check)(std::string_view);
};

inline void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.folder;
}

inline void ReplayStoredInputs(const Target& target)
{
    namespace fs = std::filesystem;
    const fs::path folder = test_support::TestDataPath("fuzz") / target.folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no stored input in " << folder;
    for (const fs::path& path : inputs) {
        EXPECT_EQ(target.check(test_support::ReadBytes(path)), "") << path.filename();
    }
}

}  // namespace quillet::fuzz
