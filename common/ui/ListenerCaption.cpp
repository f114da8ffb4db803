/*
 * Keeps a caption as a dynamic property on its control and turns it into a hidden buddy label when
 * accessibility is active. SetListenerCaption stores the text and, if assistive technology already
 * listens, builds the label at once; otherwise the observer's activation callback walks the
 * top-level windows and builds the labels then. Both paths end in MakeCaption, whose flag property
 * keeps a second pass from adding a second label.
 */
#include "common/ui/ListenerCaption.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace quillet::ui {

namespace {

const char* const kCaption = "quillet_listenerCaption";
const char* const kCaptionMade = "quillet_listenerCaptionMade";

void MakeCaption(QWidget* control)
{
    // A control without a parent is left unmarked, so a later pass can still caption it.
    if (control->property(kCaptionMade).toBool() || !control->parentWidget())
        return;
    control->setProperty(kCaptionMade, true);
    auto* label = new QLabel(control->property(kCaption).toString(), control->parentWidget());
    label->setObjectName(control->objectName() + QStringLiteral("Caption"));
    label->hide();
    label->setBuddy(control);
}

// Owned by the application, which outlives every window, and gone before the toolkit's list of observers is.
class CaptionsWhenListened : public QObject, public QAccessible::ActivationObserver {
public:
    explicit CaptionsWhenListened(QObject* application) : QObject(application)
    {
        QAccessible::installActivationObserver(this);
    }
    ~CaptionsWhenListened() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            for (QWidget* window : QApplication::topLevelWidgets())
                MakeListenerCaptions(window);
    }
};

}  // namespace

void SetListenerCaption(QWidget* control, const QString& caption)
{
    static QPointer<CaptionsWhenListened> observer;
    // The QPointer turns null when the application deletes the observer, so the next call makes a
    // new one.
    if (!observer)
        observer = new CaptionsWhenListened(qApp);
    control->setProperty(kCaption, caption);
    if (QAccessible::isActive())
        MakeCaption(control);
}

void MakeListenerCaptions(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->property(kCaption).isValid())
            MakeCaption(control);
}

}  // namespace quillet::ui
