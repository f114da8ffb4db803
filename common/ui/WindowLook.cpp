/*
 * Keeps text colours legible as the palette around a widget changes, and measures and centres
 * windows on their screen. A colour request passes from MakeReadableLink through KeepReadable to
 * OnPaletteChange, which leaves an event filter on the widget; the filter runs the same callback
 * at once and again after later palette, style or parent changes. The colour is worked out afresh
 * from the surroundings on each run, so corrections do not build up.
 */
#include "common/ui/WindowLook.h"

#include "common/Contrast.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace quillet::ui {

namespace {

Rgb ToRgb(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

// Runs `apply` now and whenever the palette around a widget may have changed; lives as long as the widget.
class PaletteWatcher : public QObject {
public:
    PaletteWatcher(QWidget* widget, std::function<void()> apply) : QObject(widget), apply_(std::move(apply))
    {
        widget->installEventFilter(this);
        Run();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A new parent counts because KeepReadable takes its colours from the parent's palette.
        if (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange || type == QEvent::ParentChange ||
            type == QEvent::StyleChange)
            Run();
        return false;
    }

private:
    void Run()
    {
        // What apply changes comes back here as a change of its own.
        if (running_)
            return;
        running_ = true;
        apply_();
        running_ = false;
    }

    std::function<void()> apply_;
    bool running_ = false;
};

}  // namespace

QColor ReadableOn(const QColor& wanted, const QColor& background)
{
    const Rgb c = ReadableColour(ToRgb(wanted), ToRgb(background));
    return QColor(c.r, c.g, c.b);
}

void OnPaletteChange(QWidget* widget, std::function<void()> apply)
{
    new PaletteWatcher(widget, std::move(apply));
}

void KeepReadable(QWidget* widget, QPalette::ColorRole textRole, QPalette::ColorRole backgroundRole,
                  const std::function<QColor(const QPalette&)>& wanted)
{
    // Captures by copy, as the callback outlives this call and the caller's `wanted`.
    OnPaletteChange(widget, [=] {
        // The palette around the widget, not its own, which holds the colour set here last time.
        const QPalette around =
            widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette(widget);
        QPalette own = widget->palette();
        bool changed = false;
        // The Disabled group is left out, so disabled text keeps the colour its palette gives it.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor colour = ReadableOn(wanted(around), around.color(group, backgroundRole));
            if (own.color(group, textRole) != colour) {
                own.setColor(group, textRole, colour);
                changed = true;
            }
        }
        // Skipped when both groups already match, so a run that finds nothing new leaves the
        // widget alone.
        if (changed)
            widget->setPalette(own);
    });
}

void MakeReadableLink(QWidget* label)
{
    KeepReadable(label, QPalette::WindowText, QPalette::Window,
                 [](const QPalette& p) { return p.color(QPalette::Link); });
}

QSize ScreenRoom(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize frame = window->frameGeometry().size() - window->geometry().size();
    if (!window->isVisible() || frame.isEmpty()) {
        // Not framed yet: a title bar and thin borders, as most window managers draw them.
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // With a title bar of 24 pixels this is 8 by 32, so a free area of 1920 by 1040 leaves
        // 1912 by 1008.
        frame = QSize(8, title + 8);
    }
    return screen->availableGeometry().size() - frame;
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    QPoint at = free.center() - QRect(QPoint(), frame).center();
    // A frame 1200 high on a free area 1040 high from 0 would start at 519 - 599 = -80; raising
    // that to 0 lets the excess run off the bottom, not the top.
    at.setX(std::max(at.x(), free.left()));
    at.setY(std::max(at.y(), free.top()));
    window->move(at);
}

}  // namespace quillet::ui
