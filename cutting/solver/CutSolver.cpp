#include "cutting/solver/CutSolver.h"

#include "cutting/CutLengthText.h"
#include "cutting/FirstFitDecreasing.h"
#include "cutting/FixedRandom.h"
#include "cutting/solver/Knapsack.h"

#include <coin/ClpFactorization.hpp>
#include <coin/ClpSimplex.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <set>

namespace quillet {

namespace {

using cutsolver::KnapsackItem;
using cutsolver::KnapsackTable;
using Clock = std::chrono::steady_clock;
// Products of counts, lengths and scaled duals need more than 64 bits.
__extension__ typedef __int128 Wide;

// Work allowed by default, in counted units (a knapsack cell; a simplex iteration times its rows and columns). On
// the machine the benchmarks ran on, some 5 s of one core (bench/RESULTS.md): far past what a workshop list needs,
// and inside the time limit.
constexpr std::int64_t kDefaultWork = 9'000'000'000;
// A simplex iteration's row or column against a knapsack cell, and a solve's set-up in iterations.
constexpr std::int64_t kSimplexWeight = 8;
constexpr int kFactorizeIterations = 30;
// Nodes of one branch-and-bound knapsack where the table would be too large.
constexpr std::int64_t kSearchNodes = 200'000;
// A pattern is worth adding when its reduced cost is below this (relative to the bar's cost).
constexpr double kPriceTolerance = 1e-9;
// x at least this close to a whole number counts as that number.
constexpr double kWhole = 1e-6;
// How close, in bars of the cheapest stock, the relaxation must come to a bound it cannot round below.
constexpr double kTailing = 0.02;
// The weight of the best duals so far in the duals priced.
constexpr double kSmoothing = 0.8;
// Patterns added per container and round beyond the best one.
constexpr std::size_t kMoreColumns = 8;
// Rounds of column generation for one step of a dive; a step takes what the relaxation says by then.
constexpr int kDiveRounds = 100;
// Pieces left at most for the bar completion after a rounding, and its nodes.
constexpr std::int64_t kExactPieces = 45;
constexpr std::int64_t kExactNodes = 20'000;

// Patterns tried at each step of the depth-first dive, and the most steps of a dive that take another than the
// first.
constexpr std::size_t kBranches = 2;
constexpr int kMostOthers = 64;
// Rounds of mending the best plan, the other bars added to those with the most waste at most, and the nodes of bar
// completion each round.
constexpr int kRepairRounds = 100;
constexpr std::size_t kRepairOthers = 10;
constexpr std::int64_t kRepairNodes = 5'000;
// Nodes of one restart of bar completion.
constexpr std::int64_t kRestartNodes = 20'000;

// Thrown to stop the search at the work or time limit; the best plan found so far stands.
struct OutOfWork {};

struct Column {
    std::size_t container;
    std::vector<std::int64_t> pieces;
    std::vector<std::size_t> used;  // the lengths it holds
};

struct Master {
    bool covered = false;  // every piece covered without the stand-in columns
    double value = 0;
    std::vector<double> x;          // per pattern column
    std::vector<double> y;          // per piece row
    std::vector<double> v;          // per container: the dual of its limit row, 0 without one
    std::vector<double> uncovered;  // per piece row: what the stand-in columns cover
    double bound = 0;  // at most the relaxation's optimum: its value when solved to the end, else a dual bound
};

// ceil(a / b) for b > 0.
Wide CeilDiv(Wide a, Wide b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

class Solver {
public:
    Solver(const CutGroup& group, const CutInstance& instance, const CutSolveOptions& options)
        : group_(group), in_(instance), options_(options), start_(Clock::now()),
          workLimit_(options.workLimit > 0 ? options.workLimit : kDefaultWork), m_(instance.lengths.size())
    {
        weight_.resize(m_);
        for (std::size_t i = 0; i < m_; ++i)
            weight_[i] = instance.lengths[i] + instance.kerf;
        for (const std::int64_t w : weight_)
            unit_ = std::gcd(unit_, w);
        if (unit_ == 0)
            unit_ = 1;
        for (const CutContainer& c : instance.containers) {
            room_.push_back(c.room / unit_);
            maxRoom_ = std::max(maxRoom_, room_.back());
            maxCost_ = std::max(maxCost_, c.cost);
            if (c.cost > 0)
                minCost_ = minCost_ > 0 ? std::min<double>(minCost_, static_cast<double>(c.cost))
                                        : static_cast<double>(c.cost);
            limits_.push_back(c.limit);
        }
        big_ = 1000.0 * static_cast<double>(maxCost_ + 1);
    }

    std::vector<CutBarContents> Run(CutSolveStats& stats)
    {
        if (m_ == 0)
            return {};
        try {
            if (auto bars = FirstFitDecreasing(in_)) {
                Offer(*bars);
                firstFitCost_ = bestCost_;
            }
            lowerBound_ = CombinatorialBound();
            Check();
            // Bar by bar before any relaxation: lists of bars filled whole are done here.
            if (!Done())
                FillBarByBar({}, in_.demand, limits_);
            if (Done())
                return Finish(stats);
            SetUpMaster();
            const Master root = SolveMaster(in_.demand, limits_, true);
            stats.lpValue = root.value;
            if (!root.covered)
                RefuseShortStock(root);
            const std::optional<std::int64_t> bound = ExactBound(root, in_.demand, limits_);
            if (!bound)
                RefuseShortStock(root);
            lowerBound_ = std::max(lowerBound_, *bound);
            Complete({}, in_.demand, limits_, root, true);
            if (!Done() && bestCost_ == lowerBound_ + 1) {
                // One short of proof: the relaxation solved to its end may round up to the plan.
                const Master whole = SolveMaster(in_.demand, limits_, true, false);
                if (const auto better = ExactBound(whole, in_.demand, limits_))
                    lowerBound_ = std::max(lowerBound_, *better);
                stats.lpValue = whole.value;
                if (!Done())
                    Complete({}, in_.demand, limits_, whole, true);
            }
            Repair();
            for (int others = 0; !Done() && others <= kMostOthers; ++others) {
                ++stats.dives;
                std::vector<CutBarContents> bars;
                std::vector<std::int64_t> demand = in_.demand;
                std::vector<std::optional<std::int64_t>> left = limits_;
                DiveDeep(bars, demand, left, 0, others);
            }
        } catch (const OutOfWork&) {
        }
        return Finish(stats);
    }

    std::vector<CutBarContents> Finish(CutSolveStats& stats)
    {
        stats.firstFitMet = firstFitCost_ >= 0 && firstFitCost_ <= lowerBound_;
        if (!best_) {
            if (timedOut_) {
                char seconds[32];
                std::snprintf(seconds, sizeof seconds, "%g", options_.timeLimitSeconds);
                Refuse("no plan was found within the time limit of " + std::string(seconds) + " s.");
            }
            Refuse("no plan was found that cuts every piece from the stock on hand (" + StockText() +
                   "); it may be too short.");
        }
        stats.lowerBound = lowerBound_;
        stats.cost = bestCost_;
        stats.work = work_;
        stats.columns = columns_.size();
        return *best_;
    }

    bool TimedOut() const { return timedOut_; }
    std::int64_t LowerBound() const { return lowerBound_; }

private:
    [[noreturn]] void Refuse(const std::string& message) const
    {
        throw CutPlanRefused((group_.name.empty() ? std::string() : group_.name + ": ") + message);
    }

    std::string StockText() const
    {
        std::string text;
        for (const CutContainer& c : in_.containers) {
            text += text.empty() ? "" : ", ";
            const std::string length = CutLengthText(c.length, group_.unit);
            if (!c.limit)
                text += "any number of bars of " + length;
            else
                text += std::to_string(*c.limit) + (c.offcut ? " offcuts of " : " bars of ") + length;
        }
        return text;
    }

    [[noreturn]] void RefuseShortStock(const Master& root) const
    {
        std::string pieces;
        for (std::size_t i = 0; i < m_; ++i) {
            if (root.uncovered.empty() || root.uncovered[i] > kWhole) {
                std::string labels;
                for (const CutPiece& piece : group_.pieces)
                    if (piece.length == in_.lengths[i] && !piece.label.empty())
                        labels += (labels.empty() ? " (" : ", ") + piece.label;
                pieces += (pieces.empty() ? "" : ", ") + CutLengthText(in_.lengths[i], group_.unit) + labels +
                          (labels.empty() ? "" : ")");
            }
        }
        Refuse("the stock on hand (" + StockText() + ") is too short for the pieces; short at least for " + pieces +
               ".");
    }

    bool Done() const { return best_ && bestCost_ <= lowerBound_; }

    void Check()
    {
        if (options_.progress) {
            const double done = std::min(1.0, static_cast<double>(work_) / static_cast<double>(workLimit_));
            if (!options_.progress({done, best_ ? bestCost_ : -1, lowerBound_}))
                throw CutSolveCancelled();
        }
        if (work_ > workLimit_)
            throw OutOfWork{};
        if (std::chrono::duration<double>(Clock::now() - start_).count() > options_.timeLimitSeconds) {
            timedOut_ = true;
            throw OutOfWork{};
        }
    }

    // Keeps the plan when it is better: less stock bought, then fewer bars. True when kept.
    bool Offer(const std::vector<CutBarContents>& bars)
    {
        const std::int64_t cost = CutPlanCost(in_, bars);
        std::int64_t newBars = 0;
        for (const CutBarContents& bar : bars)
            newBars += in_.containers[bar.container].offcut ? 0 : 1;
        if (best_ && std::pair(cost, newBars) >= std::pair(bestCost_, bestBars_))
            return false;
        best_ = bars;
        bestCost_ = cost;
        bestBars_ = newBars;
        return true;
    }

    // The continuous bound, and with one stock length and nothing else, the pieces longer than half the room: no two
    // of them share a bar.
    std::int64_t CombinatorialBound() const
    {
        const std::int64_t continuous = ContinuousBound(in_.demand, limits_);
        if (in_.containers.size() != 1 || in_.containers[0].offcut)
            return continuous;
        std::int64_t big = 0;
        for (std::size_t i = 0; i < m_; ++i)
            if (2 * weight_[i] > in_.containers[0].room)
                big += in_.demand[i];
        return std::max(continuous, big * in_.containers[0].cost);
    }

    // ---- The restricted master: a row per piece length (at least the pieces wanted), a row per container with a
    // limit (at most that many), a stand-in column per piece row that covers it at a high cost, so that the master
    // always has a solution, and a column per pattern ----

    void SetUpMaster()
    {
        lp_.setLogLevel(0);
        // The factorization stays sparse: its dense part would be done by the system's BLAS, which may be a library
        // tuned to the processor (OpenBLAS) whose sums differ from machine to machine, and so would the plan.
        lp_.factorization()->setDenseThreshold(0);
        lp_.factorization()->setGoDenseThreshold(-1);
        limitRow_.assign(in_.containers.size(), -1);
        int rows = static_cast<int>(m_);
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            if (limits_[c])
                limitRow_[c] = rows++;
        lp_.resize(rows, 0);
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            if (limitRow_[c] >= 0) {
                lp_.setRowLower(limitRow_[c], -COIN_DBL_MAX);
                lp_.setRowUpper(limitRow_[c], static_cast<double>(*limits_[c]));
            }
        for (std::size_t i = 0; i < m_; ++i) {
            lp_.setRowLower(static_cast<int>(i), static_cast<double>(in_.demand[i]));
            lp_.setRowUpper(static_cast<int>(i), COIN_DBL_MAX);
            const int row = static_cast<int>(i);
            const double one = 1;
            lp_.addColumn(1, &row, &one, 0, COIN_DBL_MAX, big_);
        }
        // A piece may stand in for a shorter one: a column that covers the next shorter length by one piece of this
        // length, at no cost. It keeps the duals in the order of the lengths, which an optimal solution has anyway,
        // and spares the simplex most of its degenerate steps on lists of many lengths.
        for (std::size_t i = 0; i + 1 < m_; ++i) {
            const int rows[] = {static_cast<int>(i), static_cast<int>(i + 1)};
            const double elements[] = {-1, 1};
            lp_.addColumn(2, rows, elements, 0, COIN_DBL_MAX, 0);
        }
        firstPattern_ = static_cast<int>(m_ + (m_ > 0 ? m_ - 1 : 0));
        // One pattern of each length alone in each container it fits, as many as fit.
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            for (std::size_t i = 0; i < m_; ++i)
                if (weight_[i] / unit_ <= room_[c]) {
                    std::vector<std::int64_t> pieces(m_, 0);
                    pieces[i] = std::min(room_[c] / (weight_[i] / unit_), in_.demand[i]);
                    AddColumn(c, std::move(pieces));
                }
        lp_.primal();
    }

    bool AddColumn(std::size_t container, std::vector<std::int64_t> pieces)
    {
        if (!known_.insert({container, pieces}).second)
            return false;
        std::vector<int> rows;
        std::vector<double> elements;
        for (std::size_t i = 0; i < m_; ++i)
            if (pieces[i] > 0) {
                rows.push_back(static_cast<int>(i));
                elements.push_back(static_cast<double>(pieces[i]));
            }
        if (limitRow_[container] >= 0) {
            rows.push_back(limitRow_[container]);
            elements.push_back(1);
        }
        lp_.addColumn(static_cast<int>(rows.size()), rows.data(), elements.data(), 0, COIN_DBL_MAX,
                      static_cast<double>(in_.containers[container].cost));
        std::vector<std::size_t> used;
        for (std::size_t i = 0; i < m_; ++i)
            if (pieces[i] > 0)
                used.push_back(i);
        columns_.push_back({container, std::move(pieces), std::move(used)});
        return true;
    }

    void Simplex(bool afterNewColumns)
    {
        if (afterNewColumns)
            lp_.primal(0, 0);
        else
            lp_.dual(0, 0);
        if (!lp_.isProvenOptimal())
            lp_.initialSolve();
        if (!lp_.isProvenOptimal())
            throw std::runtime_error("the cut plan's linear program could not be solved (status " +
                                     std::to_string(lp_.status()) + ")");
        // A simplex iteration looks at every row and every column (the dual one prices them all), at some eight
        // times the cost of a knapsack cell each; each solve also factorizes the basis afresh, worth some
        // kFactorizeIterations iterations. CLP counts the iterations of the last solve.
        work_ += std::int64_t{lp_.numberIterations() + kFactorizeIterations} *
                 (lp_.numberRows() + lp_.numberColumns() + 16) * kSimplexWeight;
    }

    // The relaxation over the pieces still to cut and the containers left, by column generation: until no pattern
    // prices out, or its value rounds to what a bound already says (at the root, also once it comes within the
    // tailing allowance of that bound), or, in a dive, after kDiveRounds rounds.
    Master SolveMaster(const std::vector<std::int64_t>& demand, const std::vector<std::optional<std::int64_t>>& left,
                       bool root, bool tailing = true)
    {
        SetMasterBounds(demand, left, root);
        Simplex(false);
        Master master;
        Master center;  // the duals of the best bound so far
        double centerBound = 0;
        // What the relaxation's value cannot round below: the bound known at the root, the continuous one in a dive.
        const std::int64_t floorBound = root ? lowerBound_ : ContinuousBound(demand, left);
        bool solved = false;
        for (int round = 0;; ++round) {
            Check();
            master.value = lp_.objectiveValue();
            // Also when it has come within a fiftieth of a bar of it: the last steps of column generation take long
            // for little (a bound that may round one higher), and the bound kept is valid either way.
            const double above = master.value - static_cast<double>(floorBound);
            if (Covered() && (std::ceil(master.value - 1e-7) <= static_cast<double>(floorBound) ||
                              (root && tailing && above <= kTailing * minCost_)))
                break;
            if (!root && round >= kDiveRounds)
                break;
            ReadDuals(master);
            if (!PricingRound(master, center, centerBound, demand, left)) {
                solved = true;
                break;
            }
            if (BoundReached(master, center, centerBound, demand, left, root))
                break;
            Simplex(true);
        }
        ReadDuals(master);
        if (root && !center.y.empty()) {
            // The bound kept is the better of the master's final duals and the best ones seen.
            if (const auto exact = ExactBound(center, demand, left))
                lowerBound_ = std::max(lowerBound_, *exact);
        }
        const double* x = lp_.primalColumnSolution();
        master.covered = Covered();
        master.uncovered.assign(x, x + m_);
        master.x.assign(x + firstPattern_, x + firstPattern_ + columns_.size());
        master.value = lp_.objectiveValue();
        master.bound = solved ? master.value : std::max(static_cast<double>(floorBound), centerBound);
        // A dive's guess: a relaxation that stays this far above after its rounds will not come down.
        if (!root && !solved)
            master.bound = std::max(master.bound, master.value - kTailing * minCost_);
        return master;
    }

    // The rows' bounds for what is left. The exchanges speed up the root; a dive wants patterns that cut what they
    // say, so there they are off, and so are the patterns with more of a length than is left to cut: the pricing
    // makes the patterns within what is left, and without the others the relaxation is tighter and quicker.
    void SetMasterBounds(const std::vector<std::int64_t>& demand, const std::vector<std::optional<std::int64_t>>& left,
                         bool root)
    {
        for (std::size_t i = 0; i < m_; ++i)
            lp_.setRowLower(static_cast<int>(i), static_cast<double>(demand[i]));
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            if (limitRow_[c] >= 0)
                lp_.setRowUpper(limitRow_[c], static_cast<double>(*left[c]));
        for (int j = static_cast<int>(m_); j < firstPattern_; ++j)
            lp_.setColumnUpper(j, root ? COIN_DBL_MAX : 0.0);
        for (std::size_t j = 0; j < columns_.size(); ++j) {
            const Column& column = columns_[j];
            const bool within = std::all_of(column.used.begin(), column.used.end(),
                                            [&](std::size_t i) { return column.pieces[i] <= demand[i]; });
            lp_.setColumnUpper(firstPattern_ + static_cast<int>(j), within ? COIN_DBL_MAX : 0.0);
        }
    }

    // One round of pricing, at a mix of the duals with the best bound so far and the master's (smoothing): the
    // master's duals swing from round to round, and the mix reaches the optimum in far fewer rounds. When the mix
    // finds nothing for the master, the master's own duals are priced. Keeps the duals of the best bound in center.
    // False when no pattern prices out for the master.
    bool PricingRound(const Master& master, Master& center, double& centerBound,
                      const std::vector<std::int64_t>& demand, const std::vector<std::optional<std::int64_t>>& left)
    {
        std::vector<double> best;
        if (!center.y.empty()) {
            Master mix = master;
            for (std::size_t i = 0; i < m_; ++i)
                mix.y[i] = kSmoothing * center.y[i] + (1 - kSmoothing) * master.y[i];
            for (std::size_t c = 0; c < mix.v.size(); ++c)
                mix.v[c] = kSmoothing * center.v[c] + (1 - kSmoothing) * master.v[c];
            const bool added = Price(mix, master, demand, best);
            const double bound = Lagrangian(mix, demand, left, best);
            if (bound > centerBound) {
                centerBound = bound;
                center = mix;
            }
            if (added)
                return true;
        }
        const bool added = Price(master, master, demand, best);
        const double bound = Lagrangian(master, demand, left, best);
        if (center.y.empty() || bound > centerBound) {
            centerBound = bound;
            center = master;
        }
        return added;
    }

    // Whether the best bound so far already rounds to what the relaxation would round to; at the root, only when the
    // bound in whole numbers does too, as that one is kept (and then kept).
    bool BoundReached(const Master& master, const Master& center, double centerBound,
                      const std::vector<std::int64_t>& demand, const std::vector<std::optional<std::int64_t>>& left,
                      bool root)
    {
        const double target = std::ceil(master.value - 1e-7);
        if (std::ceil(centerBound - 1e-7) < target || !Covered())
            return false;
        if (!root)
            return true;
        const std::optional<std::int64_t> exact = ExactBound(center, demand, left);
        if (!exact || static_cast<double>(*exact) < target)
            return false;
        lowerBound_ = std::max(lowerBound_, *exact);
        return true;
    }

    bool Covered() const
    {
        const double* x = lp_.primalColumnSolution();
        for (std::size_t i = 0; i < m_; ++i)
            if (x[i] > kWhole)
                return false;
        return true;
    }

    void ReadDuals(Master& master) const
    {
        const double* dual = lp_.dualRowSolution();
        master.y.assign(dual, dual + m_);
        master.v.assign(in_.containers.size(), 0);
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            if (limitRow_[c] >= 0)
                master.v[c] = std::min(0.0, dual[limitRow_[c]]);
        for (double& y : master.y)
            y = std::clamp(y, 0.0, big_);
    }

    std::vector<KnapsackItem> Items(const std::vector<std::int64_t>& demand) const
    {
        std::vector<KnapsackItem> items(m_);
        for (std::size_t i = 0; i < m_; ++i)
            items[i] = {weight_[i] / unit_, demand[i]};
        return items;
    }

    // The best pattern of each container for the duals; adds those whose reduced cost is negative. `best` gets each
    // container's best value (an upper bound of it where the search stopped early). True when a column was added.
    bool Price(const Master& at, const Master& master, const std::vector<std::int64_t>& demand,
               std::vector<double>& best)
    {
        const std::vector<KnapsackItem> items = Items(demand);
        std::vector<double> values(m_);
        for (std::size_t i = 0; i < m_; ++i)
            values[i] = demand[i] > 0 && at.y[i] > 1e-12 ? at.y[i] : 0;
        best.assign(in_.containers.size(), 0);
        std::vector<std::vector<std::int64_t>> patterns(in_.containers.size());
        const std::int64_t cells = KnapsackTable::Cells(items, maxRoom_);
        std::vector<double> table;
        if (cells <= KnapsackTable::kMaxCells) {
            table_.Solve(items, values, maxRoom_, table);
            work_ += cells;
            for (std::size_t c = 0; c < in_.containers.size(); ++c) {
                best[c] = table[static_cast<std::size_t>(room_[c])];
                patterns[c] = table_.Take(room_[c]);
            }
        } else {
            for (std::size_t c = 0; c < in_.containers.size(); ++c) {
                auto found = cutsolver::SearchKnapsack(items, values, room_[c], kSearchNodes);
                work_ += found.nodes * static_cast<std::int64_t>(m_ + 1);
                best[c] = found.upper;
                patterns[c] = std::move(found.take);
            }
        }
        // A pattern found is added when it prices out for the master's own duals.
        const auto add = [&](std::size_t c, std::vector<std::int64_t> pattern) {
            const double cost = static_cast<double>(in_.containers[c].cost);
            double value = 0;
            for (std::size_t i = 0; i < m_; ++i)
                value += (demand[i] > 0 ? master.y[i] : 0) * static_cast<double>(pattern[i]);
            return cost - value - master.v[c] < -kPriceTolerance * std::max(1.0, cost) &&
                   AddColumn(c, std::move(pattern));
        };
        bool added = false;
        for (std::size_t c = 0; c < in_.containers.size(); ++c) {
            added |= add(c, patterns[c]);
            if (!table.empty())
                for (const std::size_t room : MoreRooms(table, c, at.v[c]))
                    added |= add(c, table_.Take(static_cast<std::int64_t>(room)));
        }
        return added;
    }

    // More patterns from the same table for container c: the best fillings of smaller rooms, where they gain on the
    // room below them (else they are a filling already seen), best first. Fewer rounds of the simplex for lists of
    // many lengths.
    std::vector<std::size_t> MoreRooms(const std::vector<double>& table, std::size_t c, double limitDual) const
    {
        const double cost = static_cast<double>(in_.containers[c].cost);
        std::vector<std::size_t> rooms;
        for (auto r = static_cast<std::size_t>(room_[c]) - 1; r > 0; --r)
            if (table[r] > table[r - 1] && cost - table[r] - limitDual < 0)
                rooms.push_back(r);
        const std::size_t more = std::min<std::size_t>(rooms.size(), kMoreColumns);
        std::partial_sort(
            rooms.begin(), rooms.begin() + static_cast<std::ptrdiff_t>(more), rooms.end(),
            [&](std::size_t a, std::size_t b) { return table[a] > table[b] || (table[a] == table[b] && a > b); });
        rooms.resize(more);
        return rooms;
    }

    // The Lagrangian bound of duals y scaled by t: t * sum(d y) less, for each container with a limit, its count
    // times how far t times its best pattern's value exceeds its cost; t as large as the containers without a limit
    // allow (their best pattern worth at most their cost). A valid bound for any y; the estimate in doubles.
    double Lagrangian(const Master& master, const std::vector<std::int64_t>& demand,
                      const std::vector<std::optional<std::int64_t>>& left, const std::vector<double>& best) const
    {
        double d = 0;
        for (std::size_t i = 0; i < m_; ++i)
            d += static_cast<double>(demand[i]) * (demand[i] > 0 ? master.y[i] : 0);
        double tMax = HUGE_VAL;
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            if (!left[c] && best[c] > 0)
                tMax = std::min(tMax, static_cast<double>(in_.containers[c].cost) / best[c]);
        if (!std::isfinite(tMax))
            tMax = 1;
        double bound = tMax * d;
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            if (left[c])
                bound -= static_cast<double>(*left[c]) *
                         std::max(0.0, tMax * best[c] - static_cast<double>(in_.containers[c].cost));
        return bound;
    }

    // The same bound in whole numbers, so that rounding cannot make it unsound: the duals scaled to integers and
    // rounded down, every container's best pattern for them found exactly (or bounded from above), t tried at every
    // break of the function. Nothing when the duals prove that the stock with limits cannot hold the pieces.
    std::optional<std::int64_t> ExactBound(const Master& master, const std::vector<std::int64_t>& demand,
                                           const std::vector<std::optional<std::int64_t>>& left)
    {
        const double scale = std::ldexp(1.0, 24) / static_cast<double>(std::max<std::int64_t>(maxCost_, 1));
        std::vector<std::int64_t> values(m_);
        for (std::size_t i = 0; i < m_; ++i)
            values[i] = demand[i] > 0 ? static_cast<std::int64_t>(std::floor(master.y[i] * scale)) : 0;
        const std::vector<KnapsackItem> items = Items(demand);
        std::vector<std::int64_t> best(in_.containers.size(), 0);
        const std::int64_t cells = KnapsackTable::Cells(items, maxRoom_);
        if (cells <= KnapsackTable::kMaxCells) {
            std::vector<std::int64_t> table;
            KnapsackTable exact;
            exact.Solve(items, values, maxRoom_, table);
            work_ += cells;
            for (std::size_t c = 0; c < in_.containers.size(); ++c)
                best[c] = table[static_cast<std::size_t>(room_[c])];
        } else {
            for (std::size_t c = 0; c < in_.containers.size(); ++c)
                best[c] = ContinuousUpperBound(items, values, room_[c]);
        }
        Wide d = 0;
        for (std::size_t i = 0; i < m_; ++i)
            d += Wide{demand[i]} * values[i];
        return BoundFrom(d, best, left);
    }

    // The Lagrangian bound in whole numbers for duals worth d over the pieces, each container's best pattern worth
    // best[c] for them. Nothing when they prove that the containers with limits cannot hold the pieces.
    std::optional<std::int64_t> BoundFrom(Wide d, const std::vector<std::int64_t>& best,
                                          const std::vector<std::optional<std::int64_t>>& left) const
    {
        // t = p / q.
        const auto at = [&](Wide p, Wide q) {
            Wide sum = p * d;
            for (std::size_t c = 0; c < in_.containers.size(); ++c)
                if (left[c])
                    sum -= Wide{*left[c]} * std::max<Wide>(0, p * best[c] - q * in_.containers[c].cost);
            return CeilDiv(sum, q);
        };
        bool bounded = false;
        Wide p = 0, q = 1;
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            if (!left[c] && best[c] > 0 && (!bounded || Wide{in_.containers[c].cost} * q < p * best[c])) {
                p = in_.containers[c].cost;
                q = best[c];
                bounded = true;
            }
        if (!bounded) {
            Wide slope = d;
            for (std::size_t c = 0; c < in_.containers.size(); ++c)
                if (left[c])
                    slope -= Wide{*left[c]} * best[c];
            if (slope > 0)
                return std::nullopt;
        }
        Wide bound = bounded ? at(p, q) : 0;
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            if (left[c] && best[c] > 0 && (!bounded || Wide{in_.containers[c].cost} * q <= p * best[c]))
                bound = std::max(bound, at(in_.containers[c].cost, best[c]));
        return static_cast<std::int64_t>(std::max<Wide>(bound, 0));
    }

    // The bound of every piece worth its length and a kerf: no bar holds more than its room. (Not the total length
    // over the bar length: the kerfs count, the limits count, and it is rounded up.)
    std::int64_t ContinuousBound(const std::vector<std::int64_t>& demand,
                                 const std::vector<std::optional<std::int64_t>>& left) const
    {
        Wide d = 0;
        for (std::size_t i = 0; i < m_; ++i)
            d += Wide{demand[i]} * (weight_[i] / unit_);
        return BoundFrom(d, room_, left).value_or(0);
    }

    // The continuous filling of the room, rounded up: at least the best whole filling.
    static std::int64_t ContinuousUpperBound(const std::vector<KnapsackItem>& items,
                                             const std::vector<std::int64_t>& values, std::int64_t room)
    {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (values[i] > 0 && items[i].bound > 0)
                order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return Wide{values[a]} * items[b].weight > Wide{values[b]} * items[a].weight;
        });
        Wide value = 0;
        for (const std::size_t i : order) {
            const std::int64_t whole = std::min(items[i].bound, room / items[i].weight);
            value += Wide{whole} * values[i];
            room -= whole * items[i].weight;
            if (whole < items[i].bound) {
                value += CeilDiv(Wide{values[i]} * room, items[i].weight);
                break;
            }
        }
        return static_cast<std::int64_t>(value);
    }

