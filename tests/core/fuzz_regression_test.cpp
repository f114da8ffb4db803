// Replays every input the fuzz targets (tests/fuzz) ever failed on, and a few made by hand where a property is most
// fragile (exact decimal ties, the edge of the double range, the most negative integer), through the same checks.
// A case that fails again names its file.

#include "tests/fuzz/FuzzChecks.h"
#include "tests/fuzz/Replay.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

class FuzzRegression : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzRegression, StoredInputsKeepTheirProperties)
{
    fuzz::ReplayStoredInputs(GetParam());
    SetDecimalSeparator(".");
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression,
                         ::testing::Values(fuzz::Target{"parse_decimal", fuzz::CheckParseDecimal},
                                           fuzz::Target{"format_number", fuzz::CheckFormatNumber},
                                           fuzz::Target{"key_file", fuzz::CheckKeyFile},
                                           fuzz::Target{"items_csv", fuzz::CheckItemsCsv},
                                           fuzz::Target{"item_list", fuzz::CheckItemListBooking},
                                           fuzz::Target{"price_list", fuzz::CheckPriceList}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace quillet
