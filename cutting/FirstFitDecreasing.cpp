#include "cutting/FirstFitDecreasing.h"

#include <algorithm>

namespace quillet {

namespace {

// The room left in each bar started, as a tree of maxima, so that the first bar with room for a piece is found in
// a logarithmic number of steps: a group may have a million pieces.
class RoomTree {
public:
    explicit RoomTree(std::size_t bars)
    {
        while (size_ < bars)
            size_ *= 2;
        room_.assign(2 * size_, -1);
    }

    // The first bar with at least `need` left; -1 when none.
    std::ptrdiff_t First(CutLength need) const
    {
        if (room_[1] < need)
            return -1;
        std::size_t node = 1;
        while (node < size_)
            node = room_[2 * node] >= need ? 2 * node : 2 * node + 1;
        return static_cast<std::ptrdiff_t>(node - size_);
    }

    void Set(std::size_t bar, CutLength room)
    {
        std::size_t node = bar + size_;
        room_[node] = room;
        for (node /= 2; node >= 1; node /= 2)
            room_[node] = std::max(room_[2 * node], room_[2 * node + 1]);
    }

    CutLength At(std::size_t bar) const { return room_[bar + size_]; }

private:
    std::size_t size_ = 1;
    std::vector<CutLength> room_;
};

// The first kind of bar in the instance's order with one left that holds `need`, taken; nothing when none.
std::optional<std::size_t> TakeContainer(const CutInstance& instance, CutLength need,
                                         std::vector<std::optional<std::int64_t>>& left)
{
    for (std::size_t c = 0; c < instance.containers.size(); ++c) {
        if (instance.containers[c].room < need || (left[c] && *left[c] == 0))
            continue;
        if (left[c])
            --*left[c];
        return c;
    }
    return std::nullopt;
}

// A new bar that a shorter stock length left holds as well is taken that length instead.
void TakeShorterStock(const CutInstance& instance, const std::vector<CutLength>& load,
                      std::vector<CutBarContents>& bars, std::vector<std::optional<std::int64_t>>& left)
{
    for (std::size_t b = 0; b < bars.size(); ++b) {
        if (instance.containers[bars[b].container].offcut)
            continue;
        for (std::size_t c = instance.containers.size(); c-- > bars[b].container + 1;) {
            if (instance.containers[c].room < load[b] || (left[c] && *left[c] == 0))
                continue;
            if (left[c])
                --*left[c];
            if (left[bars[b].container])
                ++*left[bars[b].container];
            bars[b].container = c;
            break;
        }
    }
}

}  // namespace

std::optional<std::vector<CutBarContents>> FirstFitDecreasing(const CutInstance& instance,
                                                              const std::vector<std::int64_t>& demand,
                                                              std::vector<std::optional<std::int64_t>> left)
{
    const std::size_t kinds = instance.lengths.size();
    std::int64_t pieces = 0;
    for (const std::int64_t count : demand)
        pieces += count;
    std::vector<CutBarContents> bars;
    std::vector<CutLength> load;  // pieces plus one kerf each
    RoomTree tree(static_cast<std::size_t>(pieces));
    for (std::size_t i = 0; i < kinds; ++i) {
        const CutLength need = instance.lengths[i] + instance.kerf;
        for (std::int64_t n = 0; n < demand[i]; ++n) {
            std::ptrdiff_t bar = tree.First(need);
            if (bar < 0) {
                const std::optional<std::size_t> c = TakeContainer(instance, need, left);
                if (!c)
                    return std::nullopt;
                bar = static_cast<std::ptrdiff_t>(bars.size());
                bars.push_back({*c, std::vector<std::int64_t>(kinds, 0)});
                load.push_back(0);
                tree.Set(static_cast<std::size_t>(bar), instance.containers[*c].room);
            }
            const auto b = static_cast<std::size_t>(bar);
            ++bars[b].pieces[i];
            load[b] += need;
            tree.Set(b, tree.At(b) - need);
        }
    }
    TakeShorterStock(instance, load, bars, left);
    return bars;
}

std::optional<std::vector<CutBarContents>> FirstFitDecreasing(const CutInstance& instance)
{
    std::vector<std::optional<std::int64_t>> left;
    for (const CutContainer& container : instance.containers)
        left.push_back(container.limit);
    return FirstFitDecreasing(instance, instance.demand, std::move(left));
}

}  // namespace quillet