    // ---- Whole bars ----

    // Takes one bar of a column, its pieces cut down to those still wanted; a piece no longer wanted makes room
    // for the next shorter one that is (the relaxation's exchanges do the same). False when nothing of it is wanted
    // or its container is used up.
    bool TakeBar(const Column& column, std::vector<CutBarContents>& bars, std::vector<std::int64_t>& demand,
                 std::vector<std::optional<std::int64_t>>& left) const
    {
        if (left[column.container] && *left[column.container] == 0)
            return false;
        CutBarContents bar{column.container, std::vector<std::int64_t>(m_, 0)};
        bool any = false;
        std::size_t shorter = 0;
        for (std::size_t i = 0; i < m_; ++i) {
            const std::int64_t taken = std::min(column.pieces[i], demand[i]);
            bar.pieces[i] += taken;
            demand[i] -= taken;
            any |= taken > 0;
            for (std::int64_t spare = column.pieces[i] - taken; spare > 0; --spare) {
                shorter = std::max(shorter, i + 1);
                while (shorter < m_ && demand[shorter] == 0)
                    ++shorter;
                if (shorter == m_)
                    break;
                ++bar.pieces[shorter];
                --demand[shorter];
                any = true;
            }
        }
        if (!any)
            return false;
        if (left[column.container])
            --*left[column.container];
        bars.push_back(std::move(bar));
        return true;
    }

