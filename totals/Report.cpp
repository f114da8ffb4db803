/*
 * Assembles the weighing report as a list of lines and turns such a list into text or a file.
 * BuildReport copies the booked body and adds the footer, with no line ends in it. LinesText puts
 * those in, and SaveReportFile goes through ReportFileText, so a saved file has CR LF throughout.
 */
#include "totals/Report.h"

#include "common/FileIO.h"
#include "common/NumberFormat.h"

namespace quillet {

namespace {

constexpr std::string_view kFooterSeparator = "----------";
constexpr std::string_view kLineEnd = "\r\n";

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

std::vector<std::string> BuildReport(const std::vector<std::string>& reportLines, double totalMassInUnit,
                                     std::string_view massUnit, double totalVolumeInUnit, std::string_view volumeUnit)
{
    std::vector<std::string> report;
    // The 7 is the footer: two separators, two empty lines, the heading and two totals. Keep it in
    // step with the lines added below, so that the vector is allocated once.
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
    return LinesText(lines, kLineEnd);
}

std::string LinesText(const std::vector<std::string>& lines, std::string_view lineEnd)
{
    // Sized first so the text is allocated once: "ab" and "" with CR LF take 4 + 2 = 6 bytes.
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + lineEnd.size();
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

void SaveReportFile(const std::string& path, const std::vector<std::string>& lines)
{
    WriteWholeTextFile(path, ReportFileText(lines));
}

}  // namespace quillet
