/*
 * Turns a group of pieces and stock into the solver's form, and the solver's bars back into a
 * readable plan. PrepareCutGroup checks and merges the input, drops bars that can hold nothing and
 * scales the costs. The solver's bars refer to the instance's lengths and containers by index, so
 * MakeCutPlan needs the same group and instance. It counts equal bars into patterns, adds up
 * totals, sorts, and only then attaches prices. Bad input throws CutPlanRefused; bars that
 * contradict the instance throw std::logic_error.
 */
#include "cutting/CutPlan.h"

#include "cutting/CutLengthText.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace quillet {

namespace {

std::string Prefix(const CutGroup& group)
{
    return group.name.empty() ? std::string() : group.name + ": ";
}

[[noreturn]] void Refuse(const CutGroup& group, const std::string& message)
{
    throw CutPlanRefused(Prefix(group) + message);
}

// `least` is 1 for a length that must exist and 0 for one that may be absent, which the message
// words as "more than 0" or "at least 0".
void CheckLength(const CutGroup& group, const std::string& what, CutLength value, CutLength least)
{
    if (value < least || value > kCutMaxLength)
        Refuse(group, what + " " + CutLengthText(value, group.unit) + " is out of range: it must be " +
                          (least > 0 ? "more than 0" : "at least 0") + " and at most " +
                          CutLengthText(kCutMaxLength, group.unit) + ".");
}

void CheckCount(const CutGroup& group, const std::string& what, std::int64_t value, std::int64_t least)
{
    if (value < least || value > kCutMaxStockCount)
        Refuse(group, what + " " + std::to_string(value) + " is out of range: it must be from " +
                          std::to_string(least) + " to " + std::to_string(kCutMaxStockCount) + ".");
}

}  // namespace

// Price plays no part here, so it cannot change which bars the solver prefers; it enters only in
// AddCosts.
CutLength CutStockCost(const CutStock& stock)
{
    return stock.length;
}

