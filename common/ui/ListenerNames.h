#pragma once

class QString;
class QWidget;

namespace quillet::ui {

// The names a screen reader gives controls, set once assistive technology is listening: a start-up without a screen
// reader spends nothing on them (naming a control makes the toolkit build its accessible interface at once).

// A control's own accessible name: for a control without a caption beside it that a screen reader names by its own
// name (a result list, a button that shows a sign or a picture).
void SetListenerName(QWidget* control, const QString& name);

// A caption that only a screen reader speaks, for a control that shows none beside it (a unit list, a result inside a
// titled box). A screen reader on this desktop names a control by the captions it is labelled by, the title of the box
// around it among them, and a list by nothing else: the toolkit gives a list's entry as the list's own name, for the
// reader to speak as its value. So "Mass unit" beside the box's "Mass" tells the unit list from the mass in the same
// box. The caption is a hidden label with the control as its buddy.
void SetListenerCaption(QWidget* control, const QString& caption);

// Gives a window's controls their names and captions now. The program does so for every window when a screen reader
// starts listening.
void MakeListenerNames(QWidget* window);

}  // namespace quillet::ui
