#include "shapes/VolumeFormulas.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"

#include <array>
#include <cstddef>

namespace quillet {

namespace {

using Status = VolumeOutcome::Status;

// Runs the formula between clearing and reading the floating-point flags. The optimiser treats those two calls as
// unrelated to the arithmetic and could compute the formula before the first or after the second; passing the
// inputs and the result through volatile objects keeps every operation between them.
double EvaluateWatched(const VolumeFormula& formula, const FormulaValues& read, double q)
{
    volatile double pinned[kMaxFormulaInputs + 1] = {};
    for (std::size_t i = 0; i < formula.inputCount; ++i)
        pinned[i] = read[i];
    pinned[kMaxFormulaInputs] = q;

    FloatingPointWatch watch;
    FormulaValues values{};
    for (std::size_t i = 0; i < formula.inputCount; ++i)
        values[i] = pinned[i];
    const double quantity = pinned[kMaxFormulaInputs];
    const volatile double volume = formula.evaluate(values, quantity);
    watch.Check();
    return volume;
}

// The surface the same way; it never stops the item, so a fault or a value that is not finite leaves it empty.
std::optional<double> SurfaceWatched(const SurfaceFormula& formula, const FormulaValues& read)
{
    volatile double pinned[kMaxFormulaInputs] = {};
    for (std::size_t i = 0; i < formula.inputCount; ++i)
        pinned[i] = read[i];
    return Unfaulted([&] {
        FormulaValues values{};
        for (std::size_t i = 0; i < formula.inputCount; ++i)
            values[i] = pinned[i];
        return formula.evaluate(values);
    });
}

// The formula's inputs of a catalogue row, in the order the checks read them.
std::span<const Field> CheckOrderOf(const ShapeInfo& row)
{
    return std::span<const Field>(row.checkOrder.data(), row.volume.inputCount);
}

VolumeOutcome Missing()
{
    return VolumeOutcome{Status::Missing, 0, {}, {}};
}

}  // namespace

std::span<const Field> InputsInCheckOrder(const ShapeInfo& shape)
{
    const ShapeInfo* row = FindShape(shape.name);
    if (!row)
        return {};
    return CheckOrderOf(*row);
}

VolumeOutcome ComputeVolume(const ShapeInfo& shape, const FieldText& text, int32_t quantity)
{
    // The catalogue's row of that name: shapes are known by their names everywhere, and a ShapeInfo the catalogue
    // does not hold has no formula.
    const ShapeInfo* row = FindShape(shape.name);
    if (!row)
        return Missing();
    const VolumeFormula& formula = row->volume;
    const std::span<const Field> inputs = CheckOrderOf(*row);

    FormulaValues values{};
    std::size_t rest = 0;
    if (formula.lengthFirst) {
        const std::string length = text(inputs[0]);
        if (length.empty())
            return Missing();
        values[0] = ParseDecimal(length);
        rest = 1;
    }
    std::array<std::string, kMaxFormulaInputs> texts;
    for (std::size_t i = rest; i < inputs.size(); ++i) {
        texts[i] = text(inputs[i]);
        if (texts[i].empty())
            return Missing();
    }
    for (std::size_t i = rest; i < inputs.size(); ++i)
        values[i] = ParseDecimal(texts[i]);

    const LevelCheck& check = formula.levelCheck;
    if (check.level >= 0) {
        const double h = values[static_cast<std::size_t>(check.level)];
        const double limit = values[static_cast<std::size_t>(check.limit)];
        if (h > limit || !(h >= 0))
            return VolumeOutcome{Status::Warning, 0, check.warning, {}};
    }

    const double volume = EvaluateWatched(formula, values, static_cast<double>(quantity));
    return VolumeOutcome{Status::Computed, volume, {}, SurfaceWatched(row->surface, values)};
}

}  // namespace quillet
