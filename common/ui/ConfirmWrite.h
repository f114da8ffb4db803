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

// What a save dialog proposes: the given name in the folder of lastFile (the last file saved this way in this run),
// else in the user's documents folder.
QString ProposedPath(const QString& lastFile, const QString& name);

// The file a command saves to and how to write it.
struct SaveTarget {
    QString path;
    ReplaceOptions options;
};

// The steps before every save: the save dialog (filter and suffix as Prompts::AskSaveFileName takes them) proposing
// `name` beside lastFile, the chosen path remembered in lastFile and its folder in *lastFolder when given (even when
// the user then declines to replace the file, so the next dialog opens there again), then ConfirmWrite. Nothing when
// the user cancels or says No.
std::optional<SaveTarget> AskWhereToSave(QWidget* parent, QString& lastFile, const QString& name, const QString& filter,
                                         const QString& suffix, QString* lastFolder = nullptr);

}  // namespace quillet::ui
