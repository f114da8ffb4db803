// What a screen reader says each control of every window is, read through the toolkit's accessibility interface as
// the desktop's bridge reads it: every control the keyboard reaches has a name, and no two in one window share one.
#include "app/ui/Program.h"
#include "app/ui/about.h"
#include "common/ui/ListenerNames.h"
#include "conversion/ui/frmMassConversion.h"
#include "conversion/ui/frmVolumeConversion.h"
#include "materials/ui/Unit2.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/ui/UiFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QTabWidget>

#include <map>

namespace quillet::ui::testing {
namespace {

// As a screen reader puts it together: the captions a control is labelled by, or else its own name. A list's own name
// is the entry it shows (the toolkit has it so on this desktop, for the reader to speak as its value), so a list is
// named by its captions alone; a button is named by both.
QString HeardName(QWidget* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return {};
    QStringList labels;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name).simplified();
    const QString name = iface->text(QAccessible::Name).simplified();
    if (iface->role() == QAccessible::ComboBox)
        return labels.join(QLatin1Char(' '));
    if (iface->role() == QAccessible::Button && !name.isEmpty())
        labels << name;
    return labels.isEmpty() ? name : labels.join(QLatin1Char(' '));
}

class ScreenReaderNamesTest : public UiTest {
protected:
    // As the program's windows are once a screen reader listens.
    static void Listen()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            MakeListenerNames(window);
    }

    // The controls of the window that can take the keyboard as it stands (shown, or shown once the window is), those
    // that hand it on to another included: the bridge lists them all.
    static QList<QWidget*> Reachable(QWidget* window)
    {
        QList<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->window() == window && w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(window))
                controls << w;
        return controls;
    }

    // Every reachable control has a name a listener can tell from the others of its window.
    static void ExpectNamedApart(QWidget* window, const std::string& state)
    {
        SCOPED_TRACE(window->objectName().toStdString() + ", " + state);
        std::map<QString, QString> heard;
        for (QWidget* control : Reachable(window)) {
            const QString name = HeardName(control);
            EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString() << " has no name";
            if (name.isEmpty())
                continue;
            const auto [at, fresh] = heard.emplace(name, control->objectName());
            EXPECT_TRUE(fresh) << control->objectName().toStdString() << " and " << at->second.toStdString()
                               << " are both heard as \"" << name.toStdString() << "\"";
        }
    }
};

// The names say what the control is, where the captions beside them do not: the material's two lists, the result
// lists, the units, the buttons that show only a sign or a picture, the conversion's two unit lists.
TEST_F(ScreenReaderNamesTest, NamesSayWhatTheControlIs)
{
    // Nothing is made for a screen reader before one asks.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("ComboBox16Caption")), nullptr);
    Listen();
    const Windows& w = AppWindows();
    const struct {
        QWidget* window;
        const char* control;
        const char* heard;
    } cases[] = {
        {form, "MaterialType", "Type: Material"},
        {form, "ComboBox1", "Name Material"},
        {form, "ComboBox6", "Density Material"},
        {form, "btAdd", "Material Add a material"},
        {form, "QuantityEdit", "Quantity"},
        {form, "EditP1", "Width ="},
        {form, "Edit7", "Mass of the last item Mass"},
        {form, "MassListBox", "Mass results"},
        {form, "CommonUnitMass", "Mass unit Mass"},
        {form, "VolumeListBox", "Volume results"},
        {form, "ComboBox16", "Volume unit Volume"},
        {form, "ComboBox11", "Unit of the dimensions"},
        {w.frmMassConv, "ComboBox1", "From:"},
        {w.frmMassConv, "ComboBox2", "To:"},
        {w.frmMassConv, "SpeedButton2", "About the result line"},
        {w.frmVolumeConv, "Edit2", "Result:"},
        {w.Form2, "ComboBox6", "Density unit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeardName(FindIn<QWidget>(c.window, c.control)), QLatin1String(c.heard))
            << c.window->objectName().toStdString() << "/" << c.control;
}

TEST_F(ScreenReaderNamesTest, EveryControlOfTheMainWindowIsNamedApartForEveryShape)
{
    Listen();
    for (const ShapeInfo& shape : Shapes()) {
        ChooseShape(shape.name);
        ExpectNamedApart(form, std::string(shape.name));
        if (shape.kind == PanelKind::Profile) {
            Choose("ComboBox3", Find<QComboBox>("ComboBox3")->count() - 1);  // Free-Size
            ExpectNamedApart(form, std::string(shape.name) + " Free-Size");
        }
    }
    Action("AllMassUnits1")->trigger();
    ExpectNamedApart(form, "all mass units");
    form->MainPages->setCurrentIndex(1);
    for (int page = 0; page < form->ShapeType->count(); ++page) {
        form->ShapeType->setCurrentIndex(page);
        ExpectNamedApart(form, "size page " + form->ShapeType->tabText(page).toStdString());
    }
}

TEST_F(ScreenReaderNamesTest, EveryControlOfTheDialogsIsNamedApart)
{
    Listen();
    const Windows& w = AppWindows();
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{w.AboutBox, w.Form2, w.frmVolumeConv, w.frmMassConv, w.frmShape})
        ExpectNamedApart(dialog, "");
}

}  // namespace
}  // namespace quillet::ui::testing
