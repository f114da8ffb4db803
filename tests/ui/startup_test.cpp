/*
 * Checks the state the program shows once its windows exist: captions, control texts, menu, and
 * what it takes from settings.ini and user.ini. The fixture starts the program for a test, and the
 * helpers then find controls and menu actions by object name. A test about stored data stops the
 * program, writes or reads the file in the test's folder and starts it again. That order matters,
 * because closing writes the density unit and starting reads it. The settings-store test uses no
 * fixture and works in a child process, and the last test creates the windows step by step.
 */
#include "app/ui/about.h"
#include "conversion/ui/frmMassConversion.h"
#include "conversion/ui/frmVolumeConversion.h"
#include "materials/ui/Unit2.h"
#include "profiles/ui/Unit3.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/core/ChildProcess.h"
#include "tests/ui/UiFixture.h"
#include "units/UnitTables.h"

#include <QSettings>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace quillet::ui::testing {
namespace {

using StartupTest = UiTest;

TEST_F(StartupTest, SevenWindowsWithTheirCaptions)
{
    const Windows& w = AppWindows();
    const struct {
        QWidget* window;
        const char* caption;
    } windows[] = {
        {w.Form1, "Quillet 7.2.1"},
        {w.AboutBox, "About"},
        {w.Form2, "New material"},
        {w.frmVolumeConv, "Volume Conversion "},
        {w.frmMassConv, "Weight Conversion "},
        {w.Form3, "Form3"},
        {w.frmShape, "  List of Shapes"},
    };
    for (const auto& entry : windows) {
        // Fatal, unlike the caption check, because the next line dereferences the pointer.
        ASSERT_NE(entry.window, nullptr) << entry.caption;
        EXPECT_EQ(entry.window->windowTitle(), QString::fromUtf8(entry.caption));
    }
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Quillet"));
    EXPECT_FALSE(w.Form3->isVisible());
    EXPECT_EQ(form->centralWidget()->size(), QSize(591, 586));
}

TEST_F(StartupTest, ControlsStartAsDesigned)
{
    // Texts are compared character for character, so the leading space of " kg/m3" is part of what
    // is expected.
    const struct {
        const char* name;
        const char* text;
    } texts[] = {
        {"MaterialType", "Metal & Alloy"},
        {"ComboBox1", "Steel, carbon"},
        {"DensityLabel", "7850"},
        {"ComboBox6", " kg/m3"},
        {"Label1", "Bar_Rectangular"},
        {"QuantityEdit", "1"},
        {"ComboBox11", "millimeter"},
        {"CommonUnitMass", "gram"},
        {"AllUnitMass", "gram"},
        {"ComboBox16", "cubic millimeter"},
        {"btnAddObject", "ADD"},
        {"btnAddAperture", "SUBTRACT"},
        {"btnUndo", "Undo"},
        {"SpeedButton1", "Reset"},
        {"btnSave", "Save"},
        {"btnPrint", "Print"},
        {"Edit7", ""},
        {"Edit10", ""},
        {"btnShape", "Select Shape"},
        {"Label7", "Quantity"},
        {"LabelP1", "Width ="},
        {"LabelP2", "Thickness ="},
        {"LabelPL", "Length ="},
        {"ComboBox2", "Mass"},
        {"ComboBox5", "kilogram"},
        {"ComboBox7", "millimeter"},
        {"Label12", "A ="},
        {"btnCalcL", "CALCULATE"},
        {"Label6", "Source data"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(Text(t.name), QString::fromUtf8(t.text)) << t.name;

    EXPECT_EQ(Items("MaterialType").size(), 11);
    // The order is checked as well as the texts, because settings.ini stores the unit as an index
    // into this list.
    EXPECT_EQ(Items("ComboBox6"), QStringList({QStringLiteral(" kg/m3"), QStringLiteral(" lb/in3"),
                                               QStringLiteral(" lb/ft3 "), QStringLiteral(" lb/yd3")}));
    // The lists hold their whole tables (whose sizes the unit-table tests pin).
    EXPECT_EQ(Items("CommonUnitMass").size(), static_cast<qsizetype>(CommonMassUnitTable().size()));
    EXPECT_EQ(Items("AllUnitMass").size(), static_cast<qsizetype>(MassUnitTable().size()));
    EXPECT_EQ(Items("ComboBox16").size(), static_cast<qsizetype>(VolumeUnitTable().size()));
    EXPECT_TRUE(Lines("MassListBox").isEmpty()) << "no refresh at start-up";
    EXPECT_TRUE(Lines("VolumeListBox").isEmpty());

    for (const char* disabled : {"btnUndo", "SpeedButton1", "btnSave", "btnPrint"})
        EXPECT_FALSE(Find<QWidget>(disabled)->isEnabled()) << disabled;
    EXPECT_FALSE(Action("Undo2")->isEnabled());
    EXPECT_FALSE(Action("Reset2")->isEnabled());
    EXPECT_TRUE(Action("CommonMassUnits1")->isChecked());
    EXPECT_FALSE(Action("AllMassUnits1")->isChecked());
    // isHidden() tells whether the list itself was hidden, whereas isVisible() would also depend
    // on its parents being shown.
    EXPECT_FALSE(Find<QWidget>("CommonUnitMass")->isHidden());
    EXPECT_TRUE(Find<QWidget>("AllUnitMass")->isHidden());
    EXPECT_EQ(Find<QWidget>("CommonUnitMass")->toolTip(), QStringLiteral("gram"));
    EXPECT_EQ(Find<QWidget>("ComboBox16")->toolTip(), QStringLiteral("cubic millimeter"));
    // The last letter of "thе" here is the Cyrillic one, as in the tooltip itself; retyping it as
    // a Latin e would make the comparison fail.
    EXPECT_EQ(Find<QWidget>("btAdd")->toolTip(), QStringLiteral("Adds thе new material to the list"));
    EXPECT_EQ(Find<QWidget>("btnSave")->toolTip(), QStringLiteral("Saves the results to file"));
    EXPECT_EQ(form->CurrentDensity, 7850.0f);
}

TEST_F(StartupTest, MenuInOrder)
{
    const char* const names[] = {
        "VolumeConversion1", "MassConversion1", "CommonMassUnits1", "AllMassUnits1", "Undo2", "Reset2",
        "HelpContents",      "Webpage1",        "About2",           "Feedback1"};
    const char* const captions[] = {"Volume Conversion",
                                    "Weight Conversion",
                                    "Common Weight Units",
                                    "All Weight Units",
                                    "Undo",
                                    "Reset",
                                    "Content",
                                    "Web page",
                                    "About...",
                                    "Feedback"};
    // The two arrays run in parallel and only the length of names bounds the loop, so a new action
    // needs its caption at the same index.
    for (size_t i = 0; i < std::size(names); ++i) {
        QAction* a = Action(names[i]);
        ASSERT_NE(a, nullptr) << names[i];
        // The caption as shown: the mnemonic's marker is not part of it.
        EXPECT_EQ(QString(a->text()).remove(QLatin1Char('&')), QString::fromUtf8(captions[i]));
    }
    EXPECT_TRUE(Action("N1")->isSeparator());
}

TEST_F(StartupTest, ActivationDoesItsWorkOnce)
{
    Choose("MaterialType", 2);  // Liquid
    Type("QuantityEdit", QStringLiteral("5"));
    // Stands for a later activation of the window. Were the start-up steps to run again, they
    // would overwrite the category and quantity entered above.
    form->FormActivate();
    EXPECT_EQ(Text("MaterialType"), QStringLiteral("Liquid"));
    EXPECT_EQ(Text("QuantityEdit"), QStringLiteral("5"));
}

TEST_F(StartupTest, DensityUnitIsStoredAtCloseAndShownAtNextStart)
{
    Choose("ComboBox6", 2);
    // The unit is written when the program closes, so the file can be checked only after this.
    StopProgram();
    QSettings stored(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("7.2.1/Options/DensityUnits")).toInt(), 2);
    StartProgram();
    EXPECT_EQ(Text("ComboBox6"), QStringLiteral(" lb/ft3 "));
    // The density is still 7850 kg/m3; divided by about 16.01846 kg/m3 per lb/ft3 it gives
    // 490.0595 before rounding, shown with three decimals.
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("490.059"));
}

// The settings are the user's one file: a FIFO where a settings library would also look (the system-wide files under
// XDG_CONFIG_DIRS) held up the start for ever. Read in a child process, which a hang
// would leave killed by its alarm.
TEST(SettingsStore, OnlyTheUsersOwnFileIsOpened)
{
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config"));
    const QString system = home.filePath(QStringLiteral("xdg"));
    for (const QString& folder : {config + QStringLiteral("/Korvel"), system + QStringLiteral("/Korvel")})
        ASSERT_TRUE(QDir().mkpath(folder));
    {
        // The inner block ends the life of this QSettings, whose destructor writes the file,
        // before the child reads it.
        QSettings own(config + QStringLiteral("/Korvel/Calc.ini"), QSettings::IniFormat);
        own.setValue(QLatin1String(kDensityUnitsValue), 2);
    }
    // Opening a FIFO for reading blocks until somebody opens it for writing, which nobody does
    // here, so a single attempt to read either path hangs the child.
    for (const QString& fifo : {system + QStringLiteral("/Korvel/Calc.ini"), system + QStringLiteral("/Korvel.ini")})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    const int code = quillet::test_support::RunInChild([&] {
        ::alarm(10);
        // Set inside the child, so the test process keeps its own environment, and before
        // OpenSettings, which has to find the paths already changed.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system));
        SetSettingsFile(QString());
        // The fallback 0 differs from the stored 2, so a setting that was not found ends in exit
        // code 1.
        return OpenSettings()->value(QLatin1String(kDensityUnitsValue), 0).toInt() == 2 ? 0 : 1;
    });
    EXPECT_EQ(code, 0) << "-1: held up by a FIFO, 1: the user's own setting was not read";
}

TEST_F(StartupTest, AStoredUnitOutsideTheListReadsAsTheFirst)
{
    // The list has four entries, 0 to 3: the values lie just below it, just above it and far
    // outside.
    for (int stored : {-1, 4, 99}) {
        // Stopping comes first, since closing stores the current unit and would overwrite the
        // value written below.
        StopProgram();
        {
            QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
            settings.setValue(QStringLiteral("7.2.1/Options/DensityUnits"), stored);
        }
        StartProgram();
        EXPECT_EQ(Find<QComboBox>("ComboBox6")->currentIndex(), 0) << stored;
    }
}

TEST_F(StartupTest, RemoveButtonFollowsTheUserCategory)
{
    WriteProgramFile(QStringLiteral("user.ini"), "[Count]\nCount=1\n[Name]\n0=Foam\n[Density]\n0=30\n");
    const struct {
        int category;
        bool enabled;
    } cases[] = {{10, true}, {0, false}, {3, false}};
    // The timer's handler is called directly, which saves waiting out its half-second interval.
    for (const auto& c : cases) {
        Choose("MaterialType", c.category);
        form->Timer1Timer();
        EXPECT_EQ(Find<QWidget>("btRemove")->isEnabled(), c.enabled) << c.category;
    }
    // With no entries left there is nothing to remove, so the button stays disabled even in the
    // user category, while btAdd remains available.
    WriteProgramFile(QStringLiteral("user.ini"), "[Count]\nCount=0\n");
    Choose("MaterialType", 10);
    form->Timer1Timer();
    EXPECT_FALSE(Find<QWidget>("btRemove")->isEnabled());
    EXPECT_TRUE(Find<QWidget>("btAdd")->isEnabled());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 500);
}

