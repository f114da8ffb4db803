#include "totals/Report.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

[[noreturn]] void ThrowWriteFault(const std::string& path, int error)
{
    throw Fault(FaultKind::FileWrite, "Cannot write the file \"" + path + "\": " + std::strerror(error) + ".");
}

}  // namespace

std::vector<std::string> BuildReport(const std::vector<std::string>& reportLines, double totalMassInUnit,
                                     std::string_view massUnit, double totalVolumeInUnit,
                                     std::string_view volumeUnit)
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
        size += line.size() + kLineEnd.size();
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

void SaveReportFile(const std::string& path, const std::vector<std::string>& lines)
{
    const std::string text = ReportFileText(lines);
    const std::string temporary = path + ".tmp";

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        ThrowWriteFault(path, errno);

    auto fail = [&](int error) {
        if (file)
            std::fclose(file);
        std::remove(temporary.c_str());
        ThrowWriteFault(path, error);
    };

    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0)
        fail(errno ? errno : EIO);
    // On disk before the rename: otherwise a crash right after it could leave an empty report in place of the old.
    if (fsync(fileno(file)) != 0)
        fail(errno);
    const int closed = std::fclose(file);
    file = nullptr;
    if (closed != 0)
        fail(errno);

    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) {
        // A rename replaces the directory entry, so it would go through over a write-protected file.
        if (access(path.c_str(), W_OK) != 0)
            fail(errno);
        // The replaced report keeps the permissions its owner gave it.
        chmod(temporary.c_str(), existing.st_mode & 07777);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        fail(errno);
}

}  // namespace quillet
