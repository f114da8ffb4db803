#pragma once

#include <QColor>
#include <QPalette>
#include <QSize>

#include <functional>

class QWidget;

namespace quillet::ui {

// `wanted` as it can be read on `background`: unchanged where it already stands out enough, otherwise darkened (on
// a light background) or lightened (on a dark one) just enough.
QColor ReadableOn(const QColor& wanted, const QColor& background);

// Runs `apply` now and again whenever the palette around `widget` may have changed.
void OnPaletteChange(QWidget* widget, std::function<void()> apply);

// Gives `widget` the colour `wanted` picks from the palette around it for `textRole`, made readable against that
// palette's `backgroundRole`, now and whenever the palette changes (a desktop switching to a dark theme).
void KeepReadable(QWidget* widget, QPalette::ColorRole textRole, QPalette::ColorRole backgroundRole,
                  const std::function<QColor(const QPalette&)>& wanted);
// The link colour of the palette, for the address labels.
void MakeReadableLink(QWidget* label);

// Centres a window, frame included, on the free area of its screen; a window larger than that keeps its title bar
// on the screen.
void CentreOnScreen(QWidget* window);

// The size a window may take on the screen it opens on: the screen's free area less the window frame.
QSize ScreenRoom(const QWidget* window);

}  // namespace quillet::ui
