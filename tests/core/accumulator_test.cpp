#include "common/Fault.h"
#include "totals/Accumulator.h"
#include "totals/ResultList.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {
namespace {

constexpr double kGram = 0.001;                   // kg per gram
constexpr double kKilogram = 1;                   // kg per kilogram
constexpr double kCubicMillimetre = 0.000000001;  // m3 per cubic millimetre

constexpr float kSteel = 7850.0f;

std::function<float()> Density(float kgPerCubicMetre)
{
    return [kgPerCubicMetre] { return kgPerCubicMetre; };
}

// Everything the window and the report can read from an accumulator, the stale per-item entries included.
struct State {
    double itemMass, itemVolume, totalMass, totalVolume;
    double undoItemMass, undoItemVolume, undoTotalMass, undoTotalVolume;
    bool reportUndoValid;
    std::vector<std::string> reportLines, reportUndoLines;
    std::string massSigns, volumeSigns;
    std::vector<double> storedMasses, storedVolumes;
    CommandStates commands;

    friend bool operator==(const State&, const State&) = default;
};

State Capture(const Accumulator& a)
{
    return {a.ItemMass(),
            a.ItemVolume(),
            a.TotalMass(),
            a.TotalVolume(),
            a.UndoItemMass(),
            a.UndoItemVolume(),
            a.UndoTotalMass(),
            a.UndoTotalVolume(),
            a.ReportUndoValid(),
            a.ReportLines(),
            {a.ReportUndoLines().begin(), a.ReportUndoLines().end()},
            std::string(a.MassSigns().begin(), a.MassSigns().end()),
            std::string(a.VolumeSigns().begin(), a.VolumeSigns().end()),
            a.StoredItemMasses(),
            a.StoredItemVolumes(),
            a.Commands()};
}

// What the window does for one press: commit, then append the item's block.
void Book(Accumulator& a, double volume, Sign sign, float density, const std::vector<std::string>& block)
{
    a.CommitItem(volume, sign, Density(density));
    for (const std::string& line : block)
        a.AppendReportLine(line);
}

// The mass result list as the refresh writes it.
std::vector<std::string> MassList(const Accumulator& a, double factor)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < a.ItemCount(); ++i)
        lines.push_back(ResultLine(a.MassSigns()[i], a.ItemMasses()[i], factor));
    lines.emplace_back(kResultSeparator);
    const double totalInUnit = a.TotalMass() / factor;
    lines.push_back(TotalLine(totalInUnit));
    return lines;
}

std::vector<std::string> VolumeList(const Accumulator& a, double factor)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < a.ItemCount(); ++i)
        lines.push_back(ResultLine(a.VolumeSigns()[i], a.ItemVolumes()[i], factor));
    lines.emplace_back(kResultSeparator);
    const double totalInUnit = a.TotalVolume() / factor;
    lines.push_back(TotalLine(totalInUnit));
    return lines;
}

// The accumulator keeps an item's block lines as they are given; what they say is the report's business.
const std::vector<std::string> kBlockA = {"block of item A, line 1", "block of item A, line 2"};
const std::vector<std::string> kBlockB = {"block of item B, line 1", "block of item B, line 2", "line 3"};

TEST(Accumulator, StartsEmptyWithEveryCommandDisabled)
{
    const Accumulator a;
    EXPECT_EQ(a.TotalMass(), 0);
    EXPECT_EQ(a.TotalVolume(), 0);
    EXPECT_EQ(a.ItemCount(), 0u);
    EXPECT_FALSE(a.ReportUndoValid());
    EXPECT_EQ(a.Commands(), CommandStates{});
}

TEST(Accumulator, SubtractFirstGivesNegativeTotalsAndPositiveItem)
{
    Accumulator a;
    a.CommitItem(0.001, Sign::Subtract, Density(kSteel));

    EXPECT_LT(a.TotalMass(), 0);
    EXPECT_EQ(a.TotalVolume(), -0.001);
    EXPECT_GT(a.ItemMass(), 0);
    EXPECT_EQ(a.ItemVolume(), 0.001);
    EXPECT_EQ(a.ReportLines(), std::vector<std::string>{"-"});
    EXPECT_EQ(MassList(a, kGram), (std::vector<std::string>{"-7850.00000", "---------", "Total: -7850.00000"}));
    EXPECT_EQ(VolumeList(a, kCubicMillimetre),
              (std::vector<std::string>{"-1000000.00000", "---------", "Total: -1000000.00000"}));
}

