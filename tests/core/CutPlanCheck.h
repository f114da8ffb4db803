/*
 * Rebuilds a plan's figures from its patterns and compares them with what the plan states,
 * stopping at the first mismatch with a message that names the broken rule. One pass over the
 * patterns checks each bar by itself and gathers the pieces cut, the stock used and the totals.
 * The checks after the loop then hold those sums against the group's demand and stock, and against
 * the plan's own counters, totals and bound.
 */
#pragma once

// A plan checked against its group from the group's own terms, apart from the solver and MakeCutPlan: every bar
// within its length by the kerf rule, every piece cut exactly once, the stock on hand not exceeded, the totals and
// the bound consistent.

#include "cutting/CutPlan.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quillet::testing_cut {

inline ::testing::AssertionResult PlanIsFeasible(const CutGroup& group, const CutPlan& plan)
{
    const auto fail = [](const std::string& why) { return ::testing::AssertionFailure() << why; };
    std::map<CutLength, std::int64_t> wanted, cut;
    // Counts are added up by length, so two entries of 500 with counts 2 and 3 make one demand of
    // 5.
    for (const CutPiece& piece : group.pieces)
        wanted[piece.length] += piece.count;
    std::vector<std::int64_t> stockUsed(group.stock.size(), 0), offcutsUsed(group.offcuts.size(), 0);
    CutTotals t;
    std::int64_t value = 0;  // stock length bought
    for (const CutPattern& p : plan.patterns) {
        if (p.bars < 1 || p.cuts.empty())
            return fail("a pattern without bars or pieces");
        // The offcut flag decides which list source points into, so the index is checked against
        // that list before it is used.
        const std::size_t sources = p.offcut ? group.offcuts.size() : group.stock.size();
        if (p.source >= sources)
            return fail("a pattern from stock the group does not have");
        const CutLength length = p.offcut ? group.offcuts[p.source].length : group.stock[p.source].length;
        if (length != p.stockLength)
            return fail("a pattern's stock length is not its stock's");
        CutLength sum = 0;
        for (const CutLength piece : p.cuts) {
            sum += piece;
            // A pattern stands for several identical bars: cuts of 500 and 500 on 3 bars count as
            // 6 pieces.
            cut[piece] += p.bars;
        }
        for (std::size_t i = 1; i < p.cuts.size(); ++i)
            if (p.cuts[i] > p.cuts[i - 1])
                return fail("cuts not longest first");
        const auto n = static_cast<CutLength>(p.cuts.size());
        // Trim comes off both ends and a kerf lies only between neighbouring pieces. A bar of 6000
        // with trim 10, kerf 3 and cuts 2000, 2000 and 1500 leaves 6000 - 20 - 5500 - 6 = 474.
        const CutLength left = length - 2 * group.trim - sum - (n - 1) * group.kerf;
        if (left < 0)
            return fail("a bar of " + std::to_string(length) + " holds more than it can");
        if (left != p.remainder)
            return fail("a remainder of " + std::to_string(p.remainder) + " where " + std::to_string(left) +
                        " is left");
        // A remainder equal to the minimum is kept, but a remainder of 0 is not, even when the
        // minimum is 0.
        if (p.kept != (left > 0 && left >= group.minOffcut))
            return fail("a remainder kept or scrapped against the minimum offcut");
        (p.offcut ? offcutsUsed : stockUsed)[p.source] += p.bars;
        (p.offcut ? t.offcutLength : t.bought) += p.bars * length;
        (p.offcut ? t.offcutsUsed : t.bars) += p.bars;
        t.pieces += p.bars * sum;
        t.kerf += p.bars * (n - 1) * group.kerf;
        (p.kept ? t.kept : t.scrap) += p.bars * left;
        // End trim is scrap even on a bar whose remainder is kept; without it the balance below
        // would not close.
        t.scrap += p.bars * 2 * group.trim;
        if (!p.offcut)
            value += p.bars * length;
    }
    // Comparing whole maps catches missing pieces, surplus pieces and lengths that were not asked
    // for.
    if (cut != wanted)
        return fail("the pieces cut are not the pieces wanted");
    for (std::size_t s = 0; s < group.stock.size(); ++s) {
        // Stock without an onHand value has no limit to exceed.
        if (group.stock[s].onHand && stockUsed[s] > *group.stock[s].onHand)
            return fail("more bars of " + std::to_string(group.stock[s].length) + " than on hand");
        if (plan.barsOfStock.at(s) != stockUsed[s])
            return fail("barsOfStock does not count the patterns' bars");
    }
    for (std::size_t o = 0; o < group.offcuts.size(); ++o) {
        if (offcutsUsed[o] > group.offcuts[o].count)
            return fail("more offcuts of " + std::to_string(group.offcuts[o].length) + " than on hand");
        if (plan.offcutsOfHand.at(o) != offcutsUsed[o])
            return fail("offcutsOfHand does not count the patterns' offcuts");
    }
    const CutTotals& p = plan.totals;
    if (p.bars != t.bars || p.offcutsUsed != t.offcutsUsed || p.bought != t.bought || p.pieces != t.pieces ||
        p.kept != t.kept || p.scrap != t.scrap || p.kerf != t.kerf || p.offcutLength != t.offcutLength)
        return fail("the totals are not the patterns' sums");
    // For the bar of 6000 above: 5500 pieces + 6 kerf + 474 kept + 20 scrap.
    if (t.bought + t.offcutLength != t.pieces + t.kerf + t.kept + t.scrap)
        return fail("the stock cut is not pieces, kerf, offcuts and scrap");
    // The bound is in bars or in length bought, as the plan says. Offcuts used count in neither.
    const std::int64_t planValue = plan.boundCountsBars ? t.bars : value;
    if (planValue < plan.lowerBound)
        return fail("the plan beats its own lower bound: " + std::to_string(planValue) + " < " +
                    std::to_string(plan.lowerBound));
    // Checked both ways: a claim that is not met fails, and so does a bound met but not claimed.
    if (plan.meetsBound != (planValue == plan.lowerBound))
        return fail("meetsBound does not say whether the plan meets its bound");
    return ::testing::AssertionSuccess();
}

}  // namespace quillet::testing_cut
