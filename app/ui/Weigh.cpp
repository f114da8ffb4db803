#include "app/ui/Weigh.h"

#include "app/ui/Settings.h"
#include "common/FileIO.h"
#include "common/MessageText.h"
#include "items/Report.h"
#include "lists/Weighing.h"
#include "prices/PriceCsv.h"

#include <QFile>

#include <cstdio>

#include <unistd.h>

namespace quillet::ui {

namespace {

int Fail(const std::string& message)
{
    PrintError(message);
    return 1;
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
    ImportSettings settings;
    settings.categoryFile = [](int category) { return Paths().CategoryFile(category); };
    const bool toFile = !request.outputFile.isEmpty();
    const std::string_view lineEnd = toFile ? kReportFileLineEnd : std::string_view("\n");
    try {
        PriceList prices;
        if (!request.pricesFile.isEmpty()) {
            prices = LoadPriceCsv(QFile::encodeName(request.pricesFile).toStdString());
            settings.prices = &prices;
        }
        ItemList list = request.file == QLatin1String("-")
                            ? ItemList::StandardInput()
                            : ItemList::OpenFile(QFile::encodeName(request.file).toStdString());
        const auto weigh = [&](const TextPieces& put) {
            WeighItemList(list, settings, request.massUnit.toStdString(), request.volumeUnit.toStdString(),
                          request.output, lineEnd, put);
        };
        // Nothing is written before the last row is weighed: a list refused at its millionth row leaves no report.
        // A file gets it in its own temporary file beside it, renamed into place at the end; standard output only
        // once it is whole, held back meanwhile in memory and, beyond that, in TMPDIR.
        if (toFile) {
            WriteWholeTextFile(QFile::encodeName(request.outputFile).toStdString(), weigh);
            return 0;
        }
        HeldOutput output;
        weigh([&output](std::string_view text) { output.Append(text); });
        if (!output.WriteTo(STDOUT_FILENO))
            return Fail("Cannot write to standard output.");
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}

}  // namespace quillet::ui