    // Rounds the relaxation down, packs what is left first-fit decreasing (at the root, bar by bar as well), and
    // offers the plan; a rest of a few pieces is searched for a packing at the bound.
    void Complete(std::vector<CutBarContents> bars, std::vector<std::int64_t> demand,
                  std::vector<std::optional<std::int64_t>> left, const Master& master, bool root = false)
    {
        for (std::size_t j = 0; j < master.x.size(); ++j)
            for (auto n = static_cast<std::int64_t>(std::floor(master.x[j] + kWhole)); n > 0; --n)
                if (!TakeBar(columns_[j], bars, demand, left))
                    break;
        if (auto rest = FirstFitDecreasing(in_, demand, left)) {
            std::vector<CutBarContents> plan = bars;
            plan.insert(plan.end(), rest->begin(), rest->end());
            Offer(plan);
        }
        if (!Done() && root)
            FillBarByBar(bars, demand, left);
        if (!Done() && std::accumulate(demand.begin(), demand.end(), std::int64_t{0}) <= kExactPieces)
            CompleteBars(bars, demand, left, kExactNodes);
    }

    // With one kind of bar and a bound to reach: bar completion. Each bar is started with the longest piece left
    // and completed by a set of the others that wastes no more room than the bound leaves unspent, the fullest sets
    // first, backtracking when the rest cannot be completed. Lists that fill their bars exactly (triplets) need this:
    // a filling that is exact but wrong shows only bars later. Offers a plan at the bound when it finds one within
    // maxNodes.
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): one search, its two recursive steps sharing its state
    void CompleteBars(const std::vector<CutBarContents>& bars, std::vector<std::int64_t> demand,
                      const std::vector<std::optional<std::int64_t>>& left, std::int64_t maxNodes)
    {
        if (in_.containers.size() != 1 || !best_)
            return;
        const std::int64_t cost = std::max<std::int64_t>(in_.containers[0].cost, 1);
        std::int64_t bins = std::max(ContinuousBound(demand, left), lowerBound_ - CutPlanCost(in_, bars)) / cost;
        if (left[0])
            bins = std::min(bins, *left[0]);
        if (CutPlanCost(in_, bars) + bins * cost >= bestCost_)
            return;
        const std::int64_t room = room_[0];
        std::vector<std::int64_t> worth(m_);
        std::int64_t total = 0;
        for (std::size_t i = 0; i < m_; ++i) {
            worth[i] = weight_[i] / unit_;
            total += worth[i] * demand[i];
        }
        std::int64_t slack = bins * room - total;
        if (slack < 0)
            return;
        // Weight of the pieces of length i and shorter still to place.
        std::vector<std::int64_t> below(m_ + 1, 0);
        std::vector<CutBarContents> made;
        std::int64_t nodes = 0;
        std::int64_t stopAt = 0;  // the end of the restart's nodes
        FixedRandom random(0x5EED);
        const auto suffix = [&] {
            below[m_] = 0;
            for (std::size_t i = m_; i-- > 0;)
                below[i] = below[i + 1] + worth[i] * demand[i];
        };
        // Completes bar `bar` from length i on with `need` room left to fill down to `least`; then the next bars.
        std::function<bool(std::int64_t)> nextBar;
        std::function<bool(std::size_t, std::int64_t, std::int64_t, CutBarContents&, std::int64_t)> fill =
            [&](std::size_t i, std::int64_t need, std::int64_t least, CutBarContents& bar, std::int64_t binsLeft) {
                if (++nodes > stopAt)
                    return false;
                if (need <= least) {
                    // Full enough: the rest of the slack goes on.
                    const std::int64_t wasted = need;
                    slack -= wasted;
                    made.push_back(bar);
                    const bool done = nextBar(binsLeft - 1);
                    if (!done) {
                        made.pop_back();
                        slack += wasted;
                    }
                    if (done || need == 0)
                        return done;
                }
                while (i < m_ && (demand[i] == 0 || worth[i] > need))
                    ++i;
                if (i == m_)
                    return false;
                suffix();
                if (need - below[i] > least)
                    return false;
                for (std::int64_t n = std::min(demand[i], need / worth[i]); n >= 1; --n) {
                    demand[i] -= n;
                    bar.pieces[i] += n;
                    const bool done = fill(i + 1, need - n * worth[i], least, bar, binsLeft);
                    demand[i] += n;
                    bar.pieces[i] -= n;
                    if (done)
                        return true;
                    if (nodes > stopAt)
                        return false;
                }
                return fill(i + 1, need, least, bar, binsLeft);
            };
        nextBar = [&](std::int64_t binsLeft) {
            std::size_t first = 0;
            while (first < m_ && demand[first] == 0)
                ++first;
            if (first == m_)
                return true;
            if (binsLeft == 0)
                return false;
            CutBarContents bar{0, std::vector<std::int64_t>(m_, 0)};
            --demand[first];
            bar.pieces[first] = 1;
            const std::int64_t need = room - worth[first];
            const std::int64_t least = std::min(slack, need);
            // The second piece is tried in an order that each restart turns by a different amount (the same every
            // run), then the bar is completed fullest first.
            std::vector<std::size_t> second;
            for (std::size_t i = first; i < m_; ++i)
                if (demand[i] > 0 && worth[i] <= need)
                    second.push_back(i);
            bool done = second.empty() && need <= least && fill(m_, need, least, bar, binsLeft);
            const std::size_t turn = second.empty() ? 0 : static_cast<std::size_t>(random.Next() % second.size());
            for (std::size_t k = 0; k < second.size() && !done && nodes <= stopAt; ++k) {
                const std::size_t i = second[(k + turn) % second.size()];
                --demand[i];
                ++bar.pieces[i];
                done = fill(first, need - worth[i], least, bar, binsLeft);
                ++demand[i];
                --bar.pieces[i];
            }
            ++demand[first];
            return done;
        };
        bool found = false;
        for (bool cut = true; !found && cut && nodes < maxNodes;) {
            stopAt = std::min(maxNodes, nodes + kRestartNodes);
            made.clear();
            slack = bins * room - total;
            found = nextBar(bins);
            // A search that ended before its nodes did tried everything: no order finds more.
            cut = nodes > stopAt;
        }
        work_ += nodes * static_cast<std::int64_t>(m_ + 1);
        if (!found)
            return;
        std::vector<CutBarContents> plan = bars;
        plan.insert(plan.end(), made.begin(), made.end());
        Offer(plan);
    }

