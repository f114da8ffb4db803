// Every text of every window has the room it needs and stands out from its background, at any font, scale factor
// and palette; and every window fits the screen it opens on. The scale factor is read once per process, so the
// build runs this file again with QT_SCALE_FACTOR 1.5 and 2, on a 1366 x 768 screen at 125 %, and with fonts at
// 120 dpi.
#include "app/ui/about.h"
#include "common/Contrast.h"
#include "common/ui/QtText.h"
#include "conversion/ui/frmMassConversion.h"
#include "conversion/ui/frmVolumeConversion.h"
#include "materials/ui/Unit2.h"
#include "profiles/ProfileTable.h"
#include "profiles/ui/Unit3.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/ui/UiFixture.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

namespace quillet::ui::testing {
namespace {

int TextWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

std::string Show(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

Rgb ToRgb(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// A dark desktop theme as a user may have it: light text on dark grey, and a link colour that was chosen for a
// light window and never changed.
QPalette DarkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(120));
    p.setColor(QPalette::Mid, window.darker(120));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, text.darker(150));
    p.setColor(QPalette::Link, Qt::blue);
    return p;
}

class WindowTextsTest : public UiTest {
protected:
    void SetUp() override
    {
        font = QApplication::font();
        palette = QApplication::palette();
        UiTest::SetUp();
    }

    void TearDown() override
    {
        QApplication::setFont(font);
        QApplication::setPalette(palette);
        UiTest::TearDown();
    }

    // The change reaches the controls as posted events, and the windows fit themselves after those.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    QList<QWidget*> Dialogs() const
    {
        const Windows& w = AppWindows();
        return {w.AboutBox, w.Form2, w.frmVolumeConv, w.frmMassConv, w.Form3, w.frmShape};
    }

    // Runs check on the main window in every state that shows other texts: every shape (the profiles with a
    // standard family and with "Free-Size"), both pages and both kinds of the size page; then on every dialog,
    // shown as the user sees it.
    void InEveryState(const std::function<void(QWidget* window, const QString& state)>& check)
    {
        for (const ShapeInfo& shape : Shapes()) {
            ChooseShape(shape.name);
            const QString name = QString::fromUtf8(shape.name.data(), static_cast<int>(shape.name.size()));
            check(form, name);
            if (shape.kind == PanelKind::Profile) {
                Choose("ComboBox3", QStringLiteral("Free-Size"));
                check(form, name + QStringLiteral(" Free-Size"));
            }
        }
        form->MainPages->setCurrentIndex(1);
        for (int kind = 0; kind < 2; ++kind) {
            form->ShapeType->setCurrentIndex(kind);
            Settle();
            check(form, QStringLiteral("size page ") + QString::number(kind));
        }
        form->MainPages->setCurrentIndex(0);
        for (QWidget* dialog : Dialogs()) {
            if (dialog == AppWindows().Form3)  // never shown; it has no controls to look at either
                continue;
            dialog->show();
            Settle();
            check(dialog, QString());
            dialog->hide();
        }
    }

