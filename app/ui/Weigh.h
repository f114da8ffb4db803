#pragma once

#include <QString>

namespace quillet::ui {

// quillet --weigh: the item list's report on standard output (status 0), or the reason on standard error (non-zero).
// Needs no display; the caller has made the application object.
int RunWeigh(const QString& file, const QString& massUnit, const QString& volumeUnit);

}  // namespace quillet::ui
