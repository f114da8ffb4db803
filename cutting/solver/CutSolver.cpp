#include "cutting/solver/CutSolver.h"

#include "cutting/CutLengthText.h"
#include "cutting/FirstFitDecreasing.h"
#include "cutting/solver/Knapsack.h"

#include <coin/ClpSimplex.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <set>

namespace quillet {

namespace {

using cutsolver::KnapsackItem;
using cutsolver::KnapsackTable;
using Clock = std::chrono::steady_clock;
// Products of counts, lengths and scaled duals need more than 64 bits.
__extension__ typedef __int128 Wide;

// Work allowed by default, in counted units (a knapsack cell, a simplex iteration times the rows). On the machine
// the benchmarks ran on, some 3 s of one core: far past what a workshop list needs, and inside the time limit.
constexpr std::int64_t kDefaultWork = 6'000'000'000;
// Nodes of one branch-and-bound knapsack where the table would be too large.
constexpr std::int64_t kSearchNodes = 200'000;
// A pattern is worth adding when its reduced cost is below this (relative to the bar's cost).
constexpr double kPriceTolerance = 1e-9;
// x at least this close to a whole number counts as that number.
constexpr double kWhole = 1e-6;

// Thrown to stop the search at the work or time limit; the best plan found so far stands.
struct OutOfWork {};

struct Column {
    std::size_t container;
    std::vector<std::int64_t> pieces;
};

struct Master {
    bool covered = false;  // every piece covered without the stand-in columns
    double value = 0;
    std::vector<double> x;          // per pattern column
    std::vector<double> y;          // per piece row
    std::vector<double> v;          // per container: the dual of its limit row, 0 without one
    std::vector<double> uncovered;  // per piece row: what the stand-in columns cover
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
            limits_.push_back(c.limit);
        }
        big_ = 1000.0 * static_cast<double>(maxCost_ + 1);
    }