    // With one kind of bar: the best plan mended a few bars at a time. The bars that waste the most and a few
    // others (picked pseudo-randomly, more of them each round) are taken apart, and bar completion looks for a
    // packing of their pieces into one bar fewer. A plan one bar over its bound usually has its waste in a dozen
    // bars; the others it needs to come out whole are found this way where a search over all the pieces is lost.
    void Repair()
    {
        if (in_.containers.size() != 1 || !best_)
            return;
        FixedRandom random(0xBA5E);
        for (int round = 0; round < kRepairRounds && !Done(); ++round) {
            Check();
            const std::vector<CutBarContents> plan = *best_;
            const std::vector<bool> taken =
                TakeApart(plan, 2 + static_cast<std::size_t>(round) % kRepairOthers, random);
            std::vector<CutBarContents> kept;
            std::vector<std::int64_t> demand(m_, 0);
            std::vector<std::optional<std::int64_t>> left = limits_;
            for (std::size_t b = 0; b < plan.size(); ++b) {
                if (!taken[b]) {
                    kept.push_back(plan[b]);
                    if (left[0])
                        --*left[0];
                    continue;
                }
                for (std::size_t i = 0; i < m_; ++i)
                    demand[i] += plan[b].pieces[i];
            }
            CompleteBars(kept, demand, left, kRepairNodes);
        }
    }

