#include "common/ui/Prompts.h"

#include "common/MessageText.h"
#include "common/ui/QtText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QVBoxLayout>

namespace quillet::ui {

namespace {

QMessageBox::StandardButton ToStandard(PromptButton b)
{
    switch (b) {
    case PromptButton::Yes:
        return QMessageBox::Yes;
    case PromptButton::No:
        return QMessageBox::No;
    case PromptButton::Cancel:
        return QMessageBox::Cancel;
    case PromptButton::Ok:
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon ToIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::None:
    default:
        return QMessageBox::NoIcon;
    }
}

// A plain box (no icon, one OK) shows its text with the line breaks as written: a message box would fold lines
// longer than about 500 pixels again between words, leaving single words on lines of their own.
PromptButton AskPlain(QWidget* parent, const Prompt& prompt, const QString& text)
{
    QDialog box(parent);
    box.setWindowTitle(prompt.caption);
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* label = new QLabel(text, &box);
    label->setObjectName(QStringLiteral("PromptText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    buttons->setCenterButtons(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.exec();
    return PromptButton::Ok;
}

}  // namespace

Prompts::Handlers& Prompts::Installed()
{
    static Handlers handlers;
    return handlers;
}

void Prompts::SetHandlers(Handlers handlers)
{
    Installed() = std::move(handlers);
}

void Prompts::ResetHandlers()
{
    Installed() = Handlers{};
}

PromptButton Prompts::Ask(QWidget* parent, const Prompt& asked)
{
    // Messages quote file names, list cells and typed names: whatever control characters those hold are shown as
    // escapes, and a message of megabytes is cut before a box spends minutes laying it out.
    Prompt prompt = asked;
    prompt.text = ToQString(PrintableMessage(asked.text.toStdString()));
    if (Installed().ask)
        return Installed().ask(prompt);
    const QString text = QString(prompt.text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (prompt.icon == PromptIcon::None && prompt.buttons == QList<PromptButton>{PromptButton::Ok})
        return AskPlain(parent, prompt, text);
    QMessageBox box(ToIcon(prompt.icon), prompt.caption, text, QMessageBox::NoButton, parent);
    // A name such as "<b>Steel</b>" is shown as typed, not as markup; set before the details so they are plain too.
    box.setTextFormat(Qt::PlainText);
    if (!prompt.details.isEmpty())
        box.setInformativeText(QString(prompt.details).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    for (PromptButton b : prompt.buttons)
        box.addButton(ToStandard(b));
    const int result = box.exec();
    for (PromptButton b : prompt.buttons)
        if (result == ToStandard(b))
            return b;
    // Closed with Escape or the close box: the "negative" answer.
    if (prompt.buttons.contains(PromptButton::No))
        return PromptButton::No;
    if (prompt.buttons.contains(PromptButton::Cancel))
        return PromptButton::Cancel;
    return prompt.buttons.isEmpty() ? PromptButton::Ok : prompt.buttons.first();
}

QString Prompts::AskSaveFileName(QWidget* parent, const SaveRequest& request)
{
    if (Installed().saveFileName)
        return Installed().saveFileName(request);
    QFileDialog dialog(parent, QString(), request.proposedPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The program asks itself before replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString Prompts::AskOpenFileName(QWidget* parent, const SaveRequest& request)
{
    if (Installed().openFileName)
        return Installed().openFileName(request);
    QFileDialog dialog(parent, QString(), request.proposedPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

ProgressPrompt::ProgressPrompt(QWidget* parent, const QString& text, int total) : total_(total)
{
    if (Prompts::Installed().progress)
        return;
    dialog_ = std::make_unique<QProgressDialog>(text, QStringLiteral("Cancel"), 0, total, parent);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(500);
    dialog_->setValue(0);
}

ProgressPrompt::~ProgressPrompt() = default;

bool ProgressPrompt::Update(int done)
{
    if (Prompts::Installed().progress)
        return Prompts::Installed().progress(done, total_);
    dialog_->setValue(done);
    return !dialog_->wasCanceled();
}

int Prompts::Exec(QDialog* dialog)
{
    if (Installed().exec)
        return Installed().exec(dialog);
    return dialog->exec();
}

std::unique_ptr<QPrinter> Prompts::DefaultPrinter()
{
    if (Installed().printer)
        return Installed().printer();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::PrinterResolution);
}

void Prompts::Open(const QUrl& url)
{
    if (Installed().open) {
        Installed().open(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

}  // namespace quillet::ui
