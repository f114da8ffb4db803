#include "app/ui/Unit1.h"

#include "app/Version.h"
#include "app/ui/Program.h"
#include "app/ui/Settings.h"
#include "common/ui/ErrorDisplay.h"
#include "common/ui/WindowLook.h"
#include "materials/MaterialList.h"
#include "materials/Materials.h"
#include "materials/ui/MaterialListModel.h"
#include "totals/ui/ResultListModel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace quillet::ui {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillet " QUILLET_VERSION));
    // Fixed size, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
    BuildMenu();
    // Without an address there is nothing to show or open: the link and the two commands stay out of the way.
    Label24->setText(HomePageAddress());
    Label24->setVisible(!Label24->text().isEmpty());
    Webpage1->setEnabled(!Label24->text().isEmpty());
    Feedback1->setEnabled(!SupportMailAddress().isEmpty());
    Label24->installEventFilter(this);
    MassListBox->installEventFilter(this);
    VolumeListBox->installEventFilter(this);
    ConnectHandlers();
    SetUpKeyboardFlow();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
    Timer1->start();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::Guarded(const std::function<void()>& handler)
{
    RunGuarded(this, handler);
}

void TForm1::ConnectHandlers()
{
    const auto on = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    using Combo = QComboBox;
    on(MaterialType, &Combo::activated, &TForm1::MaterialTypeChange);
    on(ComboBox1, &Combo::activated, &TForm1::ComboBox1Change);
    on(ComboBox6, &Combo::activated, &TForm1::ComboBox6Change);
    on(btAdd, &QToolButton::clicked, &TForm1::Add);
    on(btRemove, &QToolButton::clicked, &TForm1::Remove);
    on(btnShape, &QPushButton::clicked, &TForm1::btnShapeClick);
    on(ComboBox3, &Combo::activated, &TForm1::ComboBox3Change);
    connect(btnAddObject, &QPushButton::clicked, this, [this] { Guarded([this] { Calculate(btnAddObject); }); });
    connect(btnAddAperture, &QPushButton::clicked, this, [this] { Guarded([this] { Calculate(btnAddAperture); }); });
    on(CommonUnitMass, &Combo::activated, &TForm1::MassUnitChange);
    on(AllUnitMass, &Combo::activated, &TForm1::MassUnitChange);
    on(ComboBox16, &Combo::activated, &TForm1::ComboBox16Change);
    on(SurfaceUnit, &Combo::activated, &TForm1::SurfaceUnitChange);
    on(btnUndo, &QPushButton::clicked, &TForm1::Undo);
    on(Undo2, &QAction::triggered, &TForm1::Undo);
    on(SpeedButton1, &QPushButton::clicked, &TForm1::Reset);
    on(Reset2, &QAction::triggered, &TForm1::Reset);
    on(btnSave, &QPushButton::clicked, &TForm1::btnSaveClick);
    on(btnPrint, &QPushButton::clicked, &TForm1::btnPrintClick);
    on(SaveReport1, &QAction::triggered, &TForm1::btnSaveClick);
    on(PrintReport1, &QAction::triggered, &TForm1::btnPrintClick);
    connect(Quit1, &QAction::triggered, this, &QWidget::close);
    on(CopyReport1, &QAction::triggered, &TForm1::CopyReport1Click);
    on(ExportItems1, &QAction::triggered, &TForm1::ExportItems1Click);
    on(ImportItems1, &QAction::triggered, &TForm1::ImportItems1Click);
    on(Prices1, &QAction::triggered, &TForm1::Prices1Click);
    on(CutPlan1, &QAction::triggered, &TForm1::CutPlan1Click);
    on(CommonMassUnits1, &QAction::triggered, &TForm1::CommonMassUnits1Click);
    on(AllMassUnits1, &QAction::triggered, &TForm1::AllMassUnits1Click);
    on(ComboBox2, &Combo::activated, &TForm1::ComboBox2Change);
    on(btnCalcL, &QPushButton::clicked, &TForm1::btnCalcLClick);
    on(ShapeType, &QTabWidget::currentChanged, &TForm1::ShapeTypeChange);
    on(ComboBox7, &Combo::activated, &TForm1::ComboBox7Change);
    on(btnReset, &QPushButton::clicked, &TForm1::btnResetClick);
    // A round bar and a tube cut from it share the outer diameter: what is typed on either page stands on the other.
    connect(RoundBarDiameter, &QLineEdit::textEdited, RoundTubeDiameter, &QLineEdit::setText);
    connect(RoundTubeDiameter, &QLineEdit::textEdited, RoundBarDiameter, &QLineEdit::setText);
    on(VolumeConversion1, &QAction::triggered, &TForm1::VolumeConversion1Click);
    on(MassConversion1, &QAction::triggered, &TForm1::MassConversion1Click);
    on(HelpContents, &QAction::triggered, &TForm1::Help);
    on(Webpage1, &QAction::triggered, &TForm1::Webpage1Click);
    on(About2, &QAction::triggered, &TForm1::About);
    on(Feedback1, &QAction::triggered, &TForm1::Feedback1Click);
    on(Timer1, &QTimer::timeout, &TForm1::Timer1Timer);
}