namespace {

// The pieces checked and merged by length, longest first.
void MergePieces(const CutGroup& group, CutInstance& instance)
{
    std::int64_t pieces = 0;
    // The descending order matters: PrepareCutGroup reads the first length as the longest piece
    // and the last as the shortest.
    std::map<CutLength, std::int64_t, std::greater<>> demand;
    for (const CutPiece& piece : group.pieces) {
        const std::string where = piece.label.empty() ? std::string("A piece's") : piece.label + ": the";
        CheckLength(group, where + " length", piece.length, 1);
        if (piece.count < 1 || piece.count > kCutMaxPieces)
            Refuse(group, where + " count " + std::to_string(piece.count) + " is out of range: it must be from 1 to " +
                              std::to_string(kCutMaxPieces) + ".");
        pieces += piece.count;
        // Tested after each addition of an already bounded count, so the sum cannot overflow
        // however many rows there are.
        if (pieces > kCutMaxPieces)
            Refuse(group, "more than " + std::to_string(kCutMaxPieces) + " pieces; a plan takes at most that many.");
        // Rows of one length add up: 2 of 500 and 3 of 500 become a demand of 5. Their labels are
        // lost here, so RefuseTooLong searches the group for them again.
        demand[piece.length] += piece.count;
    }
    for (const auto& [length, count] : demand) {
        instance.lengths.push_back(length);
        instance.demand.push_back(count);
    }
}

// Offcuts on hand first, then stock; each longest first, so the plan reads the same whatever order they came in.
std::vector<CutContainer> AllContainers(const CutGroup& group)
{
    std::vector<CutContainer> all;
    for (std::size_t i = 0; i < group.offcuts.size(); ++i) {
        const CutOffcutOnHand& offcut = group.offcuts[i];
        CheckLength(group, "The offcut on hand", offcut.length, 1);
        CheckCount(group, "The count of offcuts of " + CutLengthText(offcut.length, group.unit), offcut.count, 0);
        // The index i survives the sort below and leads back to the caller's list; room stays 0
        // until PrepareCutGroup fills it in.
        all.push_back({true, i, offcut.length, 0, offcut.count, 0});
    }
    for (std::size_t i = 0; i < group.stock.size(); ++i) {
        const CutStock& stock = group.stock[i];
        CheckLength(group, "The stock length", stock.length, 1);
        if (stock.onHand)
            CheckCount(group, "The count on hand of " + CutLengthText(stock.length, group.unit), *stock.onHand, 0);
        for (std::size_t j = 0; j < i; ++j)
            if (group.stock[j].length == stock.length)
                Refuse(group, "the stock length " + CutLengthText(stock.length, group.unit) + " is listed twice.");
        all.push_back({false, i, stock.length, 0, stock.onHand, CutStockCost(stock)});
    }
    std::stable_sort(all.begin(), all.end(), [](const CutContainer& a, const CutContainer& b) {
        // false sorts before true, so !offcut puts offcuts first, and the negated length puts
        // longer ones first. Offcuts of equal length keep the caller's order.
        return std::tuple(!a.offcut, -a.length) < std::tuple(!b.offcut, -b.length);
    });
    return all;
}

[[noreturn]] void RefuseTooLong(const CutGroup& group, CutLength piece, CutLength longestRoom)
{
    std::string labels;
    for (const CutPiece& p : group.pieces)
        if (p.length == piece)
            labels += (labels.empty() ? "" : ", ") + p.label;
    std::string room;
    if (longestRoom < 0)
        room = "no stock is left to cut from";
    else if (longestRoom == 0)
        room = "the trims (" + CutLengthText(group.trim, group.unit) + " at each end) take every bar whole";
    else
        room = "the longest stock holds " + CutLengthText(longestRoom, group.unit) + " between its trims";
    Refuse(group, (labels.empty() ? std::string() : labels + ": ") + "a piece of " + CutLengthText(piece, group.unit) +
                      " is longer than any stock: " + room + ".");
}

// Each stock length's cost in units of the stock lengths' greatest common divisor.
void SetCosts(CutInstance& instance)
{
    // Zero is neutral for gcd. Stock of 6000 and 4000 gives a unit of 2000 and costs of 3 and 2; a
    // single stock length costs 1, so the plan's cost is then its number of new bars.
    CutLength unit = 0;
    std::size_t stockLengths = 0;
    for (const CutContainer& container : instance.containers) {
        if (!container.offcut) {
            unit = std::gcd(unit, container.cost);
            ++stockLengths;
        }
    }
    // Without any stock bar the gcd stays 0, and 1 avoids dividing by zero below.
    instance.costUnit = unit > 0 ? unit : 1;
    instance.oneStockLength = stockLengths <= 1;
    for (CutContainer& container : instance.containers)
        container.cost /= instance.costUnit;
}

}  // namespace

CutInstance PrepareCutGroup(const CutGroup& group)
{
    // The refusals below write lengths in this unit, so its scale is checked before them.
    CheckCutUnit(group.unit);
    CheckLength(group, "The kerf", group.kerf, 0);
    CheckLength(group, "The trim", group.trim, 0);
    CheckLength(group, "The minimum offcut", group.minOffcut, 0);
    CutInstance instance;
    instance.kerf = group.kerf;
    MergePieces(group, instance);
    if (group.stock.empty() && group.offcuts.empty())
        Refuse(group, "no stock length and no offcut on hand to cut the pieces from.");

    // Only bars with room for a piece count; the longest room tells a piece that fits nowhere what would be needed.
    const CutLength shortest = instance.lengths.empty() ? 1 : instance.lengths.back();
    CutLength longestRoom = -1;
    for (CutContainer& container : AllContainers(group)) {
        // Skipped before longestRoom is updated, so a refusal never quotes room in a bar that is
        // not on hand.
        if (container.limit && *container.limit == 0)
            continue;
        const CutLength inside = container.length - 2 * group.trim;
        longestRoom = std::max(longestRoom, inside);
        if (inside < shortest)
            continue;
        // The extra kerf pays for the last piece, which needs no cut after it. A 6000 bar with
        // trim 10 and kerf 3 has 5980 inside and room 5983; pieces of 2000 and 3977 take 2003 +
        // 3980, exactly that.
        container.room = inside + group.kerf;
        instance.containers.push_back(container);
    }
    if (!instance.lengths.empty() && instance.lengths.front() > longestRoom)
        RefuseTooLong(group, instance.lengths.front(), longestRoom);
    // Costs come after the filtering, so the divisor and oneStockLength reflect only bars that can
    // be used.
    SetCosts(instance);
    return instance;
}