TEST(Accumulator, AddThenUndoReturnsToZeroAndKeepsSavePrintReset)
{
    Accumulator a;
    Book(a, 0.001, Sign::Add, kSteel, kBlockA);
    a.Undo();

    EXPECT_EQ(a.ItemMass(), 0);
    EXPECT_EQ(a.ItemVolume(), 0);
    EXPECT_EQ(a.TotalMass(), 0);
    EXPECT_EQ(a.TotalVolume(), 0);
    EXPECT_TRUE(a.ReportLines().empty());
    EXPECT_EQ(a.ItemCount(), 0u);
    EXPECT_FALSE(a.ReportUndoValid());
    EXPECT_EQ(a.Commands(), (CommandStates{.undo = false, .reset = true, .save = true, .print = true}));
    EXPECT_EQ(MassList(a, kGram), (std::vector<std::string>{"---------", "Total: 0.00000"}));
    EXPECT_EQ(VolumeList(a, kCubicMillimetre), (std::vector<std::string>{"---------", "Total: 0.00000"}));
}

TEST(Accumulator, UndoOfSecondItemRestoresFirstItemAndItsReport)
{
    Accumulator onlyA;
    Book(onlyA, 0.001, Sign::Add, kSteel, kBlockA);

    Accumulator a;
    Book(a, 0.001, Sign::Add, kSteel, kBlockA);
    Book(a, 0.00025, Sign::Add, kSteel, kBlockB);
    a.Undo();

    EXPECT_EQ(a.TotalMass(), onlyA.TotalMass());
    EXPECT_EQ(a.TotalVolume(), onlyA.TotalVolume());
    EXPECT_EQ(a.ItemMass(), onlyA.ItemMass());
    EXPECT_EQ(a.ItemVolume(), onlyA.ItemVolume());
    EXPECT_EQ(a.ReportLines(), onlyA.ReportLines());
    EXPECT_EQ(a.ItemCount(), 1u);
    EXPECT_EQ(MassList(a, kGram), MassList(onlyA, kGram));
}

TEST(Accumulator, SecondUndoInARowChangesNothing)
{
    Accumulator a;
    Book(a, 0.001, Sign::Add, kSteel, kBlockA);
    Book(a, 0.00025, Sign::Add, kSteel, kBlockB);
    a.Undo();
    const State afterFirstUndo = Capture(a);
    EXPECT_FALSE(a.Commands().undo);

    a.Undo();
    EXPECT_EQ(Capture(a), afterFirstUndo);
}

TEST(Accumulator, SameItemAddedAndSubtractedLeavesExactlyZero)
{
    Accumulator a;
    a.CommitItem(0.1 * 0.3, Sign::Add, Density(1.225f));
    a.CommitItem(0.1 * 0.3, Sign::Subtract, Density(1.225f));

    EXPECT_EQ(a.TotalMass(), 0.0);
    EXPECT_EQ(a.TotalVolume(), 0.0);
    EXPECT_EQ(std::string(a.MassSigns().begin(), a.MassSigns().end()), "+-");
    EXPECT_EQ(std::string(a.VolumeSigns().begin(), a.VolumeSigns().end()), "+-");
    EXPECT_EQ(a.ItemMasses()[0], a.ItemMasses()[1]);
}

TEST(Accumulator, DensityEntersWithItsSinglePrecisionValue)
{
    Accumulator a;
    a.CommitItem(1.0, Sign::Add, Density(1.225f));

    EXPECT_EQ(a.ItemMass(), static_cast<double>(1.225f));
    EXPECT_NE(a.ItemMass(), 1.225);
    EXPECT_EQ(ResultValue(a.ItemMass() / kGram), "1225.00002");
    EXPECT_EQ(ResultLine(a.MassSigns()[0], a.ItemMasses()[0], kGram), "+1225.00002");
}

TEST(Accumulator, DensityIsReadAfterTheUndoCopyIsTaken)
{
    Accumulator a;
    a.CommitItem(0.001, Sign::Add, Density(kSteel));
    const double totalBefore = a.TotalMass();

    bool undoEnabledDuringRead = false;
    double undoTotalDuringRead = -1;
    a.CommitItem(0.002, Sign::Add, [&] {
        undoEnabledDuringRead = a.Commands().undo;
        undoTotalDuringRead = a.UndoTotalMass();
        return 1000.0f;  // a density changed since the material was chosen
    });

    EXPECT_TRUE(undoEnabledDuringRead);
    EXPECT_EQ(undoTotalDuringRead, totalBefore);
    EXPECT_EQ(a.ItemMass(), 2.0);
}

