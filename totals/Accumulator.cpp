#include "totals/Accumulator.h"

#include "common/Fault.h"
#include "items/Report.h"

#include <cmath>
#include <utility>
#include <vector>

namespace quillet {

namespace {

// Room for one push_back that cannot fail afterwards; growth stays geometric.
template <class T>
void ReserveOneMore(std::vector<T>& v)
{
    if (v.size() == v.capacity())
        v.reserve(v.capacity() < 8 ? 8 : v.capacity() * 2);
}

}  // namespace

void Accumulator::CommitItem(double volumeCubicMetres, Sign sign, const std::function<float()>& refreshDensity,
                             const BookingCheck& checkBooking, ItemInputs record,
                             std::optional<double> areaSquareMetres)
{
    // The undo copy and the Undo command change before the density is read, so the material-selection step sees
    // them as they will be after the commit. Keep what they were to put them back if the step fails.
    const double previousUndoItemMass = undoItemMass_;
    const double previousUndoTotalMass = undoTotalMass_;
    const double previousUndoItemVolume = undoItemVolume_;
    const double previousUndoTotalVolume = undoTotalVolume_;
    const bool previousUndoEnabled = commands_.undo;
    const std::optional<double> previousUndoItemArea = undoItemArea_;
    const AreaTotal previousUndoTotalArea = undoTotalArea_;

    undoItemMass_ = itemMass_;
    undoTotalMass_ = totalMass_;
    undoItemVolume_ = itemVolume_;
    undoTotalVolume_ = totalVolume_;
    undoItemArea_ = itemArea_;
    undoTotalArea_ = totalArea_;
    commands_.undo = true;

    try {
        const float density = refreshDensity();
        // Everything that can still fail (allocation) happens here, before the first booked value changes.
        const std::size_t n = signs_.size() + 1;
        ReserveOneMore(reportLines_);
        ReserveOneMore(signs_);
        if (itemMasses_.size() < n) {
            ReserveOneMore(itemMasses_);
            ReserveOneMore(itemVolumes_);
            ReserveOneMore(itemRecords_);
            ReserveOneMore(itemAreas_);
        }
        std::string signLine = SignLine(sign);

        const BookedValues booked =
            NextBooking(totalVolume_, totalMass_, volumeCubicMetres, sign, density, checkBooking);
        const AreaTotal area = AddArea(totalArea_, areaSquareMetres, sign);

        reportUndoLineCount_ = reportLines_.size();
        itemVolume_ = booked.itemVolume;
        itemMass_ = booked.itemMass;
        reportUndoValid_ = true;
        totalVolume_ = booked.totalVolume;
        totalMass_ = booked.totalMass;
        itemArea_ = areaSquareMetres;
        totalArea_ = area;
        reportLines_.push_back(std::move(signLine));
        signs_.push_back(SignChar(sign));
        record.sign = SignChar(sign);
        record.density = density;
        if (itemMasses_.size() < n) {
            itemMasses_.push_back(itemMass_);
            itemVolumes_.push_back(itemVolume_);
            itemRecords_.push_back(std::move(record));
            itemAreas_.push_back(areaSquareMetres);
        } else {
            // An Undo left this entry behind.
            itemMasses_[n - 1] = itemMass_;
            itemVolumes_[n - 1] = itemVolume_;
            itemRecords_[n - 1] = std::move(record);
            itemAreas_[n - 1] = areaSquareMetres;
        }
    } catch (...) {
        undoItemMass_ = previousUndoItemMass;
        undoTotalMass_ = previousUndoTotalMass;
        undoItemVolume_ = previousUndoItemVolume;
        undoTotalVolume_ = previousUndoTotalVolume;
        commands_.undo = previousUndoEnabled;
        undoItemArea_ = previousUndoItemArea;
        undoTotalArea_ = previousUndoTotalArea;
        throw;
    }
    commands_.save = true;
    commands_.print = true;
    commands_.reset = true;
}

BookedValues NextBooking(double totalVolume, double totalMass, double volumeCubicMetres, Sign sign, float density,
                         const Accumulator::BookingCheck& checkBooking)
{
    // An infinite or undefined item or total would be booked for good (subtracting an infinite item leaves a total
    // that no later item mends), so it is the arithmetic's fault and nothing is booked.
    BookedValues booked;
    booked.itemVolume = volumeCubicMetres;
    booked.itemMass = volumeCubicMetres * static_cast<double>(density);
    booked.totalVolume = sign == Sign::Add ? totalVolume + volumeCubicMetres : totalVolume - volumeCubicMetres;
    booked.totalMass = sign == Sign::Add ? totalMass + booked.itemMass : totalMass - booked.itemMass;
    for (const double value : {booked.itemVolume, booked.itemMass, booked.totalVolume, booked.totalMass})
        if (!std::isfinite(value))
            ThrowFloatingFault(std::isnan(value) ? FaultKind::InvalidOperation : FaultKind::Overflow);
    if (checkBooking)
        checkBooking(booked.itemMass, booked.totalMass, booked.itemVolume, booked.totalVolume);
    return booked;
}

AreaTotal AddArea(AreaTotal total, std::optional<double> itemSquareMetres, Sign sign)
{
    if (!itemSquareMetres) {
        ++total.without;
        return total;
    }
    const double sum =
        sign == Sign::Add ? total.squareMetres + *itemSquareMetres : total.squareMetres - *itemSquareMetres;
    if (std::isfinite(sum))
        total.squareMetres = sum;
    else
        ++total.without;
    return total;
}

void Accumulator::AppendReportLine(std::string line)
{
    reportLines_.push_back(std::move(line));
}

void Accumulator::Undo()
{
    if (!commands_.undo)
        return;
    itemMass_ = undoItemMass_;
    totalMass_ = undoTotalMass_;
    itemVolume_ = undoItemVolume_;
    totalVolume_ = undoTotalVolume_;
    itemArea_ = undoItemArea_;
    totalArea_ = undoTotalArea_;
    // Drops the last item's sign line and block, which were appended after the undo state was taken.
    if (reportUndoValid_)
        reportLines_.resize(reportUndoLineCount_);
    reportUndoValid_ = false;
    commands_.undo = false;
    // The per-item values stay where they are; the next commit overwrites them.
    if (!signs_.empty())
        signs_.pop_back();
}

void Accumulator::Reset()
{
    reportLines_.clear();
    reportUndoLineCount_ = 0;
    signs_.clear();
    commands_ = CommandStates{};
    reportUndoValid_ = false;
    itemMass_ = 0;
    totalMass_ = 0;
    itemVolume_ = 0;
    totalVolume_ = 0;
    undoItemMass_ = 0;
    undoTotalMass_ = 0;
    undoItemVolume_ = 0;
    undoTotalVolume_ = 0;
    itemArea_ = 0.0;
    totalArea_ = {};
    undoItemArea_ = 0.0;
    undoTotalArea_ = {};
}

}  // namespace quillet