TEST_F(StartupTest, UserDensitiesAreReadAtStartWithOneForAMissingDensity)
{
    StopProgram();
    // Entry 1 has no density line and entry 2 has one that is not a number; both come out as 1.0,
    // and the vector still has Count elements.
    WriteProgramFile(QStringLiteral("user.ini"), "[Count]\nCount=3\n[Name]\n0=a\n2=c\n[Density]\n0=2.5\n2=x\n");
    StartProgram();
    EXPECT_EQ(form->UserDensities, (std::vector<double>{2.5, 1.0, 1.0}));
}

}  // namespace
}  // namespace quillet::ui::testing

namespace quillet::ui::testing {
namespace {

// Without a window manager a window is activated only by the user's first click. The start-up steps must have run
// before that click's command, or they would reset the category in the middle of it.
TEST_F(StartupTest, StartUpStepsRunWithoutWaitingForActivation)
{
    StopProgram();
    CreateWindows();
    // StartProgram is not used here, so the fixture's pointer has to be set to the new main window
    // before the helpers use it.
    form = AppWindows().Form1;
    form->show();
    QApplication::processEvents();
    EXPECT_FALSE(form->StartupPending);
    Choose("MaterialType", 10);
    // The activation arrives after the user's choice, as it would with a first click, and must
    // leave the chosen category alone.
    form->FormActivate();
    EXPECT_EQ(Text("MaterialType"), QStringLiteral("User defined"));
}

}  // namespace
}  // namespace quillet::ui::testing
