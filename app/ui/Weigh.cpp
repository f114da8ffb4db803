#include "app/ui/Weigh.h"

#include "app/ui/CommandFiles.h"
#include "app/ui/Settings.h"
#include "common/MessageText.h"
#include "lists/Weighing.h"
#include "prices/PriceCsv.h"

#include <QFile>

#include <cstdio>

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
    // The line is built whole and written by its length, so a percent sign in the message is never
    // taken for a format.
    const std::string line = "quillet: " + PrintableMessage(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

int RunWeigh(const WeighRequest& request)
{
    ImportSettings settings;
    settings.categoryFile = [](int category) { return Paths().CategoryFile(category); };
    WeighOptions options(request.output);
    if (request.csvSeparator)
        options.csvFormat = ItemsCsvFormat{*request.csvSeparator};
    options.decimalComma = request.decimalComma;
    try {
        PriceList prices;
        if (!request.pricesFile.isEmpty()) {
            prices = LoadPriceCsv(QFile::encodeName(request.pricesFile).toStdString());
            settings.prices = &prices;
        }
        // Nothing is written before the last row is weighed: a list refused at its millionth row leaves no report.
        CommandOutput output(request.outputFile.isEmpty() ? QStringLiteral("-") : request.outputFile);
        ItemList list = OpenCommandInput(request.file);
        output.Write([&](const TextPieces& put) {
            WeighItemList(list, settings, request.massUnit.toStdString(), request.volumeUnit.toStdString(), options,
                          output.LineEnd(), put);
        });
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}

}  // namespace quillet::ui
