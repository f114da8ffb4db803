#include "common/ui/ConfirmWrite.h"

#include "common/Fault.h"
#include "common/ui/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillet::ui {

std::optional<ReplaceOptions> ConfirmWrite(QWidget* parent, const QString& path, bool askBeforeReplacing)
{
    const WriteTarget where = InspectWriteTarget(QFile::encodeName(path).toStdString());
    const auto yes = [parent](const QString& text) {
        return Prompts::Ask(
                   parent,
                   {QStringLiteral("Confirm"), text, PromptIcon::Question, {PromptButton::Yes, PromptButton::No}}) ==
               PromptButton::Yes;
    };
    switch (where.kind) {
    case WriteTarget::Kind::Refused:
        throw Fault(FaultKind::FileWrite, where.message);
    case WriteTarget::Kind::ExistingFile:
        if (askBeforeReplacing && !yes(QDir::toNativeSeparators(path) +
                                       QStringLiteral(" already exists.\r\nDo you want to replace the existing file?")))
            return std::nullopt;
        return ReplaceOptions{};
    case WriteTarget::Kind::DanglingLink: {
        // The link may lead out of the folder the user chose (into another user's home, a synced folder that is
        // not mounted): say where the file would go.
        const QString target = QDir::toNativeSeparators(QFile::decodeName(where.target.c_str()));
        if (!yes(QDir::toNativeSeparators(path) + QStringLiteral(" is a link to ") + target +
                 QStringLiteral(", which does not exist.\r\nDo you want to create ") + target + QStringLiteral("?")))
            return std::nullopt;
        ReplaceOptions options;
        options.confirmedNewTarget = where.target;
        return options;
    }
    case WriteTarget::Kind::NewFile:
    default:
        return ReplaceOptions{};
    }
}

QString ProposedPath(const QString& lastFile, const QString& name)
{
    const QString folder = lastFile.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                              : QFileInfo(lastFile).absolutePath();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

std::optional<SaveTarget> AskWhereToSave(QWidget* parent, QString& lastFile, const QString& name, const QString& filter,
                                         const QString& suffix, QString* lastFolder)
{
    const QString path = Prompts::AskSaveFileName(parent, {ProposedPath(lastFile, name), filter, suffix});
    if (path.isEmpty())
        return std::nullopt;
    lastFile = path;
    if (lastFolder)
        *lastFolder = QFileInfo(path).absolutePath();
    const std::optional<ReplaceOptions> options = ConfirmWrite(parent, path, true);
    if (!options)
        return std::nullopt;
    return SaveTarget{path, *options};
}

}  // namespace quillet::ui
