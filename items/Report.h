#pragma once

#include "common/FileIO.h"
#include "items/Sign.h"
#include "shapes/VolumeFormulas.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Every line of the report is made here: an item's sign line and block as it is booked, and the whole report with
// its footer when it is saved, copied or printed.

// ---- One booked item ----

// The line that opens an item's entry: "+" for ADD, "-" for SUBTRACT.
std::string SignLine(Sign sign);

// The dimension lines of a shape's block, in row order: prefix + text as typed + " (" + unitName + ")"; the angle of
// "Spherical Wedge" reads "Angle(a)= " + text + " (degress)".
std::vector<std::string> DimensionLines(const ShapeInfo& shape, const FieldText& text, std::string_view unitName);

// The two shape lines of a profile's standard size: "H-Beam: <label> mm" and "Length = <text> (<unit>)".
std::vector<std::string> StandardSizeLines(std::string_view shape, std::string_view label, std::string_view lengthText,
                                           std::string_view unitName);

// What the block of one booked item is made of: views of the item's own texts and of its computed lines.
struct ItemBlockParts {
    std::string_view materialName;            // empty when no material is selected
    std::string_view densityLabel;            // the density as displayed
    int densityUnit = 0;                      // selected density unit, -1 for none (then no material line)
    std::span<const std::string> shapeLines;  // heading and dimension lines
    std::string quantityText;                 // already normalised
    double massInUnit = 0;
    std::string_view massUnit;
    double volumeInUnit = 0;
    std::string_view volumeUnit;
};

// A line given as the pieces it is made of, in order.
using LinePieces = std::initializer_list<std::string_view>;

// The lines that follow the item's sign line (material, shape lines, quantity, weight and volume), handed to `line`
// one by one as their pieces, which are valid for the call only: the caller joins them or writes them where they go.
void ItemBlock(const ItemBlockParts& parts, const std::function<void(LinePieces)>& line);

// ---- The whole report ----

// The report: the body lines as booked (sign line and item block per item), then the footer with the totals in the
// units selected now. The item blocks keep the units of their own commit; only the footer follows the selection.
// Totals are already divided by the selected unit's factor.
std::vector<std::string> BuildReport(const std::vector<std::string>& reportLines, double totalMassInUnit,
                                     std::string_view massUnit, double totalVolumeInUnit, std::string_view volumeUnit);

// The footer alone, the lines that follow the body.
std::vector<std::string> ReportFooter(double totalMassInUnit, std::string_view massUnit, double totalVolumeInUnit,
                                      std::string_view volumeUnit);

// What ends every line of a report file (and of an exported item list): CR LF, as saved reports always had.
inline constexpr std::string_view kReportFileLineEnd = "\r\n";

// The bytes of a report file: every line followed by CR LF, the last (empty) one included.
std::string ReportFileText(const std::vector<std::string>& lines);
// The bytes of a report file of the body lines as booked and the footer, handed to `put` in order, a piece at a time
// (a line, then its CR LF), none of them copied: Save writes them to the file, Copy Report to the clipboard's text.
void ReportFilePieces(std::span<const std::string> body, std::span<const std::string> footer, const TextPieces& put);

// Writes the report file, replacing an existing one with WriteWholeTextFile: in one step, so a failed save leaves an
// existing file as it was, or in place when only the file and not its folder can be written. Throws
// Fault(FaultKind::FileWrite) naming the file and the system's reason; no temporary file is left behind then.
void SaveReportFile(const std::string& path, const std::vector<std::string>& lines, const ReplaceOptions& options = {});
// The same of the body lines as booked and the footer, written as ReportFilePieces hands them over: the report of a
// million items goes to the file without being put together or copied in memory.
void SaveReportFile(const std::string& path, std::span<const std::string> body, std::span<const std::string> footer,
                    const ReplaceOptions& options = {});

}  // namespace quillet