TEST(Accumulator, ResetClearsEverythingAndDisablesAllCommands)
{
    Accumulator a;
    Book(a, 0.001, Sign::Add, kSteel, kBlockA);
    Book(a, 0.00025, Sign::Subtract, kSteel, kBlockB);
    a.Reset();

    EXPECT_EQ(a.Commands(), CommandStates{});
    EXPECT_TRUE(a.ReportLines().empty());
    EXPECT_TRUE(a.ReportUndoLines().empty());
    EXPECT_EQ(a.ItemCount(), 0u);
    EXPECT_FALSE(a.ReportUndoValid());
    for (double v : {a.ItemMass(), a.ItemVolume(), a.TotalMass(), a.TotalVolume(), a.UndoItemMass(), a.UndoItemVolume(),
                     a.UndoTotalMass(), a.UndoTotalVolume()})
        EXPECT_EQ(v, 0.0);

    const State afterReset = Capture(a);
    a.Undo();  // disabled: nothing to bring back
    EXPECT_EQ(Capture(a), afterReset);
}

TEST(Accumulator, CommitAfterUndoOverwritesTheLeftBehindEntry)
{
    Accumulator a;
    a.CommitItem(0.001, Sign::Add, Density(kSteel));  // A
    a.CommitItem(0.002, Sign::Add, Density(kSteel));  // B
    const double totalA = 0.001 * static_cast<double>(kSteel);
    a.Undo();

    ASSERT_EQ(a.ItemCount(), 1u);
    ASSERT_EQ(a.StoredItemVolumes().size(), 2u);
    EXPECT_EQ(a.StoredItemVolumes()[1], 0.002);  // B stays behind, unseen
    EXPECT_EQ(a.ItemVolumes().size(), 1u);

    a.CommitItem(0.003, Sign::Subtract, Density(kSteel));  // C
    ASSERT_EQ(a.ItemCount(), 2u);
    EXPECT_EQ(a.StoredItemVolumes().size(), 2u);
    EXPECT_EQ(a.ItemVolumes()[1], 0.003);
    EXPECT_EQ(a.ItemMasses()[1], 0.003 * static_cast<double>(kSteel));
    EXPECT_EQ(std::string(a.MassSigns().begin(), a.MassSigns().end()), "+-");
    // The undo copy of C comes from the values that Undo restored.
    EXPECT_EQ(a.UndoTotalMass(), totalA);
    EXPECT_EQ(a.UndoItemVolume(), 0.001);
}

// The surfaces go as the masses go: ADD adds, SUBTRACT takes off, Undo and Reset bring back. An item without a
// surface leaves the total without a value until it is undone, and a sum beyond a double is no total either; neither
// refuses the booking.
TEST(Accumulator, SurfaceTotalFollowsTheBookings)
{
    Accumulator a;
    EXPECT_EQ(a.ItemArea(), 0.0);
    EXPECT_EQ(a.TotalArea().Known(), 0.0);
    a.CommitItem(0.001, Sign::Add, Density(kSteel), {}, {}, 0.06);
    a.CommitItem(0.000125, Sign::Subtract, Density(kSteel), {}, {}, 0.015);
    EXPECT_EQ(a.ItemArea(), 0.015);
    EXPECT_EQ(a.TotalArea().Known(), 0.06 - 0.015);
    EXPECT_EQ(std::vector(a.ItemAreas().begin(), a.ItemAreas().end()),
              (std::vector<std::optional<double>>{0.06, 0.015}));

    a.CommitItem(0.001, Sign::Add, Density(kSteel), {}, {}, std::nullopt);
    EXPECT_EQ(a.ItemCount(), 3u);
    EXPECT_FALSE(a.ItemArea().has_value());
    EXPECT_FALSE(a.TotalArea().Known().has_value());
    EXPECT_EQ(a.TotalArea().without, 1u);
    a.Undo();
    EXPECT_EQ(a.ItemArea(), 0.015);
    EXPECT_EQ(a.TotalArea().Known(), 0.06 - 0.015);

    a.CommitItem(0.001, Sign::Add, Density(kSteel), {}, {}, std::numeric_limits<double>::max());
    a.CommitItem(0.001, Sign::Add, Density(kSteel), {}, {}, std::numeric_limits<double>::max());
    EXPECT_EQ(a.ItemCount(), 4u);
    EXPECT_EQ(a.TotalArea().without, 1u) << "the second would take the sum beyond a double";

    a.Reset();
    EXPECT_EQ(a.ItemArea(), 0.0);
    EXPECT_EQ(a.TotalArea(), AreaTotal{});
}

