#include "totals/ValuesInUnits.h"

#include "common/Fault.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The rows the lists open on are found by name; a unit added before one of them moves it, and these numbers say
// where users expect the lists to open.
TEST(ValuesInUnits, FactorOfARowOutsideTheListIsTheFirstRows)
{
    const auto table = MassUnitTable();
    EXPECT_EQ(FactorAt(table, kGramRow), 0.001);
    for (int row : {-1, static_cast<int>(table.size())})
        EXPECT_EQ(FactorAt(table, row), table[0].factor) << row;
}

TEST(ValuesInUnits, ItemAndTotalInTheUnit)
{
    Accumulator totals;
    totals.CommitItem(0.001, Sign::Add, [] { return 7850.0f; });
    totals.CommitItem(0.002, Sign::Add, [] { return 7850.0f; });
    const AmountInUnit mass = MassInUnit(totals, 0.001);  // grams
    EXPECT_DOUBLE_EQ(mass.item, 15700000.0 / 1000);
    EXPECT_DOUBLE_EQ(mass.total, 23550000.0 / 1000);
    const AmountInUnit volume = VolumeInUnit(totals, 0.000000001);  // cubic millimetres
    EXPECT_DOUBLE_EQ(volume.item, 2000000);
    EXPECT_DOUBLE_EQ(volume.total, 3000000);
}

TEST(ValuesInUnits, ValueTooLargeForTheUnitIsAFault)
{
    // A finite total shown in a tiny unit overflows: the display must refuse it, not show "inf".
    try {
        InUnit(1e300, 1e-20);
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
    EXPECT_EQ(InUnit(0, 1e-20), 0);
}

}  // namespace
}  // namespace quillet