    // Every visible text that needs more width than its control gives it: "window/control: text (needs, has)".
    static QStringList CutTexts(QWidget* window)
    {
        QStringList cuts;
        const auto fits = [&](QWidget* w, const QString& text, const QFont& font, int has) {
            const int needs = TextWidth(font, text);
            if (!text.isEmpty() && needs > has)
                cuts << QStringLiteral("%1/%2: \"%3\" needs %4 px, has %5")
                            .arg(window->objectName(), w->objectName(), text)
                            .arg(needs)
                            .arg(has);
        };
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window || !w->isVisibleTo(window))
                continue;
            QStyle* style = w->style();
            if (auto* label = qobject_cast<QLabel*>(w)) {
                // Blanks at the end of a left-aligned caption show nothing, wherever they fall; a mnemonic's "&"
                // shows as the underline of its letter.
                QString shown = label->buddy() ? ShownCaption(label->text()) : label->text();
                if (!(label->alignment() & (Qt::AlignRight | Qt::AlignHCenter)))
                    while (shown.endsWith(QLatin1Char(' ')))
                        shown.chop(1);
                if (label->pixmap().isNull() && !label->wordWrap())
                    fits(w, shown, label->font(), label->contentsRect().width() - 2 * label->margin());
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                if (button->autoDefault())
                    option.features |= QStyleOptionButton::AutoDefaultButton;
                fits(w, button->text(), button->font(),
                     style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width());
            } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
                QStyleOptionButton option;
                option.initFrom(box);
                option.text = box->text();
                const QRect text = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
                fits(w, box->text(), box->font(), box->width() - text.x());
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                // The title sits inset from both edges.
                fits(w, group->title(), group->font(), group->width() - 16);
            } else if (auto* list = qobject_cast<QComboBox*>(w)) {
                // The material names come from the data files and the user; the list's hint shows a long one.
                if (list->objectName() == QLatin1String("ComboBox1") && window == AppWindows().Form1)
                    continue;
                QStyleOptionComboBox option;
                option.initFrom(list);
                option.editable = list->isEditable();
                option.frame = list->hasFrame();
                const QRect field =
                    style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
                for (int i = 0; i < list->count(); ++i)
                    fits(w, list->itemText(i), list->font(), field.width());
            } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    const QRect tab = tabs->tabRect(i);
                    if (!tabs->rect().contains(tab))
                        cuts << QStringLiteral("%1/%2: tab \"%3\" lies outside its bar")
                                    .arg(window->objectName(), tabs->parentWidget()->objectName(), tabs->tabText(i));
                    fits(w, tabs->tabText(i), tabs->font(), tab.width());
                }
            } else if (auto* view = qobject_cast<QListWidget*>(w)) {
                const int has = view->gridSize().isValid() ? view->gridSize().width() : view->viewport()->width();
                for (int i = 0; i < view->count(); ++i)
                    fits(w, view->item(i)->text(), view->font(), has);
            }
        }
        return cuts;
    }

    // Every visible, enabled text whose colour stands out less than 4.5 : 1 from what is behind it.
    static QStringList FaintTexts(QWidget* window)
    {
        QStringList faint;
        const auto check = [&](QWidget* w, QPalette::ColorRole text, QPalette::ColorRole background) {
            const QColor fg = w->palette().color(QPalette::Active, text);
            const QColor bg = w->palette().color(QPalette::Active, background);
            const double ratio = ContrastRatio(ToRgb(fg), ToRgb(bg));
            if (ratio < kReadableContrast)
                faint << QStringLiteral("%1/%2: %3 on %4 is %5 : 1")
                             .arg(window->objectName(), w->objectName(), fg.name(), bg.name())
                             .arg(ratio, 0, 'f', 2);
        };
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled())
                continue;
            if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QGroupBox*>(w))
                check(w, QPalette::WindowText, QPalette::Window);
            else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w))
                check(w, QPalette::Text, QPalette::Base);
            else if (qobject_cast<QAbstractButton*>(w))
                check(w, QPalette::ButtonText, QPalette::Button);
            else if (auto* list = qobject_cast<QComboBox*>(w))
                list->isEditable() ? check(w, QPalette::Text, QPalette::Base)
                                   : check(w, QPalette::ButtonText, QPalette::Button);
        }
        return faint;
    }

    QSize ClientSize() const { return Find<QWidget>("ClientArea")->size(); }

    QFont font;
    QPalette palette;
};

TEST_F(WindowTextsTest, EveryTextHasRoomAtTheSystemFontAndTwoPointsLarger)
{
    const QSize atSystemFont = ClientSize();
    EXPECT_GE(atSystemFont.width(), 591);
    EXPECT_GE(atSystemFont.height(), 586);
    for (const qreal larger : {0.0, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "font +" << larger << " pt");
        QFont f = font;
        f.setPointSizeF(font.pointSizeF() + larger);
        QApplication::setFont(f);
        Settle();
        InEveryState([&](QWidget* window, const QString& state) {
            EXPECT_EQ(CutTexts(window), QStringList()) << state.toStdString();
        });
    }
    // Two points larger needs more room than the system font did.
    EXPECT_GT(ClientSize().width(), atSystemFont.width());
    // Back at the system font, everything stands where it stood: growing is worked out from the drawn places.
    QApplication::setFont(font);
    Settle();
    EXPECT_EQ(ClientSize(), atSystemFont);
}

// A desktop theme may give one kind of control a font of its own (labels, buttons, lists), and may do so after the
// windows were made: the controls of that kind change their font, the windows around them do not.
TEST_F(WindowTextsTest, EveryTextHasRoomWhenOneKindOfControlGetsALargerFont)
{
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() + 2);
    for (const char* kind : {"QLabel", "QPushButton", "QComboBox"}) {
        SCOPED_TRACE(kind);
        QApplication::setFont(larger, kind);
        Settle();
        InEveryState([&](QWidget* window, const QString& state) {
            EXPECT_EQ(CutTexts(window), QStringList()) << state.toStdString();
        });
        QApplication::setFont(font);  // and no kind keeps a font of its own
        Settle();
    }
}

