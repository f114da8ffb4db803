#include "common/ui/ErrorDisplay.h"

#include "common/ui/Prompts.h"

#include <QApplication>

namespace quillet::ui {

void ShowError(QWidget* parent, const std::exception& error)
{
    Prompt prompt;
    prompt.caption = QApplication::applicationName();
    prompt.text = QString::fromLocal8Bit(error.what());
    prompt.icon = PromptIcon::Error;
    prompt.buttons = {PromptButton::Ok};
    Prompts::Ask(parent, prompt);
}

bool RunGuarded(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowError(parent, error);
        return false;
    }
}

}  // namespace quillet::ui