// A booking that fails leaves the surfaces as they were, with the rest.
TEST(Accumulator, FailedBookingLeavesTheSurfacesAlone)
{
    Accumulator a;
    a.CommitItem(0.001, Sign::Add, Density(kSteel), {}, {}, 0.06);
    EXPECT_THROW(a.CommitItem(
                     0.001, Sign::Add, []() -> float { throw std::runtime_error("no material"); }, {}, {}, 0.5),
                 std::runtime_error);
    EXPECT_EQ(a.ItemArea(), 0.06);
    EXPECT_EQ(a.TotalArea().Known(), 0.06);
    a.Undo();
    EXPECT_EQ(a.TotalArea().Known(), 0.0);
}

TEST(Accumulator, BooksFarMoreItemsThanTheOldFixedArrays)
{
    constexpr int kItems = 10001;
    Accumulator a;
    for (int i = 1; i <= kItems; ++i)
        a.CommitItem(static_cast<double>(i), i % 2 ? Sign::Add : Sign::Subtract, Density(1.0f));

    ASSERT_EQ(a.ItemCount(), static_cast<std::size_t>(kItems));
    EXPECT_EQ(a.ItemVolumes()[kItems - 1], static_cast<double>(kItems));
    EXPECT_EQ(a.MassSigns()[kItems - 1], '+');
    EXPECT_EQ(a.MassSigns()[kItems - 2], '-');
    EXPECT_EQ(a.TotalVolume(), (kItems + 1) / 2);  // 1 - 2 + 3 - ... + 10001
    EXPECT_EQ(a.ReportLines().size(), static_cast<std::size_t>(kItems));
}

// Command states after a sequence of actions.
struct CommandCase {
    const char* name;
    std::string actions;  // '+' ADD, '-' SUBTRACT, 'u' Undo, 'r' Reset
    CommandStates expected;
};

void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class AccumulatorCommands : public testing::TestWithParam<CommandCase> {};

// Plays a command sequence on `a`: '+' ADD and '-' SUBTRACT through `book`, which books an item with that sign,
// 'u' Undo, 'r' Reset.
void Play(Accumulator& a, std::string_view actions, const std::function<void(Sign)>& book)
{
    for (char action : actions) {
        switch (action) {
        case '+':
            book(Sign::Add);
            break;
        case '-':
            book(Sign::Subtract);
            break;
        case 'u':
            a.Undo();
            break;
        case 'r':
            a.Reset();
            break;
        }
    }
}

TEST_P(AccumulatorCommands, EnabledStates)
{
    Accumulator a;
    Play(a, GetParam().actions, [&](Sign sign) { a.CommitItem(0.001, sign, Density(kSteel)); });
    EXPECT_EQ(a.Commands(), GetParam().expected);
}

constexpr CommandStates kNone{};
constexpr CommandStates kAll{.undo = true, .reset = true, .save = true, .print = true};
constexpr CommandStates kAllButUndo{.undo = false, .reset = true, .save = true, .print = true};

INSTANTIATE_TEST_SUITE_P(
    Sequences, AccumulatorCommands,
    testing::Values(CommandCase{"AtStart", "", kNone}, CommandCase{"AfterAdd", "+", kAll},
                    CommandCase{"AfterSubtract", "-", kAll}, CommandCase{"AfterUndo", "+u", kAllButUndo},
                    CommandCase{"AfterUndoOfLastOfTwo", "+-u", kAllButUndo},
                    CommandCase{"CommitAfterUndo", "+u+", kAll}, CommandCase{"AfterReset", "++r", kNone},
                    CommandCase{"ResetAfterUndo", "+ur", kNone}, CommandCase{"UndoAfterReset", "+ru", kNone},
                    CommandCase{"CommitAfterReset", "+r-", kAll}),
    [](const auto& info) { return std::string(info.param.name); });

// A density read that fails must leave no trace: the undo copy and Undo are set before the read.
struct ThrowCase {
    const char* name;
    std::string before;  // actions as above
};

void PrintTo(const ThrowCase& c, std::ostream* os)
{
    *os << c.name;
}

