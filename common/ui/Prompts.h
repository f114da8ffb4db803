#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QDialog;
class QPrinter;
class QProgressDialog;
class QWidget;

namespace quillet::ui {

enum class PromptIcon { None, Information, Question, Error };
enum class PromptButton { Ok, Yes, No, Cancel };

struct Prompt {
    QString caption;
    QString text;
    PromptIcon icon = PromptIcon::None;
    QList<PromptButton> buttons{PromptButton::Ok};
    // Shown under the text, for a box whose text is fixed: the reason a command failed.
    QString details{};
};

struct SaveRequest {
    QString proposedPath;
    QString filter;         // Qt form: "Text files (*.txt)"
    QString defaultSuffix;  // without the dot
};

// The one seam through which every modal interaction passes: message boxes, the save dialog, modal dialogs of the
// program, the printer and the desktop shell. The program uses the real ones; tests install handlers that answer
// and record instead, so no test ever waits for a person.
class Prompts {
public:
    static PromptButton Ask(QWidget* parent, const Prompt& prompt);
    // Empty when the user cancels.
    static QString AskSaveFileName(QWidget* parent, const SaveRequest& request);
    // The file to read; proposedPath names the folder to start in. Empty when the user cancels.
    static QString AskOpenFileName(QWidget* parent, const SaveRequest& request);
    // Shows a dialog of the program modally and returns its result.
    static int Exec(QDialog* dialog);
    // The printer a print job goes to: the default printer, unless a test redirected it.
    static std::unique_ptr<QPrinter> DefaultPrinter();
    // Opens a file, web address or mail address with the user's default program; failures are silent.
    static void Open(const QUrl& url);

    struct Handlers {
        std::function<PromptButton(const Prompt&)> ask;
        std::function<QString(const SaveRequest&)> saveFileName;
        std::function<int(QDialog*)> exec;
        std::function<std::unique_ptr<QPrinter>()> printer;
        std::function<void(const QUrl&)> open;
        std::function<QString(const SaveRequest&)> openFileName;
        // A long task's progress: done of total steps; false when the user pressed Cancel.
        std::function<bool(int done, int total)> progress;
    };
    // Installs handlers (tests); an empty member keeps the real behaviour.
    static void SetHandlers(Handlers handlers);
    static void ResetHandlers();

private:
    friend class ProgressPrompt;
    static Handlers& Installed();
};

// A progress dialog with Cancel that shows itself only when the task takes longer than half a second.
class ProgressPrompt {
public:
    ProgressPrompt(QWidget* parent, const QString& text, int total);
    ~ProgressPrompt();
    // Reports progress; false once the user has pressed Cancel.
    bool Update(int done);

private:
    int total_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace quillet::ui
