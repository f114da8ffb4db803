// Replays the stored inputs of the fuzz targets for the command line and the settings file (tests/fuzz), which
// need Qt's core library, through the same checks; the core tests replay the others.

#include "tests/fuzz/Replay.h"
#include "tests/fuzz/ShellFuzzChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet::ui::testing {
namespace {

class ShellFuzzRegression : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(ShellFuzzRegression, StoredInputsKeepTheirProperties)
{
    fuzz::ReplayStoredInputs(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Targets, ShellFuzzRegression,
                         ::testing::Values(fuzz::Target{"command_line", fuzz::CheckCommandLine},
                                           fuzz::Target{"settings", fuzz::CheckSettings}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace quillet::ui::testing
