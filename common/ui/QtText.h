#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace quillet::ui {

// The core's texts are UTF-8; every table name, caption and message reaches a control through this.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption as it shows, without the "&" that marks its mnemonic ("&Type:" shows "Type:", "&&" shows "&").
inline QString ShownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// A list of the core's texts (string_views or strings) as one QStringList.
QStringList ToQStrings(const auto& texts)
{
    QStringList list;
    for (const auto& text : texts)
        list << ToQString(text);
    return list;
}

}  // namespace quillet::ui
