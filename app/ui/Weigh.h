#pragma once

#include "lists/Weighing.h"

#include <QString>

#include <optional>

namespace quillet::ui {

// quillet --weigh: what to weigh and where the result goes.
struct WeighRequest {
    QString file;  // the item list; "-" reads standard input
    // The units of the totals (and of the CSV's unit columns), as the unit tables name them.
    QString massUnit = QStringLiteral("gram");
    QString volumeUnit = QStringLiteral("cubic millimeter");
    WeighOutput output = WeighOutput::Report;
    // The item list's separator; nullopt: the list's own.
    std::optional<char> csvSeparator;
    // The item list's numbers with decimal commas: with ";" between fields unless csvSeparator says a tab.
    bool decimalComma = false;
    // The price list (in its CSV form) the list's rows are costed by; empty: none, only the rows' own prices.
    QString pricesFile;
    // Empty or "-": standard output, LF after every line. A file is written as Save (or Export) writes it, CR LF after
    // every line (see CommandOutput).
    QString outputFile;
};

// Weighs the list: status 0 when the result was written, 1 with the reason on standard error when the list cannot be
// read or weighed or the result cannot be written. Needs no display; the caller has made the application object.
int RunWeigh(const WeighRequest& request);

// "quillet: " and the message, made safe for a terminal, on standard error.
void PrintError(const std::string& message);

}  // namespace quillet::ui
