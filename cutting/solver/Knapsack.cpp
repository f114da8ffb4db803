/*
 * Fills one bar's room with bounded pieces for the greatest value, in two ways. Solve writes the
 * best value of each room to the caller's vector and keeps the choices behind them, which Take
 * reads back, so Take answers for the latest Solve only. Cells tells the table's size beforehand
 * without allocating it. SearchKnapsack needs no table and keeps nothing between calls; it trades
 * memory for a node limit and still returns an upper bound when that limit stops it.
 */
#include "cutting/solver/Knapsack.h"

#include <algorithm>
#include <numeric>

namespace quillet::cutsolver {

// Splits bounds as Solve does but also counts items Solve drops for their value, so the result is
// never below the choices Solve stores.
std::int64_t KnapsackTable::Cells(const std::vector<KnapsackItem>& items, std::int64_t room)
{
    std::int64_t parts = 0;
    for (const KnapsackItem& item : items)
        for (std::int64_t left = std::min(item.bound, room / std::max<std::int64_t>(item.weight, 1)), copies = 1;
             left > 0; left -= copies, copies *= 2)
            ++parts;
    return parts * (room + 1);
}

template <class Value>
void KnapsackTable::Solve(const std::vector<KnapsackItem>& items, const std::vector<Value>& values, std::int64_t room,
                          std::vector<Value>& best)
{
    itemCount_ = items.size();
    room_ = room;
    parts_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Written as a negation so that a NaN value is dropped too.
        if (!(values[i] > 0) || items[i].weight > room)
            continue;
        std::int64_t left = std::min(items[i].bound, room / items[i].weight);
        // A bound of 13 becomes parts of 1, 2, 4 and 6 copies; the last takes what is left, so the
        // parts make every count up to 13 and none above.
        for (std::int64_t copies = 1; left > 0; copies *= 2) {
            const std::int64_t now = std::min(copies, left);
            parts_.push_back({i, now, now * items[i].weight});
            left -= now;
        }
    }
    const auto width = static_cast<std::size_t>(room + 1);
    // Zero in every room, not just room 0, lets a filling leave room unused.
    best.assign(width, Value(0));
    taken_.assign(parts_.size() * width, 0);
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const auto weight = static_cast<std::size_t>(parts_[p].weight);
        const Value value = values[parts_[p].item] * static_cast<Value>(parts_[p].copies);
        std::uint8_t* const row = taken_.data() + p * width;
        Value* const b = best.data();
        // Downwards, so that b[c - weight] does not yet hold this part; upwards, a part of weight
        // 3 taken at 3 could be taken again at 6.
        for (std::size_t c = width - 1; c >= weight; --c) {
            const Value with = b[c - weight] + value;
            const bool take = with > b[c];
            row[c] = take;
            b[c] = take ? with : b[c];
            if (c == weight)
                break;
        }
    }
}

// The template's body is visible only here, so another value type needs its own instantiation.
template void KnapsackTable::Solve<double>(const std::vector<KnapsackItem>&, const std::vector<double>&, std::int64_t,
                                           std::vector<double>&);
template void KnapsackTable::Solve<std::int64_t>(const std::vector<KnapsackItem>&, const std::vector<std::int64_t>&,
                                                 std::int64_t, std::vector<std::int64_t>&);

std::vector<std::int64_t> KnapsackTable::Take(std::int64_t room) const
{
    std::vector<std::int64_t> take(itemCount_, 0);
    auto c = static_cast<std::size_t>(std::min(room, room_));
    const auto width = static_cast<std::size_t>(room_ + 1);
    // Last part first: a row records choices made with only the parts up to it, so it holds for
    // the room that the later parts leave.
    for (std::size_t p = parts_.size(); p-- > 0;) {
        if (taken_[p * width + c]) {
            take[parts_[p].item] += parts_[p].copies;
            c -= static_cast<std::size_t>(parts_[p].weight);
        }
    }
    return take;
}

KnapsackSearch<double> SearchKnapsack(const std::vector<KnapsackItem>& items, const std::vector<double>& values,
                                      std::int64_t room, std::int64_t maxNodes)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (values[i] > 0 && items[i].weight <= room && items[i].bound > 0)
            order.push_back(i);
    // Best value per weight first; ties by the item's place, so the search is the same every time.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return values[a] * static_cast<double>(items[b].weight) > values[b] * static_cast<double>(items[a].weight);
    });
    KnapsackSearch<double> result;
    result.take.assign(items.size(), 0);
    std::vector<std::int64_t> take(items.size(), 0);

    // The continuous filling of `left` room with the items from position k on: an upper bound of what they add.
    const auto bound = [&](std::size_t k, std::int64_t left) {
        double value = 0;
        for (; k < order.size() && left > 0; ++k) {
            const KnapsackItem& item = items[order[k]];
            const std::int64_t whole = std::min(item.bound, left / item.weight);
            value += static_cast<double>(whole) * values[order[k]];
            left -= whole * item.weight;
            // Room 10, one piece of weight 4 and value 5, then one of weight 7 and value 7: 5 + 7
            // * 6 / 7 = 11, though the best whole filling is 7.
            if (whole < item.bound && left > 0) {
                value += values[order[k]] * static_cast<double>(left) / static_cast<double>(item.weight);
                break;
            }
        }
        return value;
    };
    result.upper = bound(0, room);
    bool complete = true;
    // Depth first: at position k, the most copies first, then one fewer, down to none.
    const auto search = [&](auto&& self, std::size_t k, std::int64_t left, double value) -> void {
        if (value > result.best) {
            result.best = value;
            result.take = take;
        }
        if (k == order.size())
            return;
        // Counted after the best is updated, so the node that passes the limit still contributes
        // its filling.
        if (++result.nodes > maxNodes) {
            complete = false;
            return;
        }
        // The small margin also cuts branches whose gain would be mere rounding.
        if (value + bound(k, left) <= result.best * (1 + 1e-12))
            return;
        const std::size_t i = order[k];
        const std::int64_t most = std::min(items[i].bound, left / items[i].weight);
        for (std::int64_t n = most; n >= 0 && complete; --n) {
            take[i] = n;
            self(self, k + 1, left - n * items[i].weight, value + static_cast<double>(n) * values[i]);
        }
        // Back to none, or a filling saved from a later branch would include these copies.
        take[i] = 0;
    };
    search(search, 0, room, 0.0);
    if (complete)
        result.upper = result.best;
    return result;
}

}  // namespace quillet::cutsolver