std::int64_t CutPlanCost(const CutInstance& instance, const std::vector<CutBarContents>& bars)
{
    // Offcuts cost 0, so a plan cut wholly from them costs 0.
    std::int64_t cost = 0;
    for (const CutBarContents& bar : bars)
        cost += instance.containers.at(bar.container).cost;
    return cost;
}

namespace {

using SameBars = std::map<std::pair<std::size_t, std::vector<std::int64_t>>, std::int64_t>;

// The bars counted by container and contents, after checking that they cut every piece exactly once.
SameBars CountSameBars(const CutInstance& instance, const std::vector<CutBarContents>& bars)
{
    // Sums each length over all bars; comparing with the demand catches missing and surplus pieces
    // alike.
    std::vector<std::int64_t> cut(instance.lengths.size(), 0);
    SameBars same;
    for (const CutBarContents& bar : bars) {
        if (bar.pieces.size() != instance.lengths.size() || bar.container >= instance.containers.size())
            throw std::logic_error("a bar of the cut plan does not fit its group");
        for (std::size_t i = 0; i < cut.size(); ++i)
            cut[i] += bar.pieces[i];
        // The map orders bars by container and contents, so the plan does not depend on the order
        // in which the solver listed them.
        ++same[{bar.container, bar.pieces}];
    }
    if (cut != instance.demand)
        throw std::logic_error("the cut plan does not cut every piece exactly once");
    return same;
}

// The pattern of `count` bars of a container cut into `pieces` (per instance length), added to the plan's totals.
void AddPattern(const CutGroup& group, const CutInstance& instance, std::size_t container,
                const std::vector<std::int64_t>& pieces, std::int64_t count, CutPlan& plan)
{
    const CutContainer& c = instance.containers[container];
    CutPattern pattern;
    pattern.offcut = c.offcut;
    pattern.source = c.source;
    pattern.stockLength = c.length;
    pattern.bars = count;
    CutLength used = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::int64_t n = 0; n < pieces[i]; ++n) {
            pattern.cuts.push_back(instance.lengths[i]);
            used += instance.lengths[i];
        }
    // An empty bar adds no pattern and no totals; leaving here also keeps size() - 1 below from
    // wrapping around.
    if (pattern.cuts.empty())
        return;
    const CutLength kerf = group.kerf * static_cast<CutLength>(pattern.cuts.size() - 1);
    // For example, a 6000 bar with trim 10, kerf 3 and cuts of 2000, 2000 and 1500 leaves 6000 -
    // 20 - 5500 - 6 = 474.
    pattern.remainder = c.length - 2 * group.trim - used - kerf;
    if (pattern.remainder < 0)
        throw std::logic_error("a bar of the cut plan holds more than its length");
    // A remainder of 0 is not kept even when minOffcut is 0.
    pattern.kept = pattern.remainder > 0 && pattern.remainder >= group.minOffcut;

    // Each bar's length is split in full among pieces, kerf, remainder and trims, so bought plus
    // offcutLength equals pieces + kerf + kept + scrap. A new total must keep that balance.
    CutTotals& t = plan.totals;
    (c.offcut ? t.offcutsUsed : t.bars) += count;
    (c.offcut ? t.offcutLength : t.bought) += count * c.length;
    (c.offcut ? plan.offcutsOfHand : plan.barsOfStock)[c.source] += count;
    t.pieces += count * used;
    t.kerf += count * kerf;
    (pattern.kept ? t.kept : t.scrap) += count * pattern.remainder;
    // Trims are scrap even when the bar's remainder is kept.
    t.scrap += count * 2 * group.trim;
    plan.patterns.push_back(std::move(pattern));
}

