/*
 * Words the entries of booked items and the report's footer, and puts the report into the form of
 * a file. SignLine opens an entry and ItemBlock hands over the rest, with shape lines made
 * beforehand by DimensionLines or StandardSizeLines. BuildReport joins the booked lines and
 * ReportFooter into one list. ReportFilePieces alone adds the line ends, and both ReportFileText
 * and SaveReportFile go through it, so they lay out the lines alike. No state is kept between
 * calls.
 */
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
    // The parentheses matter: braces would make a string of two characters, the first with code 1.
    return std::string(1, SignChar(sign));
}

std::vector<std::string> DimensionLines(const ShapeInfo& shape, const FieldText& text, std::string_view unitName)
{
    std::vector<std::string> lines;
    lines.reserve(shape.rows.size());
    for (const PanelRow& row : shape.rows) {
        // Refers to the newest element and is used only within this pass, before another line is
        // added.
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

// Always returns two lines, heading first, and ItemCaption takes the first by position. The label
// is marked "mm" whatever unitName is, as that unit belongs to the typed length alone: "H-Beam:
// 200 x 100 mm", then "Length = 6 (m)".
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
    // Tested before indexing, so -1 or an index past the table leaves out the material line
    // instead of reading outside it.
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
    const std::vector<std::string> footer = ReportFooter(totalMassInUnit, massUnit, totalVolumeInUnit, volumeUnit);
    std::vector<std::string> report;
    report.reserve(reportLines.size() + footer.size());
    report.insert(report.end(), reportLines.begin(), reportLines.end());
    report.insert(report.end(), footer.begin(), footer.end());
    return report;
}

// The closing empty entry is a line of its own, so a file made from these lines ends in two line
// ends.
std::vector<std::string> ReportFooter(double totalMassInUnit, std::string_view massUnit, double totalVolumeInUnit,
                                      std::string_view volumeUnit)
{
    std::vector<std::string> report;
    report.emplace_back(kFooterSeparator);
    report.emplace_back();
    report.emplace_back("RESULTS");
    report.emplace_back(kFooterSeparator);
    report.push_back(TotalText("WEIGHT TOTAL: ", totalMassInUnit, massUnit));
    report.push_back(TotalText("VOLUME TOTAL: ", totalVolumeInUnit, volumeUnit));
    report.emplace_back();
    return report;
}

void ReportFilePieces(std::span<const std::string> body, std::span<const std::string> footer, const TextPieces& put)
{
    // The list holds two spans, not copies of the lines. An empty line still gets its line end, so
    // "A" and "" give "A", CR LF, CR LF.
    for (const auto part : {body, footer})
        for (const std::string& line : part) {
            put(line);
            put(kReportFileLineEnd);
        }
}

std::string ReportFileText(const std::vector<std::string>& lines)
{
    // The first pass only counts, so the text is allocated once: "AB" and "" need 2 + 2 + 0 + 2 =
    // 6 bytes.
    std::size_t size = 0;
    ReportFilePieces(lines, {}, [&size](std::string_view piece) { size += piece.size(); });
    std::string text;
    text.reserve(size);
    ReportFilePieces(lines, {}, [&text](std::string_view piece) { text += piece; });
    return text;
}

void SaveReportFile(const std::string& path, const std::vector<std::string>& lines, const ReplaceOptions& options)
{
    // Four arguments fit only the overload with body and footer, so this does not call itself.
    SaveReportFile(path, lines, {}, options);
}

void SaveReportFile(const std::string& path, std::span<const std::string> body, std::span<const std::string> footer,
                    const ReplaceOptions& options)
{
    // The lambda holds references, so both spans must stay valid until the write returns.
    WriteWholeTextFile(
        path, [&](const TextPieces& put) { ReportFilePieces(body, footer, put); }, options);
}

}  // namespace quillet
