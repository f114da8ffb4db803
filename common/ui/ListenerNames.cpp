/*
 * Keeps a control's accessible name and its caption as dynamic properties, and applies them when
 * accessibility is active. Both setters go through Remember, which stores the text and calls
 * GiveName at once if assistive technology listens. Otherwise the text waits until the observer's
 * activation callback runs MakeListenerNames over the top-level windows.
 */
#include "common/ui/ListenerNames.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace quillet::ui {

namespace {

const char* const kName = "quillet_listenerName";
const char* const kCaption = "quillet_listenerCaption";
const char* const kCaptionMade = "quillet_listenerCaptionMade";

void GiveName(QWidget* control)
{
    const QVariant name = control->property(kName);
    // Comparing first spares a repeated pass from setting the same name again, while a changed
    // name still gets through.
    if (name.isValid() && control->accessibleName() != name.toString())
        control->setAccessibleName(name.toString());
    // The name is already applied here, so a control with a name and no caption stops at this
    // point.
    if (!control->property(kCaption).isValid() || control->property(kCaptionMade).toBool() || !control->parentWidget())
        return;
    control->setProperty(kCaptionMade, true);
    auto* label = new QLabel(control->property(kCaption).toString(), control->parentWidget());
    label->setObjectName(control->objectName() + QStringLiteral("Caption"));
    label->hide();
    label->setBuddy(control);
}

// Owned by the application, which outlives every window, and gone before the toolkit's list of observers is.
class NamesWhenListened : public QObject, public QAccessible::ActivationObserver {
public:
    explicit NamesWhenListened(QObject* application) : QObject(application)
    {
        QAccessible::installActivationObserver(this);
    }
    ~NamesWhenListened() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        // Deactivation undoes nothing: names and labels already made stay.
        if (active)
            for (QWidget* window : QApplication::topLevelWidgets())
                MakeListenerNames(window);
    }
};

void Remember(QWidget* control, const char* key, const QString& text)
{
    static QPointer<NamesWhenListened> observer;
    if (!observer)
        observer = new NamesWhenListened(qApp);
    // Stored before the check below, because GiveName reads the text back from the property.
    control->setProperty(key, text);
    if (QAccessible::isActive())
        GiveName(control);
}

}  // namespace

void SetListenerName(QWidget* control, const QString& name)
{
    Remember(control, kName, name);
}

void SetListenerCaption(QWidget* control, const QString& caption)
{
    Remember(control, kCaption, caption);
}

void MakeListenerNames(QWidget* window)
{
    // findChildren returns its own list, so the labels GiveName adds to the window do not disturb
    // the loop.
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->property(kName).isValid() || control->property(kCaption).isValid())
            GiveName(control);
}

}  // namespace quillet::ui