class AccumulatorFailedDensity : public testing::TestWithParam<ThrowCase> {};

TEST_P(AccumulatorFailedDensity, LeavesEverythingAsBefore)
{
    Accumulator a;
    Play(a, GetParam().before, [&](Sign sign) {
        if (sign == Sign::Add)
            Book(a, 0.001, Sign::Add, kSteel, kBlockA);
        else
            Book(a, 0.00025, Sign::Subtract, kSteel, kBlockB);
    });
    const State before = Capture(a);

    for (Sign sign : {Sign::Add, Sign::Subtract}) {
        EXPECT_THROW(a.CommitItem(0.5, sign, []() -> float { throw std::runtime_error("key file unreadable"); }),
                     std::runtime_error);
        EXPECT_EQ(Capture(a), before);
    }
}

INSTANTIATE_TEST_SUITE_P(States, AccumulatorFailedDensity,
                         testing::Values(ThrowCase{"Fresh", ""}, ThrowCase{"AfterTwoCommits", "+-"},
                                         ThrowCase{"AfterUndo", "+-u"}, ThrowCase{"AfterReset", "+r"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An item or total that is no longer a finite number is the arithmetic's fault, reported as such; once booked it
// would stay for good (an infinite item subtracted again leaves an undefined total).
struct NonFiniteCase {
    const char* name;
    std::function<void(Accumulator&)> before;  // commits that still book
    double volume;
    Sign sign;
    float density;
    const char* message;
};

void PrintTo(const NonFiniteCase& c, std::ostream* os)
{
    *os << c.name;
}

class AccumulatorNonFinite : public testing::TestWithParam<NonFiniteCase> {};

TEST_P(AccumulatorNonFinite, IsTheFloatingPointFaultAndBooksNothing)
{
    const NonFiniteCase& c = GetParam();
    Accumulator a;
    c.before(a);
    const State before = Capture(a);
    try {
        a.CommitItem(c.volume, c.sign, Density(c.density));
        FAIL() << "booked: total mass " << a.TotalMass();
    } catch (const Fault& fault) {
        EXPECT_STREQ(fault.what(), c.message);
    }
    EXPECT_EQ(Capture(a), before);
}

// A steel cube of 5.6e102 m: 1.76e308 m3, 1.38e312 kg.
constexpr double kHugeCube = 1.756e308;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kFloatInf = std::numeric_limits<float>::infinity();
// 251 of these in steel still fit in a double, 252 do not.
constexpr double kLargeCube = std::numeric_limits<double>::max() / 251.5 / 7850;

INSTANTIATE_TEST_SUITE_P(
    Cases, AccumulatorNonFinite,
    testing::Values(
        NonFiniteCase{"ItemMassOverflows", [](Accumulator&) {}, kHugeCube, Sign::Add, kSteel,
                      "Floating point overflow."},
        NonFiniteCase{"SubtractedItemMassOverflows",
                      [](Accumulator& a) { a.CommitItem(1, Sign::Add, Density(kSteel)); }, kHugeCube, Sign::Subtract,
                      kSteel, "Floating point overflow."},
        // Each item is finite; the 252nd sum is not.
        NonFiniteCase{"TotalMassOverflowsAfterManyItems",
                      [](Accumulator& a) {
                          for (int i = 0; i < 251; ++i)
                              a.CommitItem(kLargeCube, Sign::Add, Density(kSteel));
                      },
                      kLargeCube, Sign::Add, kSteel, "Floating point overflow."},
        NonFiniteCase{"TotalVolumeOverflows", [](Accumulator& a) { a.CommitItem(1.7e308, Sign::Add, Density(0)); },
                      1.7e308, Sign::Add, 0.0f, "Floating point overflow."},
        NonFiniteCase{"InfiniteDensity", [](Accumulator&) {}, 1, Sign::Add, kFloatInf, "Floating point overflow."},
        NonFiniteCase{"NoVolumeTimesInfiniteDensity", [](Accumulator&) {}, 0, Sign::Add, kFloatInf,
                      "Invalid floating point operation."},
        NonFiniteCase{"InfiniteVolume", [](Accumulator&) {}, kInf, Sign::Subtract, kSteel, "Floating point overflow."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccumulatorNonFinite, ARefusedCommitLeavesTheTotalsUsable)
{
    Accumulator a;
    a.CommitItem(0.001, Sign::Add, Density(kSteel));
    EXPECT_THROW(a.CommitItem(kHugeCube, Sign::Add, Density(kSteel)), Fault);
    EXPECT_THROW(a.CommitItem(kHugeCube, Sign::Subtract, Density(kSteel)), Fault);
    a.CommitItem(0.001, Sign::Subtract, Density(kSteel));
    EXPECT_EQ(a.TotalMass(), 0);
    EXPECT_EQ(a.ItemCount(), 2u);
    a.Undo();
    EXPECT_EQ(a.TotalMass(), 0.001 * static_cast<double>(kSteel));
}

// The window refuses a commit whose values it could not show in the selected units; the refusal books nothing.
TEST(AccumulatorNonFinite, BookingCheckSeesTheValuesAndCanRefuse)
{
    Accumulator a;
    a.CommitItem(0.001, Sign::Add, Density(kSteel));
    const State before = Capture(a);
    std::vector<double> seen;
    EXPECT_THROW(a.CommitItem(0.002, Sign::Subtract, Density(kSteel),
                              [&](double itemMass, double totalMass, double itemVolume, double totalVolume) {
                                  seen = {itemMass, totalMass, itemVolume, totalVolume};
                                  ThrowFloatingFault(FaultKind::Overflow);
                              }),
                 Fault);
    EXPECT_EQ(seen, (std::vector<double>{0.002 * 7850, 0.001 * 7850 - 0.002 * 7850, 0.002, 0.001 - 0.002}));
    EXPECT_EQ(Capture(a), before);
}

// Result-list lines: sign and the value in the selected unit, or the signed total.
struct LineCase {
    const char* name;
    char sign;
    double value;   // kg or m3
    double factor;  // kg or m3 per unit
    const char* expected;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResultLineFormat : public testing::TestWithParam<LineCase> {};

TEST_P(ResultLineFormat, Text)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(ResultLine(c.sign, c.value, c.factor), c.expected);
}

const double kSteelCubeMass = 0.001 * static_cast<double>(kSteel);

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultLineFormat,
    testing::Values(LineCase{"SteelCubeInGram", '+', kSteelCubeMass, kGram, "+7850.00000"},
                    LineCase{"SteelCubeInKilogram", '+', kSteelCubeMass, kKilogram, "+7.85000"},
                    LineCase{"SubtractedItemShowsItsOwnValue", '-', kSteelCubeMass, kGram, "-7850.00000"},
                    LineCase{"VolumeInCubicMillimetre", '+', 0.001, kCubicMillimetre, "+1000000.00000"},
                    LineCase{"HalfGramInMetricTon", '+', 0.0005, 1000, "+0.00000"},
                    LineCase{"ThirteenIntegerDigitsGoScientific", '+', 1000000, 0.000001, "+1E12"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TotalCase {
    const char* name;
    double totalInUnit;
    const char* expected;
};

void PrintTo(const TotalCase& c, std::ostream* os)
{
    *os << c.name;
}

class TotalLineFormat : public testing::TestWithParam<TotalCase> {};

TEST_P(TotalLineFormat, Text)
{
    EXPECT_EQ(TotalLine(GetParam().totalInUnit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TotalLineFormat,
                         testing::Values(TotalCase{"SteelCubeInGram", kSteelCubeMass / kGram, "Total: 7850.00000"},
                                         TotalCase{"SteelCubeInKilogram", kSteelCubeMass / kKilogram, "Total: 7.85000"},
                                         TotalCase{"MillionKilogramsInMilligram", 1000000 / 0.000001, "Total: 1E12"},
                                         TotalCase{"HalfGramInMetricTon", 0.0005 / 1000, "Total: 0.00000"},
                                         TotalCase{"Negative", -7850, "Total: -7850.00000"},
                                         TotalCase{"Zero", 0, "Total: 0.00000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResultList, UnitChangeRewritesTheSameBooking)
{
    Accumulator a;
    a.CommitItem(0.001, Sign::Add, Density(kSteel));

    EXPECT_EQ(MassList(a, kGram), (std::vector<std::string>{"+7850.00000", "---------", "Total: 7850.00000"}));
    EXPECT_EQ(MassList(a, kKilogram), (std::vector<std::string>{"+7.85000", "---------", "Total: 7.85000"}));
    EXPECT_EQ(ResultValue(a.ItemMass() / kGram), "7850.00000");
    EXPECT_EQ(ResultValue(a.ItemVolume() / kCubicMillimetre), "1000000.00000");
}

}  // namespace
}  // namespace quillet