// The cost of each pattern of new bars and of them all, when every stock length taken has a price.
void AddCosts(const CutGroup& group, CutPlan& plan)
{
    // Every pattern gets one entry in patternCosts, empty for offcuts and unpriced stock, so the
    // two lists stay parallel; sorting the patterns afterwards would break that.
    Money total;
    bool priced = true;
    for (const CutPattern& pattern : plan.patterns) {
        if (pattern.offcut) {
            plan.patternCosts.emplace_back();
            continue;
        }
        const CutStock& stock = group.stock[pattern.source];
        // A price per metre cannot be applied while the unit's length of a metre is unknown.
        if (!stock.price || (stock.pricePerMetre && group.unit.perMetre <= 0)) {
            priced = false;
            plan.patternCosts.emplace_back();
            continue;
        }
        // The pattern's whole length is passed with the units in a metre: 2 bars of 6,000,000 at
        // 1,000,000 per metre stand for 12 metres.
        const Money cost =
            stock.pricePerMetre
                ? Cost(*stock.price, Decimal(static_cast<std::uint64_t>(pattern.bars * pattern.stockLength), 0),
                       Decimal(static_cast<std::uint64_t>(group.unit.perMetre), 0))
                : Cost(*stock.price, Decimal::Whole(pattern.bars));
        plan.patternCosts.push_back(cost);
        total += cost;
    }
    // One unpriced stock length withholds the total, though priced patterns keep their own cost. A
    // plan using only offcuts has no cost rather than a cost of zero.
    if (priced && plan.totals.bars > 0)
        plan.cost = total;
}

}  // namespace

CutPlan MakeCutPlan(const CutGroup& group, const CutInstance& instance, const std::vector<CutBarContents>& bars,
                    std::int64_t lowerBound, bool stoppedByTimeLimit)
{
    CutPlan plan;
    plan.group = group.name;
    plan.unit = group.unit;
    plan.kerf = group.kerf;
    plan.trim = group.trim;
    for (const CutStock& stock : group.stock)
        plan.stockLengths.push_back(stock.length);
    for (const CutOffcutOnHand& offcut : group.offcuts)
        plan.offcutLengths.push_back(offcut.length);
    // Sized before AddPattern runs, since it indexes both lists by the container's source.
    plan.barsOfStock.assign(group.stock.size(), 0);
    plan.offcutsOfHand.assign(group.offcuts.size(), 0);
    for (const auto& [key, count] : CountSameBars(instance, bars))
        AddPattern(group, instance, key.first, key.second, count, plan);
    // The containers are in the plan's order already (offcuts, then stock, longest first); within one, the pattern
    // cut most often first, then the longer cuts first.
    const auto order = [](const CutPattern& p) { return std::tuple(!p.offcut, -p.stockLength, -p.bars); };
    std::stable_sort(plan.patterns.begin(), plan.patterns.end(), [&](const CutPattern& a, const CutPattern& b) {
        return order(a) != order(b) ? order(a) < order(b) : a.cuts > b.cuts;
    });

    AddCosts(group, plan);
    plan.boundCountsBars = instance.oneStockLength;
    // With several stock lengths this ends on the shortest, so barLength has meaning only when
    // boundCountsBars is true.
    for (const CutContainer& container : instance.containers)
        if (!container.offcut)
            plan.barLength = container.length;
    // With one stock length a cost unit is one bar; otherwise the bound is scaled back to a
    // length, so 8 units of 2000 become 16000.
    plan.lowerBound = plan.boundCountsBars ? lowerBound : lowerBound * instance.costUnit;
    // Both sides are in cost units here, hence the unscaled parameter rather than plan.lowerBound.
    plan.meetsBound = CutPlanCost(instance, bars) <= lowerBound;
    plan.stoppedByTimeLimit = stoppedByTimeLimit;
    return plan;
}

}  // namespace quillet
