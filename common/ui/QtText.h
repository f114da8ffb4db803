#pragma once

#include <QString>

#include <string_view>

namespace quillet::ui {

// The core's texts are UTF-8; every table name, caption and message reaches a control through this.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quillet::ui