void TForm1::FormCreate()
{
    StartupPending = true;

    // Mass-unit lists: the common list in the place of the full one.
    CommonMassUnits1->setChecked(true);
    CommonUnitMass->move(AllUnitMass->pos());
    CommonUnitMass->show();

    Totals = Accumulator{};

    // Density unit from the settings store; a value the program never writes reads as the first unit.
    ComboBox6->setCurrentIndex(0);
    ComboBox6->setCurrentIndex(StoredDensityUnit());

    // The user's own materials, appended here and replaced by the first category's names in the next step.
    ReloadUserMaterials();

    ShapeIndex() = 1;
    ShowShapeParameters();

    CurrentDensity = 0;

    CommonUnitMass->setToolTip(CommonUnitMass->currentText());
    AllUnitMass->setToolTip(AllUnitMass->currentText());
    ComboBox16->setToolTip(ComboBox16->currentText());
}

void TForm1::ReloadUserMaterials()
{
    const auto file = KeyFile::LoadShared(QFile::encodeName(UserMaterialsFile()).toStdString());
    UserDensities = ReadUserDensities(*file);
    MaterialNames->Show(std::make_shared<const MaterialList>(file));
    ListedCategory = -1;
}

void TForm1::FormActivate()
{
    if (!StartupPending)
        return;
    ShapeIndex() = 1;
    ShowShapeParameters();
    ComboBox1Change();
    MaterialTypeChange();
    StartupPending = false;
    QuantityEdit->setFocus();
    QuantityEdit->selectAll();  // the window may get its focus only later, when the window system activates it
    // Start-up benchmarks ask for the moment the window is ready for work.
    if (qEnvironmentVariableIsSet("QUILLET_STARTUP_STAMP"))
        std::fprintf(stderr, "quillet: ready %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}

void TForm1::FormCloseQuery()
{
    // A store that cannot be written loses only this setting.
    auto settings = OpenSettings();
    settings->setValue(QLatin1String(kDensityUnitsValue), ComboBox6->currentIndex());
    settings->sync();
}

void TForm1::FormDestroy()
{
    Totals = Accumulator{};
}

void TForm1::Timer1Timer()
{
    btRemove->setEnabled(MaterialType->currentIndex() == kUserCategory && ComboBox1->count() > 0 &&
                         ComboBox1->currentIndex() >= 0);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (StartupPending) {
        // Centred on the screen when first shown.
        CentreOnScreen(this);
        // The first activation's work must not wait for the window system to activate the window: without a window
        // manager that happens only at the first click, which may be the click of a command that is then undone by
        // the start-up steps running in its middle.
        QTimer::singleShot(0, this, [this] { Guarded([this] { FormActivate(); }); });
    }
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Guarded([this] { FormActivate(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    Guarded([this] { FormCloseQuery(); });
    event->accept();
    QApplication::closeAllWindows();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (ShiftReturnSubtracts(watched, event) || CtrlZUndoesTheItem(watched, event))
        return true;
    if ((watched == MassListBox || watched == VolumeListBox) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        auto* list = static_cast<QListView*>(watched);
        Guarded([this, list] { CopyResultLines(list); });
        return true;
    }
    if (watched == Label24) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QFont font = Label24->font();
            font.setUnderline(event->type() == QEvent::Enter);
            Label24->setFont(font);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            Guarded([this] { Label24Click(); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quillet::ui
