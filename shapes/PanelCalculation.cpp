/*
 * Turns a snapshot of the dimension panel into an unbooked item: a profile's standard size goes
 * through its unit weight, every other case through the shape's formula.
 */
#include "shapes/PanelCalculation.h"

#include "common/NumberFormat.h"
#include "profiles/ProfileTable.h"
#include "shapes/ItemBlock.h"

namespace quillet {

PanelItem CalculatePanel(const PanelState& panel)
{
    PanelItem item;
    item.inputs.shape = panel.shapeName;
    item.inputs.unit = panel.unitName;
    item.inputs.quantity = panel.quantity;
    const ShapeInfo* shape = FindShape(panel.shapeName);
    // An unknown caption leaves the default status, Missing, with volume 0 and no lines.
    if (!shape)
        return item;
    if (shape->kind == PanelKind::Profile)
        item.inputs.family = panel.family;
    // A profile set to the free-size family skips this branch and is computed from its typed
    // dimensions below.
    if (shape->kind == PanelKind::Profile && panel.family != kFreeSizeFamily) {
        if (panel.lengthText.empty())
            return item;
        const double length = ParseDecimal(panel.lengthText);
        item.volume =
            StandardSizeVolume(ProfileUnitWeight(panel.shapeName, panel.size), length, panel.unit, panel.quantity);
        item.status = VolumeOutcome::Status::Computed;
        item.shapeLines = StandardSizeLines(shape->name, panel.size, panel.lengthText, panel.unitName);
        item.inputs.size = panel.size;
        item.inputs.dimensions.emplace_back(DimensionName(panel.lengthCaption), panel.lengthText);
        return item;
    }
    const VolumeOutcome outcome = ComputeVolume(*shape, panel.text, panel.quantity);
    item.status = outcome.status;
    item.warning = outcome.warning;
    // Status and warning are copied before this return so the caller can tell why there is no
    // volume.
    if (outcome.status != VolumeOutcome::Status::Computed)
        return item;
    item.volume = outcome.volume;
    item.shapeLines.emplace_back(shape->heading);
    for (std::string& line : DimensionLines(*shape, panel.text, panel.unitName))
        item.shapeLines.push_back(std::move(line));
    // Rows keep panel order, not check order: Bar_Round records Diameter, then Length, though its
    // length is checked first.
    for (const PanelRow& row : shape->rows)
        item.inputs.dimensions.emplace_back(DimensionName(row.caption), panel.text(row.field));
    return item;
}

}  // namespace quillet
