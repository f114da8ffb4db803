/*
 * Selects a line edit's whole text on focus by means of an event filter. Focus from the keyboard
 * or the program selects at once, while a click only sets a flag that the button release acts on.
 * The filter returns false throughout, so the edit still handles each event itself.
 */
#include "common/ui/SelectOnFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace quillet::ui {

namespace {

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = static_cast<QLineEdit*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::MouseFocusReason:
                // The press that follows places the caret; the selection is made when the button is released.
                focusedByClick_ = true;
                break;
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
            case Qt::ActiveWindowFocusReason:
                break;
            default:
                edit->selectAll();
                break;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (focusedByClick_) {
                focusedByClick_ = false;
                // A drag has already made its own selection, which stays.
                if (!edit->hasSelectedText())
                    edit->selectAll();
            }
            break;
        case QEvent::FocusOut:
            // Without this, a release after focus was lost could still select.
            focusedByClick_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool focusedByClick_ = false;
};

}  // namespace

void SelectAllOnFocus(QLineEdit* edit)
{
    edit->installEventFilter(new SelectAllFilter(edit));
}

}  // namespace quillet::ui
