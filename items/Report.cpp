#include "items/Report.h"

#include "common/FileIO.h"
#include "common/NumberFormat.h"
#include "materials/Materials.h"

namespace quillet {

namespace {

constexpr std::string_view kFooterSeparator = "----------";

std::string TotalText(std::string_view caption, double totalInUnit, std::string_view unit)
{
    std::string line(caption);
    line += FormatGeneral(totalInUnit);
    line += " (";
    line += unit;
    line += ')';
    return line;
}

}  // namespace

std::string SignLine(Sign sign)
{
    return std::string(1, SignChar(sign));
}

std::vector<std::string> DimensionLines(const ShapeInfo& shape, const FieldText& text, std::string_view unitName)
{
    std::vector<std::string> lines;
    lines.reserve(shape.rows.size());
    for (const PanelRow& row : shape.rows) {
        std::string& line = lines.emplace_back(row.prefix);
        line += text(row.field);
        if (shape.showDegrees && row.field == Field::A1) {
            line += " (degress)";  // sic: saved reports carry this spelling, and a new one must match them
        } else {
            line += " (";
            line += unitName;
            line += ")";
        }
    }
    return lines;
}

std::vector<std::string> StandardSizeLines(std::string_view shape, std::string_view label, std::string_view lengthText,
                                           std::string_view unitName)
{
    std::vector<std::string> lines(2);
    std::string& head = lines[0];
    if (shape == "Angle")
        head += "ANGLE: ";
    else if (shape == "Tee Bar")
        head += "TEE Bar: ";
    else
        (head += shape) += ": ";  // "U-Channel: ", "H-Beam: ", "I-Beam: "
    (head += label) += " mm";
    std::string& length = lines[1];
    length += "Length = ";
    length += lengthText;
    length += " (";
    length += unitName;
    length += ')';
    return lines;
}

void ItemBlock(const ItemBlockParts& parts, const std::function<void(LinePieces)>& line)
{
    if (parts.densityUnit >= 0 && parts.densityUnit < static_cast<int>(DensityUnits().size()))
        line({"Material: ", parts.materialName, "; Density: ", parts.densityLabel,
              DensityUnits()[static_cast<size_t>(parts.densityUnit)].suffix});
    for (const std::string& shapeLine : parts.shapeLines)
        line({shapeLine});
    line({"Quantity: ", parts.quantityText});
    line({"Weight: ", FormatGeneral(parts.massInUnit), " (", parts.massUnit, ")"});
    line({"Volume: ", FormatGeneral(parts.volumeInUnit), " (", parts.volumeUnit, ")"});
}

std::vector<std::string> BuildReport(const std::vector<std::string>& reportLines, double totalMassInUnit,
                                     std::string_view massUnit, double totalVolumeInUnit, std::string_view volumeUnit)
{
    std::vector<std::string> report;
    report.reserve(reportLines.size() + 7);
    report.insert(report.end(), reportLines.begin(), reportLines.end());
    report.emplace_back(kFooterSeparator);
    report.emplace_back();
    report.emplace_back("RESULTS");
    report.emplace_back(kFooterSeparator);
    report.push_back(TotalText("WEIGHT TOTAL: ", totalMassInUnit, massUnit));
    report.push_back(TotalText("VOLUME TOTAL: ", totalVolumeInUnit, volumeUnit));
    report.emplace_back();
    return report;
}

std::string ReportFileText(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + kReportFileLineEnd.size();
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += kReportFileLineEnd;
    }
    return text;
}

void SaveReportFile(const std::string& path, const std::vector<std::string>& lines, const ReplaceOptions& options)
{
    WriteWholeTextFile(path, ReportFileText(lines), options);
}

}  // namespace quillet