    std::vector<CutBarContents> Run(CutSolveStats& stats)
    {
        if (m_ == 0)
            return {};
        try {
            if (auto bars = FirstFitDecreasing(in_))
                Offer(*bars);
            lowerBound_ = CombinatorialBound();
            SetUpMaster();
            const Master root = SolveMaster(in_.demand, limits_, true);
            stats.lpValue = root.value;
            if (!root.covered)
                RefuseShortStock(root);
            const std::optional<std::int64_t> bound = ExactBound(root, in_.demand, limits_);
            if (!bound)
                RefuseShortStock(root);
            lowerBound_ = std::max(lowerBound_, *bound);
            if (best_ && bestCost_ <= lowerBound_)
                stats.firstFitMet = true;
            Complete({}, in_.demand, limits_, root);
            // Dives: the first takes every pattern the relaxation uses whole, the next one pattern at a time, and the
            // rest as the second but with one other choice at a growing depth.
            for (int dive = 0; !Done(); ++dive) {
                ++stats.dives;
                Dive(dive == 0, dive - 2);
                if (dive > static_cast<int>(4 * m_ + 8))
                    break;
            }
        } catch (const OutOfWork&) {
        }
        if (!best_) {
            if (timedOut_)
                Refuse("no plan was found within the time limit of " + std::to_string(options_.timeLimitSeconds) +
                       " s.");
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

    // Each piece that no two of can share a bar needs one of its own. With one stock length and nothing else, the
    // pieces longer than half the room count bars.
    std::int64_t CombinatorialBound() const
    {
        if (in_.containers.size() != 1 || in_.containers[0].offcut)
            return 0;
        std::int64_t big = 0;
        for (std::size_t i = 0; i < m_; ++i)
            if (2 * weight_[i] > in_.containers[0].room)
                big += in_.demand[i];
        return big * in_.containers[0].cost;
    }

    // ---- The restricted master: a row per piece length (at least the pieces wanted), a row per container with a
    // limit (at most that many), a stand-in column per piece row that covers it at a high cost, so that the master
    // always has a solution, and a column per pattern ----

    void SetUpMaster()
    {
        lp_.setLogLevel(0);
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
        columns_.push_back({container, std::move(pieces)});
        return true;
    }

    void Simplex(bool afterNewColumns)
    {
        const int before = lp_.numberIterations();
        if (afterNewColumns)
            lp_.primal(0, 0);
        else
            lp_.dual(0, 0);
        if (!lp_.isProvenOptimal())
            lp_.initialSolve();
        if (!lp_.isProvenOptimal())
            throw std::runtime_error("the cut plan's linear program could not be solved (status " +
                                     std::to_string(lp_.status()) + ")");
        work_ += std::int64_t{std::max(1, lp_.numberIterations() - before)} * (lp_.numberRows() + 16);
    }

    // The relaxation over the pieces still to cut and the containers left, by column generation. At the root it
    // runs until no pattern prices out or the rounded bound cannot rise any more; in a dive, the same.
    Master SolveMaster(const std::vector<std::int64_t>& demand, const std::vector<std::optional<std::int64_t>>& left,
                       bool root)
    {
        for (std::size_t i = 0; i < m_; ++i)
            lp_.setRowLower(static_cast<int>(i), static_cast<double>(demand[i]));
        for (std::size_t c = 0; c < in_.containers.size(); ++c)
            if (limitRow_[c] >= 0)
                lp_.setRowUpper(limitRow_[c], static_cast<double>(*left[c]));
        Simplex(false);
        Master master;
        for (;;) {
            Check();
            ReadDuals(master);
            std::vector<double> best;
            const bool added = Price(master, demand, best);
            master.value = lp_.objectiveValue();
            if (!added)
                break;
            // Stop when the bound these duals give already rounds to what the relaxation would round to; at the root,
            // only when the bound in whole numbers does too, as that one is kept.
            const double estimate = Lagrangian(master, demand, left, best);
            const double target = std::ceil(master.value - 1e-7);
            if (std::ceil(estimate - 1e-7) >= target && Covered()) {
                if (!root)
                    break;
                const std::optional<std::int64_t> exact = ExactBound(master, demand, left);
                if (exact && static_cast<double>(*exact) >= target)
                    break;
            }
            Simplex(true);
        }
        const double* x = lp_.primalColumnSolution();
        master.covered = Covered();
        master.uncovered.assign(x, x + m_);
        master.x.assign(x + m_, x + m_ + columns_.size());
        master.value = lp_.objectiveValue();
        return master;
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
    bool Price(const Master& master, const std::vector<std::int64_t>& demand, std::vector<double>& best)
    {
        const std::vector<KnapsackItem> items = Items(demand);
        std::vector<double> values(m_);
        for (std::size_t i = 0; i < m_; ++i)
            values[i] = demand[i] > 0 && master.y[i] > 1e-12 ? master.y[i] : 0;
        best.assign(in_.containers.size(), 0);
        std::vector<std::vector<std::int64_t>> patterns(in_.containers.size());
        const std::int64_t cells = KnapsackTable::Cells(items, maxRoom_);
        if (cells <= KnapsackTable::kMaxCells) {
            std::vector<double> table;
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
        bool added = false;
        for (std::size_t c = 0; c < in_.containers.size(); ++c) {
            const double cost = static_cast<double>(in_.containers[c].cost);
            double value = 0;
            for (std::size_t i = 0; i < m_; ++i)
                value += values[i] * static_cast<double>(patterns[c][i]);
            if (cost - value - master.v[c] < -kPriceTolerance * std::max(1.0, cost))
                added |= AddColumn(c, std::move(patterns[c]));
        }
        return added;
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

    // Takes one bar of a column, its pieces cut down to those still wanted. False when nothing of it is wanted or
    // its container is used up.
    bool TakeBar(const Column& column, std::vector<CutBarContents>& bars, std::vector<std::int64_t>& demand,
                 std::vector<std::optional<std::int64_t>>& left) const
    {
        if (left[column.container] && *left[column.container] == 0)
            return false;
        CutBarContents bar{column.container, std::vector<std::int64_t>(m_, 0)};
        bool any = false;
        for (std::size_t i = 0; i < m_; ++i) {
            bar.pieces[i] = std::min(column.pieces[i], demand[i]);
            demand[i] -= bar.pieces[i];
            any |= bar.pieces[i] > 0;
        }
        if (!any)
            return false;
        if (left[column.container])
            --*left[column.container];
        bars.push_back(std::move(bar));
        return true;
    }

    // Rounds the relaxation down, packs what is left first-fit decreasing, and offers the plan.
    void Complete(std::vector<CutBarContents> bars, std::vector<std::int64_t> demand,
                  std::vector<std::optional<std::int64_t>> left, const Master& master)
    {
        for (std::size_t j = 0; j < master.x.size(); ++j)
            for (auto n = static_cast<std::int64_t>(std::floor(master.x[j] + kWhole)); n > 0; --n)
                if (!TakeBar(columns_[j], bars, demand, left))
                    break;
        if (auto rest = FirstFitDecreasing(in_, demand, left)) {
            bars.insert(bars.end(), rest->begin(), rest->end());
            Offer(bars);
        }
    }

    // One dive: solve the relaxation of what is left, fix bars, repeat. `wholeFirst`: fix every pattern the
    // relaxation uses whole at once; else one bar of the pattern used most, except at step `other`, where the one
    // used second most is taken.
    void Dive(bool wholeFirst, int other)
    {
        std::vector<CutBarContents> bars;
        std::vector<std::int64_t> demand = in_.demand;
        std::vector<std::optional<std::int64_t>> left = limits_;
        std::int64_t fixedCost = 0;
        for (int step = 0;; ++step) {
            if (std::all_of(demand.begin(), demand.end(), [](std::int64_t d) { return d == 0; })) {
                Offer(bars);
                return;
            }
            const Master master = SolveMaster(demand, left, false);
            if (!master.covered)
                return;
            if (best_ && fixedCost + static_cast<std::int64_t>(std::ceil(master.value - 1e-6)) >= bestCost_)
                return;
            Complete(bars, demand, left, master);
            if (Done())
                return;
            std::vector<std::size_t> order;
            for (std::size_t j = 0; j < master.x.size(); ++j)
                if (master.x[j] > kWhole)
                    order.push_back(j);
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return master.x[a] > master.x[b]; });
            if (order.empty())
                return;
            const std::size_t before = bars.size();
            if (wholeFirst && master.x[order.front()] >= 1 - kWhole) {
                for (const std::size_t j : order)
                    for (auto n = static_cast<std::int64_t>(std::floor(master.x[j] + kWhole)); n > 0; --n)
                        if (!TakeBar(columns_[j], bars, demand, left))
                            break;
            } else {
                const std::size_t pick = step == other && order.size() > 1 ? order[1] : order.front();
                TakeBar(columns_[pick], bars, demand, left);
            }
            if (bars.size() == before)
                return;
            for (std::size_t b = before; b < bars.size(); ++b)
                fixedCost += in_.containers[bars[b].container].cost;
        }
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
    std::vector<std::optional<std::int64_t>> limits_;
    double big_ = 0;

    ClpSimplex lp_;
    std::vector<int> limitRow_;
    std::vector<Column> columns_;  // pattern columns, after the m_ stand-ins
    std::set<std::pair<std::size_t, std::vector<std::int64_t>>> known_;
    KnapsackTable table_;

    std::int64_t lowerBound_ = 0;
    std::optional<std::vector<CutBarContents>> best_;
    std::int64_t bestCost_ = 0;
    std::int64_t bestBars_ = 0;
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
