#pragma once

// The pricing problem of the cut plan's column generation: which pieces, at most `bound` of each, to put into one bar
// for the greatest value. Weights are a piece's length plus one kerf, divided by the greatest common divisor of all
// weights (the instance's resolution), and a bar's room likewise.

#include <cstdint>
#include <vector>

namespace quillet::cutsolver {

struct KnapsackItem {
    std::int64_t weight = 0;
    std::int64_t bound = 0;  // at most this many
};

// Dynamic programming over the room, one 0/1 item for each power of two of an item's bound, with a row of choices per
// 0/1 item, so that the best filling of every room up to the largest is known at once and can be read back. Its
// size is the rooms times the 0/1 items: Fits() says whether that stays within kMaxCells.
class KnapsackTable {
public:
    static constexpr std::int64_t kMaxCells = std::int64_t{48} << 20;

    static std::int64_t Cells(const std::vector<KnapsackItem>& items, std::int64_t room);

    // Fills the table for values (one per item; items with a value of 0 or less are left out) up to `room`.
    template <class Value>
    void Solve(const std::vector<KnapsackItem>& items, const std::vector<Value>& values, std::int64_t room,
               std::vector<Value>& best);

    // How many of each item the best filling of `room` (at most the room solved for) takes.
    std::vector<std::int64_t> Take(std::int64_t room) const;

private:
    struct Part {
        std::size_t item;
        std::int64_t copies;
        std::int64_t weight;
    };
    std::size_t itemCount_ = 0;
    std::int64_t room_ = 0;
    std::vector<Part> parts_;
    std::vector<std::uint8_t> taken_;  // parts_.size() rows of room_ + 1
};

// Branch and bound for a room too large for the table: depth first over the items by value per weight, each
// bounded by the continuous filling of what is left. Stops after maxNodes nodes; then `best` may be less than the
// optimum, which is at most `upper`.
template <class Value>
struct KnapsackSearch {
    Value best = 0;
    Value upper = 0;
    std::vector<std::int64_t> take;
    std::int64_t nodes = 0;
};

KnapsackSearch<double> SearchKnapsack(const std::vector<KnapsackItem>& items, const std::vector<double>& values,
                                      std::int64_t room, std::int64_t maxNodes);

}  // namespace quillet::cutsolver