// The note beside the size list shows one size's note at a time; it has room for the longest of them and stays clear
// of the list above it and the length row below it, at the system font and larger.
TEST_F(WindowTextsTest, SizeNoteHasRoomForEveryNote)
{
    QStringList notes;
    for (const ProfileRow& row : ProfileRows())
        notes << ToQString(SizeNote(row));
    ChooseShape("H-Beam");
    for (const qreal larger : {0.0, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "font +" << larger << " pt");
        QFont f = font;
        f.setPointSizeF(font.pointSizeF() + larger);
        QApplication::setFont(f);
        Settle();
        auto* note = Find<QLabel>("SizeNoteLabel");
        ASSERT_NE(note, nullptr);
        QString widest;
        for (const QString& text : notes)
            if (TextWidth(note->font(), text) > TextWidth(note->font(), widest))
                widest = text;
        EXPECT_LE(TextWidth(note->font(), widest), note->contentsRect().width()) << widest.toStdString();
        EXPECT_GE(note->contentsRect().height(), static_cast<int>(std::ceil(QFontMetricsF(note->font()).height())));
        for (const char* name : {"Label18", "ComboBox4", "Label17", "EditLL"})
            EXPECT_FALSE(note->geometry().intersects(Find<QWidget>(name)->geometry()))
                << name << " at " << Show(Find<QWidget>(name)->geometry()) << ", note at " << Show(note->geometry());
        EXPECT_TRUE(note->parentWidget()->rect().contains(note->geometry())) << Show(note->geometry());
    }
}

TEST_F(WindowTextsTest, EveryTextStandsOutInALightAndADarkPalette)
{
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {
        {"light", QApplication::style()->standardPalette()},
        {"dark", DarkPalette()},
    };
    // A result in the red result boxes.
    Type("EditP1", QStringLiteral("10"));
    Type("EditP2", QStringLiteral("5"));
    Type("EditPL", QStringLiteral("100"));
    Click("btnAddObject");
    ASSERT_FALSE(form->Edit7->text().isEmpty());
    for (const auto& p : palettes) {
        SCOPED_TRACE(p.name);
        QApplication::setPalette(p.palette);
        Settle();
        InEveryState([&](QWidget* window, const QString& state) {
            EXPECT_EQ(FaintTexts(window), QStringList()) << state.toStdString();
        });
        // The colours keep their meaning: the results are still red, the title still a blue.
        const QColor result = form->Edit7->palette().color(QPalette::Text);
        EXPECT_GT(result.red(), 2 * result.green()) << result.name().toStdString();
        const QColor title = AppWindows().AboutBox->ProductName->palette().color(QPalette::WindowText);
        EXPECT_GT(title.blue(), title.red()) << title.name().toStdString();
    }
}

TEST_F(WindowTextsTest, WindowsFitTheScreen)
{
    const QRect free = form->screen()->availableGeometry();
    QApplication::processEvents();
    // The main window, with its frame, on the screen; what the screen cannot show scrolls into view.
    EXPECT_TRUE(free.contains(form->frameGeometry()))
        << "main window at " << Show(form->frameGeometry()) << " on " << Show(free);
    auto* scroller = Find<QScrollArea>("ClientScroller");
    QWidget* client = Find<QWidget>("ClientArea");
    EXPECT_GE(scroller->viewport()->height() + scroller->verticalScrollBar()->maximum(), client->height());
    EXPECT_GE(scroller->viewport()->width() + scroller->horizontalScrollBar()->maximum(), client->width());

    for (QWidget* dialog : Dialogs()) {
        if (dialog == AppWindows().Form3)
            continue;
        dialog->show();
        QApplication::processEvents();
        EXPECT_TRUE(free.contains(dialog->frameGeometry()))
            << dialog->objectName().toStdString() << " at " << Show(dialog->frameGeometry()) << " on " << Show(free);
        dialog->hide();
    }
    // The picker keeps OK and Cancel below its thumbnails, inside the dialog.
    TfrmShape* picker = AppWindows().frmShape;
    picker->show();
    QApplication::processEvents();
    for (QPushButton* b : {picker->btOK, picker->btCancel}) {
        EXPECT_TRUE(picker->rect().contains(b->geometry())) << b->objectName().toStdString();
        EXPECT_GT(b->y(), picker->MView->geometry().bottom());
    }
    picker->hide();
}

}  // namespace
}  // namespace quillet::ui::testing
