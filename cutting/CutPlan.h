#pragma once

// Which stock bars to take for a group of pieces and how to cut each one. Lengths are exact integers in one unit the
// caller chooses (the window and --cut use micrometres); nothing here sees a length as a double, so a plan is the
// same on every machine.

#include "common/Money.h"
#include "cutting/CutLength.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillet {

struct CutPiece {
    CutLength length = 0;
    std::int64_t count = 0;
    std::string label;  // where the piece comes from, for messages: "Row 7"
};

struct CutStock {
    CutStock(CutLength length = 0, std::optional<std::int64_t> onHand = {}, std::optional<Money> price = {},
             bool pricePerMetre = false)
        : length(length), onHand(onHand), price(price), pricePerMetre(pricePerMetre)
    {}

    CutLength length = 0;
    std::optional<std::int64_t> onHand;  // at most this many bars; none: as many as the plan needs
    // What a bar costs, for the plan's cost: per bar, or per metre of it. The plan keeps the stock length bought low
    // either way (CutStockCost below).
    std::optional<Money> price;
    bool pricePerMetre = false;
};

// A remainder of earlier work, cut before new bars are taken; it costs nothing.
struct CutOffcutOnHand {
    CutLength length = 0;
    std::int64_t count = 0;
};

// One group: pieces of one material and cross-section, which share bars, and the stock they may be cut from. A bar
// of length L holds pieces l1 ... ln when l1 + ... + ln + (n - 1) * kerf <= L - 2 * trim; an offcut on hand is
// trimmed the same way. A remainder shorter than minOffcut is scrap.
struct CutGroup {
    std::string name;
    std::vector<CutPiece> pieces;
    std::vector<CutStock> stock;
    std::vector<CutOffcutOnHand> offcuts;
    CutLength kerf = 0;
    CutLength trim = 0;
    CutLength minOffcut = 0;
    CutUnit unit;
};

// A plan that cannot be made: the message names the piece, the stock or the value at fault.
class CutPlanRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The solve was stopped through its progress callback.
class CutSolveCancelled : public std::runtime_error {
public:
    CutSolveCancelled() : std::runtime_error("The cut plan was cancelled.") {}
};

// ---- What the solver works on: the group checked, pieces of one length merged, everything in one order ----

// A kind of bar the plan may take: an offcut on hand or a stock length.
struct CutContainer {
    bool offcut = false;
    std::size_t source = 0;  // index into CutGroup::offcuts or CutGroup::stock
    CutLength length = 0;
    // The room for pieces when each piece takes its length plus one kerf: L - 2 * trim + kerf.
    CutLength room = 0;
    std::optional<std::int64_t> limit;  // offcuts: their count; stock: the count on hand
    std::int64_t cost = 0;              // in the instance's cost unit; offcuts 0
};

struct CutInstance {
    std::vector<CutLength> lengths;    // piece lengths, longest first, each once
    std::vector<std::int64_t> demand;  // pieces of each length
    CutLength kerf = 0;
    // Offcuts on hand first (longest first), then the stock lengths (longest first); only those that hold a piece.
    std::vector<CutContainer> containers;
    CutLength costUnit = 1;      // the length one cost unit stands for (the stock lengths' greatest common divisor)
    bool oneStockLength = true;  // one stock length: the plan and its bound count bars
};

// Checks a group and puts it into the solver's form. Throws CutPlanRefused for a value out of range (naming it), a
// group without stock, a stock length listed twice, and a piece longer than every bar and offcut can hold (naming
// the piece's label and the longest length there is room for).
CutInstance PrepareCutGroup(const CutGroup& group);

// The solver's cost of one bar of a stock length, in length units: what the plan keeps low.
CutLength CutStockCost(const CutStock& stock);

// One bar as the solver hands it over: the container and how many pieces of each of the instance's lengths.
struct CutBarContents {
    std::size_t container = 0;
    std::vector<std::int64_t> pieces;  // per instance length
};

