#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The report: the body lines as booked (sign line and item block per item), then the footer with the totals in the
// units selected now. The item blocks keep the units of their own commit; only the footer follows the selection.
// Totals are already divided by the selected unit's factor.
std::vector<std::string> BuildReport(const std::vector<std::string>& reportLines, double totalMassInUnit,
                                     std::string_view massUnit, double totalVolumeInUnit, std::string_view volumeUnit);

// The bytes of a report file: every line followed by CR LF, the last (empty) one included.
std::string ReportFileText(const std::vector<std::string>& lines);

// The same lines with another line end: "\n" where the command line prints a report or a list to a terminal or pipe.
std::string LinesText(const std::vector<std::string>& lines, std::string_view lineEnd);

// Writes the report file, replacing an existing one with WriteWholeTextFile: in one step, so a failed save leaves an
// existing file as it was, or in place when only the file and not its folder can be written. Throws
// Fault(FaultKind::FileWrite) naming the file and the system's reason; no temporary file is left behind then.
void SaveReportFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace quillet
