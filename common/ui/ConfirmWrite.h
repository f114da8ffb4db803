#pragma once

#include "common/FileIO.h"

#include <QString>

#include <optional>

class QWidget;

namespace quillet::ui {

// Before a command writes the file at path: a link to a file that does not exist is written through only after the
// user agreed to create that file, an existing file (askBeforeReplacing) only after the user agreed to replace it.
// Returns the options to write with, or nothing when the user said No. What must never be written (a link of
// another user, a device, a FIFO, a folder) throws Fault(FaultKind::FileWrite) saying so, before any question.
std::optional<ReplaceOptions> ConfirmWrite(QWidget* parent, const QString& path, bool askBeforeReplacing);

}  // namespace quillet::ui
