#pragma once

class QString;
class QWidget;

namespace quillet::ui {

// Gives a control that shows no caption beside it (a unit list, a result inside a titled box) a caption that only a
// screen reader speaks. A screen reader on this desktop names a control by the captions it is labelled by, the title
// of the box around it among them, and a list by nothing else: the toolkit gives a list's entry as the list's own
// name, for the reader to speak as its value. So "Mass unit" beside the box's "Mass" tells the unit list from the mass
// in the same box. The caption is a hidden label with the control as its buddy, made once assistive technology is
// listening: a start-up without a screen reader makes none.
void SetListenerCaption(QWidget* control, const QString& caption);

// Makes the captions of a window's controls now. The program does so for every window when a screen reader starts
// listening.
void MakeListenerCaptions(QWidget* window);

}  // namespace quillet::ui