// ---- The plan ----

// Bars cut the same way.
struct CutPattern {
    bool offcut = false;     // cut from an offcut on hand rather than a new bar
    std::size_t source = 0;  // index into CutGroup::offcuts or CutGroup::stock
    CutLength stockLength = 0;
    std::int64_t bars = 0;
    std::vector<CutLength> cuts;  // the pieces in cutting order, longest first
    // What is left inside the trims: L - 2 * trim - pieces - kerfs between them. Kept as an offcut when at least the
    // minimum useful offcut, else scrap.
    CutLength remainder = 0;
    bool kept = false;
};

struct CutTotals {
    std::int64_t bars = 0;         // new bars taken
    std::int64_t offcutsUsed = 0;  // offcuts on hand cut
    CutLength bought = 0;          // length of the new bars
    CutLength offcutLength = 0;    // length of the offcuts on hand cut
    CutLength pieces = 0;          // length of the pieces
    CutLength kept = 0;            // remainders kept as offcuts
    CutLength scrap = 0;           // remainders too short to keep, and the trims
    CutLength kerf = 0;            // lost to the saw between pieces
};

struct CutPlan {
    std::string group;
    CutUnit unit;
    CutLength kerf = 0;  // the group's, for drawing the bars
    CutLength trim = 0;
    std::vector<CutPattern> patterns;         // offcuts on hand first, then by stock length, most bars first
    std::vector<CutLength> stockLengths;      // the group's stock lengths, in its order
    std::vector<std::int64_t> barsOfStock;    // bars taken of each
    std::vector<CutLength> offcutLengths;     // the group's offcuts on hand, in its order
    std::vector<std::int64_t> offcutsOfHand;  // how many of each are cut
    CutTotals totals;
    // The bound no plan can beat: bars when the group has one stock length, else the stock length bought.
    bool boundCountsBars = true;
    CutLength barLength = 0;      // when the bound counts bars: the one stock length that can be cut (0: none)
    std::int64_t lowerBound = 0;  // bars, or a length
    bool meetsBound = false;
    bool stoppedByTimeLimit = false;  // the solve ran out of time before it ran out of work
    // The mass of the group's section per integer unit of length (a micrometre's), set by the caller who knows it;
    // then the report gives the weights of the stock, the pieces and the kept offcuts.
    std::optional<double> kgPerLength;
    // What the new bars cost, when every stock length the plan takes has a price; each pattern's share beside it.
    std::optional<Money> cost;
    std::vector<std::optional<Money>> patternCosts;  // per pattern
};

// The plan of a group made of the solver's bars: patterns in a fixed order, remainders and totals. Every piece of
// the instance must be in exactly one bar. lowerBound is in the instance's cost units.
CutPlan MakeCutPlan(const CutGroup& group, const CutInstance& instance, const std::vector<CutBarContents>& bars,
                    std::int64_t lowerBound, bool stoppedByTimeLimit);

// The plan's value in the instance's cost units (what its bound bounds), from its patterns.
std::int64_t CutPlanCost(const CutInstance& instance, const std::vector<CutBarContents>& bars);

// ---- Solving ----

struct CutProgress {
    double done = 0;               // share of the work allowed, 0 to 1
    std::int64_t bestCost = -1;    // the best plan's value so far in cost units, -1 before the first
    std::int64_t lowerBound = -1;  // the bound so far, in cost units
};

struct CutSolveOptions {
    // A safety stop only: the search is bounded by counted work, so the same group gives the same plan whatever the
    // machine; a plan cut short by this limit says so.
    double timeLimitSeconds = 10;
    // Counted work (knapsack cells, simplex iterations times rows); 0: the default.
    std::int64_t workLimit = 0;
    // Told the progress now and then, on the solving thread; returning false stops the solve with CutSolveCancelled.
    std::function<bool(const CutProgress&)> progress;
};

}  // namespace quillet
