#pragma once

#include "items/Item.h"
#include "items/Sign.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillet {

// The outer surfaces of booked items added up in m² with their signs, and how many booked items are not in the sum:
// those whose shape's surface has no value for their inputs, or whose surface would take the sum beyond a double. A
// sum that leaves items out is no total; the displays and the item list say so rather than show it.
struct AreaTotal {
    double squareMetres = 0;
    std::size_t without = 0;

    std::optional<double> Known() const { return without == 0 ? std::optional<double>(squareMetres) : std::nullopt; }
    friend bool operator==(const AreaTotal&, const AreaTotal&) = default;
};

// The total after one more item: its surface added for ADD and taken off for SUBTRACT (a piece taken away).
AreaTotal AddArea(AreaTotal total, std::optional<double> itemSquareMetres, Sign sign);

// Enabled state of the commands the totals drive. Undo is the button and the Edit menu item together, Reset the
// same; Save and Print are single buttons.
struct CommandStates {
    bool undo = false;
    bool reset = false;
    bool save = false;
    bool print = false;

    friend bool operator==(const CommandStates&, const CommandStates&) = default;
};

// The running totals of the main window with a one-step undo. Masses are kilograms, volumes cubic metres; display
// units are applied by the result lists and the report, never here.
class Accumulator {
public:
    // Books one item. The undo copy is taken and Undo enabled before refreshDensity runs; refreshDensity is the
    // material-selection step, which reads the density anew and returns the 32-bit working density in kg/m3. The
    // item's mass is the volume times that float's value.
    // If refreshDensity (or anything after it) throws, the accumulator is left exactly as before the call and the
    // exception propagates: a handler ended by an error commits nothing. An item volume, item mass or total that
    // would not be finite throws the matching floating-point fault (overflow for an infinity, invalid operation for
    // an undefined value) in the same way. checkBooking, when given, sees the values about to be booked (item mass,
    // total mass, item volume, total volume) and may throw to refuse them: the displays use it to refuse a commit
    // whose values they could not show in the selected units.
    // record is kept as the item's record (ItemRecords), with the sign and the density it was booked with. The item's
    // outer surface in m² (nothing: it has none) goes into the surface total as AddArea adds it; it never refuses
    // a booking.
    using BookingCheck = std::function<void(double itemMass, double totalMass, double itemVolume, double totalVolume)>;
    void CommitItem(double volumeCubicMetres, Sign sign, const std::function<float()>& refreshDensity,
                    const BookingCheck& checkBooking = {}, ItemInputs record = {},
                    std::optional<double> areaSquareMetres = std::nullopt);

    // Appends a line of the item's block after the sign line that CommitItem wrote.
    void AppendReportLine(std::string line);

    // Back to the state before the last commit. Does nothing while Undo is disabled (after an Undo, a Reset or
    // before the first commit): the command cannot be reached then, and a second run would drop a sign entry that
    // the restored totals still contain.
    void Undo();

    // Empties everything and disables all four commands. Asks nothing.
    void Reset();

    double ItemMass() const { return itemMass_; }
    double ItemVolume() const { return itemVolume_; }
    double TotalMass() const { return totalMass_; }
    double TotalVolume() const { return totalVolume_; }
    double UndoItemMass() const { return undoItemMass_; }
    double UndoItemVolume() const { return undoItemVolume_; }
    double UndoTotalMass() const { return undoTotalMass_; }
    double UndoTotalVolume() const { return undoTotalVolume_; }
    // The last item's own surface in m² (positive for SUBTRACT too; 0 before the first item, as its mass is), and the
    // signed total of the surfaces.
    std::optional<double> ItemArea() const { return itemArea_; }
    const AreaTotal& TotalArea() const { return totalArea_; }

    // True while ReportUndoLines holds the report as it was before the last commit.
    bool ReportUndoValid() const { return reportUndoValid_; }

    const std::vector<std::string>& ReportLines() const { return reportLines_; }

    // The report as it was at the start of the last commit. Between a commit and its Undo the report only grows
    // at its end, so that state is always the first lines of the report and needs no copy of its own: a copy per
    // commit would make a long session quadratic.
    std::span<const std::string> ReportUndoLines() const { return {reportLines_.data(), reportUndoLineCount_}; }

    // Number of committed items still booked: the entries of both sign lists and the live per-item values.
    std::size_t ItemCount() const { return signs_.size(); }

    // One sign per booked item, '+' or '-'. The mass and the volume lists always hold the same signs, so both
    // views show the one list.
    std::span<const char> MassSigns() const { return signs_; }
    std::span<const char> VolumeSigns() const { return signs_; }

    // Each booked item's own (positive for SUBTRACT too) mass in kg and volume in m3, index as in the sign lists.
    std::span<const double> ItemMasses() const { return {itemMasses_.data(), signs_.size()}; }
    std::span<const double> ItemVolumes() const { return {itemVolumes_.data(), signs_.size()}; }
    // Each booked item's inputs, index as in the sign lists: what the item list exports and the tool tips name.
    std::span<const ItemInputs> ItemRecords() const { return {itemRecords_.data(), signs_.size()}; }
    // Each booked item's own surface in m², or nothing where it has none, index as in the sign lists.
    std::span<const std::optional<double>> ItemAreas() const { return {itemAreas_.data(), signs_.size()}; }

    // The per-item storage including entries left behind by Undo and Reset beyond ItemCount(); those are never
    // shown, and the next commit at that index overwrites them.
    const std::vector<double>& StoredItemMasses() const { return itemMasses_; }
    const std::vector<double>& StoredItemVolumes() const { return itemVolumes_; }

    const CommandStates& Commands() const { return commands_; }

private:
    double itemMass_ = 0;
    double itemVolume_ = 0;
    double totalMass_ = 0;
    double totalVolume_ = 0;
    double undoItemMass_ = 0;
    double undoItemVolume_ = 0;
    double undoTotalMass_ = 0;
    double undoTotalVolume_ = 0;
    std::optional<double> itemArea_ = 0.0;
    AreaTotal totalArea_;
    std::optional<double> undoItemArea_ = 0.0;
    AreaTotal undoTotalArea_;
    bool reportUndoValid_ = false;

    std::vector<std::string> reportLines_;
    std::size_t reportUndoLineCount_ = 0;
    std::vector<char> signs_;
    std::vector<double> itemMasses_;
    std::vector<double> itemVolumes_;
    std::vector<ItemInputs> itemRecords_;
    std::vector<std::optional<double>> itemAreas_;

    CommandStates commands_;
};

// The values one commit books: the item's mass from its volume and the working density, and the totals after it.
// Throws the floating-point fault of a value that would not be finite (overflow for an infinity, invalid operation
// for an undefined value), then whatever checkBooking throws. CommitItem books through it, and so does weighing a
// list, which keeps the totals alone: both give the same totals to the last bit.
struct BookedValues {
    double itemVolume = 0;  // m3
    double itemMass = 0;    // kg
    double totalVolume = 0;
    double totalMass = 0;
};
BookedValues NextBooking(double totalVolume, double totalMass, double volumeCubicMetres, Sign sign, float density,
                         const Accumulator::BookingCheck& checkBooking = {});

}  // namespace quillet
