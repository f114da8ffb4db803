#include "app/ui/Weigh.h"

#include "app/ui/Settings.h"
#include "common/MessageText.h"
#include "totals/ItemImport.h"
#include "totals/ItemsCsv.h"
#include "totals/Report.h"

#include <QFile>

#include <cstdio>
#include <iostream>
#include <iterator>

namespace quillet::ui {

namespace {

int Fail(const std::string& message)
{
    PrintError(message);
    return 1;
}

// At most one byte beyond the CSV limit, so a huge file is refused without being read whole.
bool ReadInput(const QString& name, std::string& text, std::string& error)
{
    const std::size_t limit = kCsvMaxBytes + 1;
    if (name == QLatin1String("-")) {
        text.resize(limit);
        std::size_t size = 0;
        while (size < limit) {
            const std::size_t got = std::fread(text.data() + size, 1, limit - size, stdin);
            if (got == 0)
                break;
            size += got;
        }
        text.resize(size);
        return true;
    }
    try {
        text = ReadItemListFile(QFile::encodeName(name).toStdString());
    } catch (const ImportError& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace

void PrintError(const std::string& message)
{
    const std::string line = "quillet: " + PrintableMessage(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

int RunWeigh(const WeighRequest& request)
{
    std::string text;
    std::string error;
    if (!ReadInput(request.file, text, error))
        return Fail(error);
    ImportSettings settings;
    settings.categoryFile = [](int category) { return Paths().CategoryFile(category); };
    try {
        const std::vector<std::string> lines = WeighItemList(text, settings, request.massUnit.toStdString(),
                                                             request.volumeUnit.toStdString(), request.output);
        if (!request.outputFile.isEmpty()) {
            SaveReportFile(QFile::encodeName(request.outputFile).toStdString(), lines);
            return 0;
        }
        const std::string bytes = LinesText(lines, "\n");
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
            return Fail("Cannot write to standard output.");
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}

}  // namespace quillet::ui
