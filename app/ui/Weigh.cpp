#include "app/ui/Weigh.h"

#include "app/ui/Settings.h"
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
    std::fprintf(stderr, "quillet: %s\n", message.c_str());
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
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "Cannot read the file \"" + name.toStdString() + "\": " + file.errorString().toStdString() + ".";
        return false;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(limit));
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

}  // namespace

int RunWeigh(const QString& file, const QString& massUnit, const QString& volumeUnit)
{
    std::string text;
    std::string error;
    if (!ReadInput(file, text, error))
        return Fail(error);
    ImportSettings settings;
    settings.categoryFile = [](int category) { return QFile::encodeName(CategoryFile(category)).toStdString(); };
    try {
        const std::vector<std::string> report =
            WeighItemList(text, settings, massUnit.toStdString(), volumeUnit.toStdString());
        const std::string bytes = ReportFileText(report);
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
            return Fail("Cannot write the report to standard output.");
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}

}  // namespace quillet::ui