    // The bars of a plan to take apart: the most wasteful until their waste would free a bar, and `others` more.
    std::vector<bool> TakeApart(const std::vector<CutBarContents>& plan, std::size_t others, FixedRandom& random) const
    {
        const std::int64_t room = room_[0];
        std::vector<std::pair<std::int64_t, std::size_t>> waste;  // waste, bar
        for (std::size_t b = 0; b < plan.size(); ++b) {
            std::int64_t load = 0;
            for (std::size_t i = 0; i < m_; ++i)
                load += plan[b].pieces[i] * (weight_[i] / unit_);
            waste.emplace_back(room - load, b);
        }
        std::stable_sort(waste.begin(), waste.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<bool> taken(plan.size(), false);
        std::size_t open = 0;
        for (std::int64_t wasted = 0; open < waste.size() && wasted < room; ++open) {
            wasted += waste[open].first;
            taken[waste[open].second] = true;
        }
        for (std::size_t k = 0; k < others && open + k < plan.size(); ++k) {
            auto b = static_cast<std::size_t>(random.Next() % plan.size());
            while (taken[b])
                b = (b + 1) % plan.size();
            taken[b] = true;
        }
        return taken;
    }

    // With one kind of bar: bar after bar, the longest piece left and the fullest filling of the rest of the room
    // with the pieces left (the table with each piece worth its length). Lists where every bar can be filled
    // exactly, which first-fit decreasing misses by a bar or more, come out whole this way. Offers the plan.
    void FillBarByBar(std::vector<CutBarContents> bars, std::vector<std::int64_t> demand,
                      std::vector<std::optional<std::int64_t>> left)
    {
        if (in_.containers.size() != 1)
            return;
        std::vector<std::int64_t> worth(m_);
        for (std::size_t i = 0; i < m_; ++i)
            worth[i] = weight_[i] / unit_;
        KnapsackTable table;
        std::vector<std::int64_t> fill;
        bool searched = false;
        for (std::size_t first = 0;;) {
            while (first < m_ && demand[first] == 0)
                ++first;
            if (first == m_)
                break;
            // The last few bars are where a greedy filling goes wrong: those pieces are searched for once.
            if (!searched && std::accumulate(demand.begin(), demand.end(), std::int64_t{0}) <= kExactPieces) {
                searched = true;
                CompleteBars(bars, demand, left, kExactNodes);
                if (Done())
                    return;
            }
            if (left[0] && (*left[0])-- == 0)
                return;
            if (best_ && CutPlanCost(in_, bars) >= bestCost_)
                return;
            Check();
            --demand[first];
            const std::vector<KnapsackItem> items = Items(demand);
            const std::int64_t room = room_[0] - worth[first];
            if (KnapsackTable::Cells(items, room) > KnapsackTable::kMaxCells)
                return;
            table.Solve(items, worth, room, fill);
            work_ += KnapsackTable::Cells(items, room);
            CutBarContents bar{0, table.Take(room)};
            for (std::size_t i = 0; i < m_; ++i)
                demand[i] -= bar.pieces[i];
            ++bar.pieces[first];
            bars.push_back(std::move(bar));
        }
        Offer(bars);
    }

    // Depth first: one bar of the pattern the relaxation uses most, and when what is left below cannot beat the
    // best plan, one of a pattern it uses less instead, at most `others` times on the way down (a search of limited
    // discrepancy: the choices the relaxation likes least come last, wherever they are). True when the best plan
    // meets the bound.
    bool DiveDeep(std::vector<CutBarContents>& bars, std::vector<std::int64_t>& demand,
                  std::vector<std::optional<std::int64_t>>& left, std::int64_t fixedCost, int others)
    {
        if (std::all_of(demand.begin(), demand.end(), [](std::int64_t d) { return d == 0; })) {
            Offer(bars);
            return Done();
        }
        const Master master = SolveMaster(demand, left, false);
        if (!master.covered || Hopeless(fixedCost, master))
            return false;
        Complete(bars, demand, left, master);
        if (Done())
            return true;
        // The bar of the longest piece left is chosen among the patterns the relaxation uses for it: every plan
        // has that piece in one of them, so the choices at a step exclude each other.
        std::vector<std::size_t> order = UsedMost(master);
        const auto longest = static_cast<std::size_t>(
            std::find_if(demand.begin(), demand.end(), [](std::int64_t d) { return d > 0; }) - demand.begin());
        std::vector<std::size_t> holding;
        for (const std::size_t j : order)
            if (columns_[j].pieces[longest] > 0)
                holding.push_back(j);
        if (!holding.empty())
            order = std::move(holding);
        for (std::size_t k = 0; k < std::min<std::size_t>(order.size(), others > 0 ? kBranches : 1); ++k) {
            std::vector<CutBarContents> moreBars = bars;
            std::vector<std::int64_t> lessDemand = demand;
            std::vector<std::optional<std::int64_t>> lessLeft = left;
            if (!TakeBar(columns_[order[k]], moreBars, lessDemand, lessLeft))
                continue;
            if (DiveDeep(moreBars, lessDemand, lessLeft, fixedCost + in_.containers[moreBars.back().container].cost,
                         k == 0 ? others : others - 1))
                return true;
        }
        return false;
    }

    // Whether what is left cannot make a plan better than the best one.
    bool Hopeless(std::int64_t fixedCost, const Master& master) const
    {
        return best_ && fixedCost + static_cast<std::int64_t>(std::ceil(master.bound - 1e-6)) >= bestCost_;
    }

    // The pattern columns the relaxation uses, most first.
    static std::vector<std::size_t> UsedMost(const Master& master)
    {
        std::vector<std::size_t> order;
        for (std::size_t j = 0; j < master.x.size(); ++j)
            if (master.x[j] > kWhole)
                order.push_back(j);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return master.x[a] > master.x[b]; });
        return order;
    }

    const CutGroup& group_;
    const CutInstance& in_;
    const CutSolveOptions& options_;
    Clock::time_point start_;
    std::int64_t work_ = 0;
    std::int64_t workLimit_;
    bool timedOut_ = false;

    std::size_t m_;
    std::vector<std::int64_t> weight_;  // length plus kerf
    std::int64_t unit_ = 0;             // their greatest common divisor
    std::vector<std::int64_t> room_;    // per container, in units
    std::int64_t maxRoom_ = 0;
    std::int64_t maxCost_ = 0;
    double minCost_ = 0;  // of the stock lengths; 0 with offcuts alone
    std::vector<std::optional<std::int64_t>> limits_;
    double big_ = 0;

    ClpSimplex lp_;
    std::vector<int> limitRow_;
    std::vector<Column> columns_;  // pattern columns, after the stand-ins and the exchanges
    int firstPattern_ = 0;
    std::set<std::pair<std::size_t, std::vector<std::int64_t>>> known_;
    KnapsackTable table_;

    std::int64_t lowerBound_ = 0;
    std::optional<std::vector<CutBarContents>> best_;
    std::int64_t bestCost_ = 0;
    std::int64_t bestBars_ = 0;
    std::int64_t firstFitCost_ = -1;
};

}  // namespace

CutPlan SolveCutPlan(const CutGroup& group, const CutSolveOptions& options, CutSolveStats* stats)
{
    const CutInstance instance = PrepareCutGroup(group);
    CutSolveStats local;
    Solver solver(group, instance, options);
    const std::vector<CutBarContents> bars = solver.Run(stats ? *stats : local);
    return MakeCutPlan(group, instance, bars, solver.LowerBound(), solver.TimedOut());
}

}  // namespace quillet
