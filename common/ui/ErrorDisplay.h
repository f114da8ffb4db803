#pragma once

#include <exception>
#include <functional>

class QWidget;

namespace quillet::ui {

// The general error display: a message box with the application's title as caption, an error icon, an OK button and
// the error's text.
void ShowError(QWidget* parent, const std::exception& error);

// Runs a handler; an error it does not expect ends it and is shown by the general error display. Returns false when
// the handler ended that way.
bool RunGuarded(QWidget* parent, const std::function<void()>& handler);

}  // namespace quillet::ui
