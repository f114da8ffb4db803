#pragma once

// The lists the cut plan benchmarks plan, made with a fixed seed: the solver's own benchmark and the Cut Plan
// window's take the same kinds. Lengths in micrometres, as the window and --cut give them.

#include "cutting/CutPlan.h"
#include "cutting/FixedRandom.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillet::bench {

inline constexpr CutLength kMm = 1000;  // micrometres

struct List {
    CutGroup group;
    std::int64_t optimum = -1;  // bars, when known by construction
};

inline CutGroup NewGroup(std::vector<CutStock> stock)
{
    CutGroup group;
    group.stock = std::move(stock);
    group.kerf = 3 * kMm;
    group.unit = {kMm, "mm"};
    return group;
}

// Pieces a workshop cuts from one section: a few long members, many short ones, a handful of each length.
inline List Workshop(FixedRandom& random, int index)
{
    const bool both = index % 5 == 4;
    const CutLength bar = (index % 2 ? 12000 : 6000) * kMm;
    List list{NewGroup(both ? std::vector<CutStock>{{6000 * kMm}, {12000 * kMm}} : std::vector<CutStock>{{bar}})};
    const int lengths = static_cast<int>(random.Between(5, 60));
    const std::int64_t most = random.Between(200, 1000);
    std::int64_t pieces = 0;
    for (int i = 0; i < lengths && pieces < most; ++i) {
        const bool longOne = random.Between(1, 4) == 1;
        const CutLength length = (longOne ? random.Between(1500, 5800) : random.Between(80, 1500)) * kMm;
        const std::int64_t count = std::min(random.Between(1, 40), most - pieces);
        list.group.pieces.push_back({length, count, "Row " + std::to_string(i + 1)});
        pieces += count;
    }
    return list;
}

// Every bar filled exactly by three pieces, each between a quarter and a half of the room.
inline List Triplets(FixedRandom& random, int bars)
{
    const CutLength bar = 6000 * kMm;
    List list{NewGroup({{bar}}), bars};
    const CutLength room = bar + list.group.kerf;  // each piece takes its length and one kerf
    for (int b = 0; b < bars; ++b) {
        CutLength w1 = 0, w2 = 0, w3 = 0;
        do {
            w1 = random.Between(room / 4 + 1, room / 2 - 1) / kMm * kMm;
            w2 = random.Between(room / 4 + 1, room / 2 - 1) / kMm * kMm;
            w3 = room - w1 - w2;
        } while (w3 <= room / 4 || w3 >= room / 2);
        for (const CutLength w : {w1, w2, w3})
            list.group.pieces.push_back({w - list.group.kerf, 1, "Row " + std::to_string(list.group.pieces.size())});
    }
    return list;
}

// Bars cut whole into pieces of many lengths: 500+ pieces, 200+ lengths.
inline List BarsCutWhole(FixedRandom& random, int bars)
{
    const CutLength bar = 6000 * kMm;
    List list{NewGroup({{bar}}), bars};
    for (int b = 0; b < bars; ++b) {
        CutLength left = bar;
        const int n = static_cast<int>(random.Between(3, 7));
        for (int i = 1; i < n && left > 2 * (list.group.kerf + 300 * kMm); ++i) {
            const CutLength piece = random.Between(200, std::max<CutLength>(200, left / kMm / 2)) * kMm;
            list.group.pieces.push_back({piece, 1, "Row " + std::to_string(list.group.pieces.size())});
            left -= piece + list.group.kerf;
        }
        list.group.pieces.push_back({left, 1, "Row " + std::to_string(list.group.pieces.size())});
    }
    return list;
}

}  // namespace quillet::bench
