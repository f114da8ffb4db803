// The main window's controls: fixed positions in a fixed-size window, as the window was designed.
#include "app/ui/Unit1.h"

#include "app/ui/Program.h"
#include "common/ui/FillList.h"
#include "common/ui/FocusFrameView.h"
#include "common/ui/Labels.h"
#include "common/ui/ListSearch.h"
#include "common/ui/ListenerNames.h"
#include "common/ui/QtText.h"
#include "common/ui/SvgPicture.h"
#include "common/ui/TableListModel.h"
#include "common/ui/TextFit.h"
#include "common/ui/WindowLook.h"
#include "materials/Materials.h"
#include "materials/ui/MaterialListModel.h"
#include "profiles/ProfileTable.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ui/PanelFields.h"
#include "sizecalc/SizeCalculation.h"
#include "totals/ui/ResultListModel.h"
#include "units/LengthUnits.h"
#include "units/UnitTables.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <span>

namespace quillet::ui {

namespace {

// Creates a widget of any class that can be built from a parent alone, names it and puts it at a
// fixed place. The position counts from the parent's top-left corner, so moving a group moves all
// it holds. The Qt parent owns the result: the pointers kept in TForm1 must not be deleted by
// hand.
template <class W>
W* Make(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Builds a DropDownList but hands it out as a plain QComboBox, which is all the window's fields
// need. rowsShown limits the open list to that many rows before it scrolls; it does not limit how
// many rows the list may hold.
QComboBox* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h, int rowsShown = 10)
{
    auto* list = Make<DropDownList>(parent, name, x, y, w, h);
    list->setMaxVisibleItems(rowsShown);
    return list;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w, int h, bool bold = true)
{
    auto* edit = Make<QLineEdit>(parent, name, x, y, w, h);
    if (bold) {
        // The widget's font is copied, changed and set back, so that only the weight differs and
        // the family and size stay those of the desktop.
        QFont font = edit->font();
        font.setBold(true);
        edit->setFont(font);
    }
    return edit;
}

// The view shows the model but does not take ownership of it. The caller must create the model
// first and keep it alive as long as the view; both callers give it the window as parent.
QListView* MakeResultList(QWidget* parent, const char* name, ResultListModel* model, int x, int y, int w, int h)
{
    auto* view = Make<FocusFrameListView>(parent, name, x, y, w, h);
    view->setModel(model);
    view->setUniformItemSizes(true);  // keeps long lists cheap to lay out
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several lines at once for Ctrl+C, all of them with Ctrl+A.
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return view;
}

// An edit field rather than a label, so that the result can still take the focus and be selected
// and copied. Read-only blocks typing without greying the text, as disabling it would.
QLineEdit* MakeResultBox(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* edit = MakeEdit(parent, name, x, y, w, h);
    edit->setReadOnly(true);
    edit->setToolTip(QStringLiteral("Actual result"));
    KeepReadable(edit, QPalette::Text, QPalette::Base, [](const QPalette&) { return QColor(Qt::red); });
    return edit;
}

// The client area as large as its texts need, in a scroll area no larger than the screen leaves room for: on a
// small screen (or a large scale factor) the window keeps its title bar on the screen and its pages reachable.
void FitClientToScreen(QMainWindow* window, QScrollArea* scroller, QWidget* client, QSize need)
{
    client->setFixedSize(need);
    QSize room = ScreenRoom(window);
    // The menu bar stands above the scroll area and shares the same room, so its height is taken
    // off before anything is compared.
    room.rheight() -= window->menuBar()->sizeHint().height();
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    QSize area = need;
    // A cut height brings a vertical scroll bar, whose width must be added before the width is
    // tested; hence height first. With a need of 591 x 586, a room of 1200 x 500 and a bar of 16,
    // the area becomes 607 x 500 and the full width of the client stays visible.
    if (area.height() > room.height()) {
        area.setHeight(room.height());
        area.rwidth() += bar;
    }
    // Reached also when only the added vertical bar made the area too wide. In a room of 600 x 500
    // the 607 from the step above is cut to 600, and the height grows to 516 for the horizontal
    // bar.
    if (area.width() > room.width()) {
        area.setWidth(room.width());
        area.rheight() += bar;
    }
    // Cuts off what a bar added beyond the room, such as 516 back to 500. The lower limit of 100 x
    // 100 is applied last and so wins even when the room is smaller than that.
    scroller->setFixedSize(area.boundedTo(room).expandedTo(QSize(100, 100)));
    // The window takes its new size now, not at the next layout pass, so that it is centred with it.
    window->layout()->activate();
}

// Fits the main window again when it is shown and when it moves to another screen.
class ScreenFollower : public QObject {
public:
    // Being a child of the window, the follower is destroyed with it and needs no other owner. The
    // fit function is kept for the same time, so what it captures by pointer must live as long as
    // the window.
    ScreenFollower(QMainWindow* window, std::function<void()> fit) : QObject(window), fit_(std::move(fit))
    {
        window->installEventFilter(this);
    }

    // Installed on the main window alone, which is what makes the cast below valid. It only
    // listens: the result is false in every case, so the window still receives the event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            fit_();
            // A widget has no window handle until its native window exists, so the screen signal
            // cannot be connected in the constructor and waits for the first show. The flag keeps
            // later shows, after hiding for instance, from adding a second connection that would
            // fit the window twice for one change of screen.
            if (!connected_ && window->windowHandle()) {
                connected_ = true;
                connect(window->windowHandle(), &QWindow::screenChanged, this, [this] { fit_(); });
            }
        }
        return false;
    }

private:
    // Called without arguments: the function has to ask for the needed size itself, as that size
    // may have changed since the last call.
    std::function<void()> fit_;
    bool connected_ = false;
};

}  // namespace

void TForm1::BuildControls()
{
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("ClientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(591, 586);
    scroller->setWidget(client);
    setCentralWidget(scroller);

    // ---- Group " Material " ----
    MaterialGroup = Make<QGroupBox>(client, "MaterialGroup", 6, 2, 579, 80);
    MaterialGroup->setTitle(QStringLiteral(" Material "));
    // The two lists are reached with Alt+T and Alt+N, letters that no menu of the window takes.
    Label3 = MakeLabel(MaterialGroup, "Label3", QStringLiteral("&Type:"), 10, 22, 40, 24);
    MaterialType = MakeList(MaterialGroup, "MaterialType", 52, 22, 170, 24, 15);
    FillList(MaterialType, MaterialCategories(), &MaterialCategory::text);
    Label3->setBuddy(MaterialType);
    Label2 = MakeLabel(MaterialGroup, "Label2", QStringLiteral("&Name"), 232, 22, 40, 24);
    ComboBox1 = MakeList(MaterialGroup, "ComboBox1", 272, 22, 236, 24, 16);
    Label2->setBuddy(ComboBox1);
    // A category may hold a million names: the list reads them from the parsed file as it shows them, its rows are
    // one height, and nothing measures every name (the list has its fixed width).
    MaterialNames = new MaterialListModel(this);
    ComboBox1->setModel(MaterialNames);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* names = qobject_cast<QListView*>(ComboBox1->view()))
        names->setUniformItemSizes(true);
    btAdd = Make<QToolButton>(MaterialGroup, "btAdd", 514, 22, 26, 24);
    btAdd->setText(QStringLiteral("+"));
    btAdd->setAutoRaise(true);
    btAdd->setToolTip(QStringLiteral("Adds thе new material to the list"));
    btRemove = Make<QToolButton>(MaterialGroup, "btRemove", 542, 22, 26, 24);
    btRemove->setText(QStringLiteral("\u2212"));
    btRemove->setAutoRaise(true);
    btRemove->setToolTip(QStringLiteral("Removes the material from the user list"));
    Label80 = MakeLabel(MaterialGroup, "Label80", QStringLiteral("Density"), 232, 50, 50, 22);
    DensityLabel = MakeLabel(MaterialGroup, "DensityLabel", QStringLiteral("0"), 282, 50, 130, 22,
                             Qt::AlignRight | Qt::AlignVCenter);
    {
        QFont font = DensityLabel->font();
        font.setBold(true);
        DensityLabel->setFont(font);
    }
    ComboBox6 = MakeList(MaterialGroup, "ComboBox6", 418, 50, 90, 22);
    FillList(ComboBox6, DensityUnits(), &DensityUnit::text);

    // ---- Pages ----
    MainPages = Make<QTabWidget>(client, "MainPages", 6, 86, 579, 474);
    auto* massPage = new QWidget;
    massPage->setObjectName(QStringLiteral("MassVolumePage"));
    auto* sizePage = new QWidget;
    sizePage->setObjectName(QStringLiteral("SizePage"));
    MainPages->addTab(massPage, QStringLiteral("Mass / Volume  Calculation"));
    MainPages->addTab(sizePage, QStringLiteral("Size  Calculation"));
    // The size page's pictures are drawn when the page is first shown, which keeps start-up quick.
    connect(MainPages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page != 1 || !CubePicture->pixmap().isNull())
            return;
        const std::pair<QLabel*, QString> pictures[] = {
            {CubePicture, QStringLiteral(":/size_cube.svg")},
            {BarPicture, QStringLiteral(":/size_bar.svg")},
            {RoundBarPicture, QStringLiteral(":/size_round_bar.svg")},
            {RoundTubePicture, QStringLiteral(":/size_round_tube.svg")},
        };
        for (const auto& [label, file] : pictures)
            label->setPixmap(SvgPicture(file, label->size(), label->devicePixelRatioF()));
    });

    // Shape and dimensions
    ShapeGroup = Make<QGroupBox>(massPage, "ShapeGroup", 4, 2, 300, 438);
    Label1 = MakeLabel(ShapeGroup, "Label1", QStringLiteral("Shape"), 10, 12, 280, 18, Qt::AlignCenter);
    {
        QFont font = Label1->font();
        font.setBold(true);
        Label1->setFont(font);
    }
    Image1 = Make<QLabel>(ShapeGroup, "Image1", 20, 32, 260, 170);
    Image1->setAlignment(Qt::AlignCenter);
    btnShape = Make<QPushButton>(ShapeGroup, "btnShape", 8, 208, 96, 26);
    btnShape->setText(QStringLiteral("Select Shape"));
    Label7 = MakeLabel(ShapeGroup, "Label7", QStringLiteral("Quantity"), 106, 208, 54, 26);
    QuantityEdit = MakeEdit(ShapeGroup, "QuantityEdit", 160, 208, 36, 26);
    QuantityEdit->setText(QStringLiteral("1"));
    ComboBox11 = MakeList(ShapeGroup, "ComboBox11", 200, 208, 96, 26);
    ShowTable(ComboBox11, LengthUnitRows(), &LengthUnitRow::name);
    ComboBox11->setToolTip(QStringLiteral("Unit"));

    PageControl1 = Make<QStackedWidget>(ShapeGroup, "PageControl1", 4, 240, 292, 194);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addWidget(TabSheet1);
    // One caption and its field, right-aligned against each other; both pages' fields are made from such rows.
    struct FieldRow {
        QLabel** label;
        QLineEdit** edit;
        const char* labelName;
        const char* editName;
        int x, y, labelWidth, editX, editWidth;
    };
    const auto makeRows = [](QWidget* page, std::span<const FieldRow> rows) {
        for (const FieldRow& r : rows) {
            *r.label =
                MakeLabel(page, r.labelName, QString(), r.x, r.y, r.labelWidth, 24, Qt::AlignRight | Qt::AlignVCenter);
            *r.edit = MakeEdit(page, r.editName, r.editX, r.y, r.editWidth, 24);
            (*r.label)->setBuddy(*r.edit);
        }
    };
    // One column, a row every 30 pixels.
    // clang-format off
    const FieldRow plainRows[] = {
        {&LabelA1, &EditA1, "LabelA1", "EditA1", 0, 8, 150, 156, 70},
        {&LabelB1, &EditB1, "LabelB1", "EditB1", 0, 38, 150, 156, 70},
        {&LabelC1, &EditC1, "LabelC1", "EditC1", 0, 68, 150, 156, 70},
        {&LabelD1, &EditD1, "LabelD1", "EditD1", 0, 98, 150, 156, 70},
        {&LabelL1, &EditL1, "LabelL1", "EditL1", 0, 128, 150, 156, 70},
    };
    // clang-format on
    makeRows(TabSheet1, plainRows);
    LabelDegrees = MakeLabel(TabSheet1, "LabelDegrees", QStringLiteral("degrees"), 230, 8, 56, 24);
    LabelDegrees->hide();

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addWidget(TabSheet2);
    Label10 = MakeLabel(TabSheet2, "Label10", QStringLiteral("Type:"), 4, 4, 40, 24);
    ComboBox3 = MakeList(TabSheet2, "ComboBox3", 46, 4, 120, 24, 12);
    PageControl2 = Make<QStackedWidget>(TabSheet2, "PageControl2", 0, 32, 292, 162);
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl2->addWidget(TabSheet3);
    Label18 = MakeLabel(TabSheet3, "Label18", QString(), 4, 4, 270, 20);
    ComboBox4 = MakeList(TabSheet3, "ComboBox4", 4, 26, 274, 24, 20);
    // The selected size's designation, unit weight and surface, right under the list that shows only its
    // dimensions, as wide as the page lets it be.
    SizeNoteLabel = MakeLabel(TabSheet3, "SizeNoteLabel", QString(), 4, 52, 288, 18);
    Label17 = MakeLabel(TabSheet3, "Label17", ToQString(kStandardSizeLengthCaption), 4, 76, 70, 24,
                        Qt::AlignRight | Qt::AlignVCenter);
    EditLL = MakeEdit(TabSheet3, "EditLL", 80, 76, 90, 24);
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl2->addWidget(TabSheet4);
    // Free-size fields: a left column, a right column and the length below the left column. The captions take most
    // of the width: "Thickness =" is the longest, the values are short.
    // clang-format off
    const FieldRow freeRows[] = {
        {&LabelP1, &EditP1, "LabelP1", "EditP1", 0, 8, 78, 81, 62},
        {&LabelP2, &EditP2, "LabelP2", "EditP2", 0, 40, 78, 81, 62},
        {&LabelP3, &EditP3, "LabelP3", "EditP3", 146, 8, 80, 229, 62},
        {&LabelP4, &EditP4, "LabelP4", "EditP4", 146, 40, 80, 229, 62},
        {&LabelPL, &EditPL, "LabelPL", "EditPL", 0, 72, 78, 81, 62},
    };
    // clang-format on
    makeRows(TabSheet4, freeRows);
    LabelPL->setText(QStringLiteral("Length ="));
    // The free-size page also serves the bars and plates without a family list: move it up there.
    PageControl1->setCurrentWidget(TabSheet1);

    // Results
    // The two result lists show five lines each, which leaves room for the surfaces' row below them.
    MassGroup = Make<QGroupBox>(massPage, "MassGroup", 308, 2, 262, 160);
    MassGroup->setTitle(QStringLiteral(" Mass "));
    Edit7 = MakeResultBox(MassGroup, "Edit7", 8, 18, 246, 24);
    MassLines = new ResultListModel(this);
    MassListBox = MakeResultList(MassGroup, "MassListBox", MassLines, 8, 46, 246, 80);
    CommonUnitMass = MakeList(MassGroup, "CommonUnitMass", 8, 130, 246, 24, 20);
    ShowTable(CommonUnitMass, CommonMassUnitTable(), &UnitRow::name);
    CommonUnitMass->setCurrentIndex(kCommonGramRow);
    CommonUnitMass->setToolTip(QStringLiteral("Unit"));
    AllUnitMass = MakeList(MassGroup, "AllUnitMass", 8, 130, 246, 24, 20);
    ShowTable(AllUnitMass, MassUnitTable(), &UnitRow::name);
    AllUnitMass->setCurrentIndex(kGramRow);
    AllUnitMass->setToolTip(QStringLiteral("Unit"));
    AllUnitMass->hide();
    CommonUnitMass->hide();

    VolumeGroup = Make<QGroupBox>(massPage, "VolumeGroup", 308, 166, 262, 160);
    VolumeGroup->setTitle(QStringLiteral(" Volume "));
    Edit10 = MakeResultBox(VolumeGroup, "Edit10", 8, 18, 246, 24);
    VolumeLines = new ResultListModel(this);
    VolumeListBox = MakeResultList(VolumeGroup, "VolumeListBox", VolumeLines, 8, 46, 246, 80);
    ComboBox16 = MakeList(VolumeGroup, "ComboBox16", 8, 130, 246, 24, 20);
    ShowTable(ComboBox16, VolumeUnitTable(), &UnitRow::name);
    ComboBox16->setCurrentIndex(kCubicMillimeterRow);
    ComboBox16->setToolTip(QStringLiteral("Unit"));

    // The outer surface, for coating: the last item's and the total, in one row.
    SurfaceGroup = Make<QGroupBox>(massPage, "SurfaceGroup", 308, 330, 262, 48);
    SurfaceGroup->setTitle(QStringLiteral(" Surface "));
    SurfaceItemEdit = MakeResultBox(SurfaceGroup, "SurfaceItemEdit", 8, 18, 72, 24);
    SurfaceTotalLabel = MakeLabel(SurfaceGroup, "SurfaceTotalLabel", QStringLiteral("Total"), 82, 18, 34, 24,
                                  Qt::AlignRight | Qt::AlignVCenter);
    SurfaceTotalEdit = MakeResultBox(SurfaceGroup, "SurfaceTotalEdit", 118, 18, 72, 24);
    SurfaceTotalLabel->setBuddy(SurfaceTotalEdit);
    SurfaceUnit = MakeList(SurfaceGroup, "SurfaceUnit", 194, 18, 60, 24);
    ShowTable(SurfaceUnit, AreaUnitTable(), &UnitRow::name);
    SurfaceUnit->setToolTip(QStringLiteral("Unit"));
    // Inside the box its title alone would name the last item's surface and the unit list alike.
    SetListenerCaption(SurfaceItemEdit, QStringLiteral("Surface of the last item"));
    SetListenerCaption(SurfaceUnit, QStringLiteral("Surface unit"));

    btnAddObject = Make<QPushButton>(massPage, "btnAddObject", 308, 380, 128, 28);
    btnAddObject->setText(QStringLiteral("ADD"));
    btnAddAperture = Make<QPushButton>(massPage, "btnAddAperture", 442, 380, 128, 28);
    btnAddAperture->setText(QStringLiteral("SUBTRACT"));
    btnUndo = Make<QPushButton>(massPage, "btnUndo", 308, 412, 62, 26);
    btnUndo->setText(QStringLiteral("Undo"));
    SpeedButton1 = Make<QPushButton>(massPage, "SpeedButton1", 374, 412, 62, 26);
    SpeedButton1->setText(QStringLiteral("Reset"));
    btnSave = Make<QPushButton>(massPage, "btnSave", 442, 412, 62, 26);
    btnSave->setText(QStringLiteral("Save"));
    btnSave->setToolTip(QStringLiteral("Saves the results to file"));
    btnPrint = Make<QPushButton>(massPage, "btnPrint", 508, 412, 62, 26);
    btnPrint->setText(QStringLiteral("Print"));
    for (QPushButton* b : {btnUndo, SpeedButton1, btnSave, btnPrint})
        b->setEnabled(false);
    {
        QFont font = btnAddObject->font();
        font.setBold(true);
        btnAddObject->setFont(font);
        btnAddAperture->setFont(font);
    }
    ListBox = Make<QListWidget>(massPage, "ListBox", 0, 0, 10, 10);
    ListBox->hide();

    // ---- Page "Size  Calculation" ----
    ShapeType = Make<QTabWidget>(sizePage, "ShapeType", 4, 4, 290, 240);
    ShapeTypeCube = new QWidget;
    ShapeTypeCube->setObjectName(QStringLiteral("ShapeTypeCube"));
    ShapeTypeBar = new QWidget;
    ShapeTypeBar->setObjectName(QStringLiteral("ShapeTypeBar"));
    ShapeType->addTab(ShapeTypeCube, QStringLiteral(" Cube "));
    ShapeType->addTab(ShapeTypeBar, QStringLiteral(" Bar "));
    CubePicture = Make<QLabel>(ShapeTypeCube, "CubePicture", 10, 8, 260, 170);
    CubePicture->setAlignment(Qt::AlignCenter);
    BarPicture = Make<QLabel>(ShapeTypeBar, "BarPicture", 10, 4, 260, 150);
    BarPicture->setAlignment(Qt::AlignCenter);
    // Each row: caption, field and the field's unit, twice side by side.
    const auto makeUnit = [](QWidget* page, const char* name, int x) {
        return MakeLabel(page, name, QString(), x, 160, 26, 24);
    };
    Label8 =
        MakeLabel(ShapeTypeBar, "Label8", QStringLiteral("A ="), 10, 160, 30, 24, Qt::AlignRight | Qt::AlignVCenter);
    Edit2 = MakeEdit(ShapeTypeBar, "Edit2", 44, 160, 64, 24);
    Edit2Unit = makeUnit(ShapeTypeBar, "Edit2Unit", 110);
    Label9 =
        MakeLabel(ShapeTypeBar, "Label9", QStringLiteral("B ="), 140, 160, 30, 24, Qt::AlignRight | Qt::AlignVCenter);
    Edit3 = MakeEdit(ShapeTypeBar, "Edit3", 174, 160, 64, 24);
    Edit3Unit = makeUnit(ShapeTypeBar, "Edit3Unit", 240);
    // The round stock's pages follow the bar's layout: the picture above, the dimensions in one row below it.
    ShapeTypeRoundBar = new QWidget;
    ShapeTypeRoundBar->setObjectName(QStringLiteral("ShapeTypeRoundBar"));
    ShapeTypeRoundTube = new QWidget;
    ShapeTypeRoundTube->setObjectName(QStringLiteral("ShapeTypeRoundTube"));
    // Short tab names keep the four tabs within the width the page was drawn with.
    ShapeType->addTab(ShapeTypeRoundBar, QStringLiteral(" Round "));
    ShapeType->addTab(ShapeTypeRoundTube, QStringLiteral(" Tube "));
    RoundBarPicture = Make<QLabel>(ShapeTypeRoundBar, "RoundBarPicture", 10, 4, 260, 150);
    RoundBarPicture->setAlignment(Qt::AlignCenter);
    RoundBarDiameterLabel = MakeLabel(ShapeTypeRoundBar, "RoundBarDiameterLabel", QStringLiteral("D ="), 10, 160, 30,
                                      24, Qt::AlignRight | Qt::AlignVCenter);
    RoundBarDiameter = MakeEdit(ShapeTypeRoundBar, "RoundBarDiameter", 44, 160, 64, 24);
    RoundBarDiameterUnit = makeUnit(ShapeTypeRoundBar, "RoundBarDiameterUnit", 110);
    RoundTubePicture = Make<QLabel>(ShapeTypeRoundTube, "RoundTubePicture", 10, 4, 260, 150);
    RoundTubePicture->setAlignment(Qt::AlignCenter);
    RoundTubeDiameterLabel = MakeLabel(ShapeTypeRoundTube, "RoundTubeDiameterLabel", QStringLiteral("D ="), 10, 160, 30,
                                       24, Qt::AlignRight | Qt::AlignVCenter);
    RoundTubeDiameter = MakeEdit(ShapeTypeRoundTube, "RoundTubeDiameter", 44, 160, 64, 24);
    RoundTubeDiameterUnit = makeUnit(ShapeTypeRoundTube, "RoundTubeDiameterUnit", 110);
    RoundTubeWallLabel = MakeLabel(ShapeTypeRoundTube, "RoundTubeWallLabel", QStringLiteral("T ="), 140, 160, 30, 24,
                                   Qt::AlignRight | Qt::AlignVCenter);
    RoundTubeWall = MakeEdit(ShapeTypeRoundTube, "RoundTubeWall", 174, 160, 64, 24);
    RoundTubeWallUnit = makeUnit(ShapeTypeRoundTube, "RoundTubeWallUnit", 240);

    Label6 = MakeLabel(sizePage, "Label6", QStringLiteral("Source data"), 310, 10, 200, 20);
    ComboBox2 = MakeList(sizePage, "ComboBox2", 310, 34, 120, 24);
    ComboBox2->addItems({QStringLiteral("Mass"), QStringLiteral("Volume")});
    Edit1 = MakeEdit(sizePage, "Edit1", 310, 64, 120, 24);
    ComboBox5 = MakeList(sizePage, "ComboBox5", 436, 64, 136, 24, 21);
    ComboBox5->setToolTip(QStringLiteral("Unit"));
    ShowTable(ComboBox5, SizeMassUnits(), &SizeSourceUnit::name);
    ComboBox5->setCurrentIndex(kSizeKilogramRow);
    ComboBox7 = MakeList(sizePage, "ComboBox7", 436, 120, 136, 24);
    ShowTable(ComboBox7, LengthUnitRows(), &LengthUnitRow::name);
    ComboBox7->setToolTip(QStringLiteral("Unit"));
    btnCalcL = Make<QPushButton>(sizePage, "btnCalcL", 310, 120, 120, 26);
    btnCalcL->setText(QStringLiteral("CALCULATE"));
    Label12 =
        MakeLabel(sizePage, "Label12", QStringLiteral("A ="), 310, 160, 30, 24, Qt::AlignRight | Qt::AlignVCenter);
    Edit4 = MakeResultBox(sizePage, "Edit4", 344, 160, 222, 24);
    btnReset = Make<QPushButton>(sizePage, "btnReset", 310, 200, 120, 26);
    btnReset->setText(QStringLiteral("Reset"));
    ShowCrossSectionUnit();

    // ---- Bottom strip ----
    Label24 = MakeLabel(client, "Label24", QString(), 250, 562, 330, 20, Qt::AlignRight | Qt::AlignVCenter);
    Label24->setCursor(Qt::PointingHandCursor);
    MakeReadableLink(Label24);
    // The costs take the strip left of the address; ShowCosts cuts a line too long for it, whole in its tool tip.
    CostLabel = MakeLabel(client, "CostLabel", QString(), 6, 562, 574, 20, Qt::AlignLeft | Qt::AlignVCenter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    // ---- What a screen reader calls the controls: the caption beside a control as its buddy, where there is one ----
    // The scroll area only scrolls to the control that has the keyboard; it is no stop of its own.
    scroller->setFocusPolicy(Qt::NoFocus);
    Label80->setBuddy(ComboBox6);
    Label7->setBuddy(QuantityEdit);
    Label10->setBuddy(ComboBox3);
    Label18->setBuddy(ComboBox4);
    Label17->setBuddy(EditLL);
    Label8->setBuddy(Edit2);
    Label9->setBuddy(Edit3);
    RoundBarDiameterLabel->setBuddy(RoundBarDiameter);
    RoundTubeDiameterLabel->setBuddy(RoundTubeDiameter);
    RoundTubeWallLabel->setBuddy(RoundTubeWall);
    Label6->setBuddy(ComboBox2);
    Label12->setBuddy(Edit4);
    // The page controls hand the keyboard to their tab bars, but are listed as stops of their own.
    SetListenerName(MainPages, QStringLiteral("Calculation pages"));
    SetListenerName(ShapeType, QStringLiteral("Shape of the stock"));
    SetListenerName(Edit1, QStringLiteral("Source value"));
    SetListenerName(MassListBox, QStringLiteral("Mass results"));
    SetListenerName(VolumeListBox, QStringLiteral("Volume results"));
    SetListenerName(btAdd, QStringLiteral("Add a material"));
    SetListenerName(btRemove, QStringLiteral("Remove the material"));
    // Controls without a caption of their own: inside the titled result boxes the box's title alone would name the
    // result and the unit list alike (the result lists go by their own names).
    const std::pair<QWidget*, const char*> captions[] = {
        {ComboBox11, "Unit of the dimensions"},  {Edit7, "Mass of the last item"},
        {CommonUnitMass, "Mass unit"},           {AllUnitMass, "Mass unit"},
        {Edit10, "Volume of the last item"},     {ComboBox16, "Volume unit"},
        {ComboBox5, "Unit of the source value"}, {ComboBox7, "Length unit"},
    };
    for (const auto& [control, caption] : captions)
        SetListenerCaption(control, QLatin1String(caption));

    TextFitRules rules;
    // Boxes drawn one above the other keep one width.
    rules.sameWidth = {{MaterialGroup, MainPages}, {MassGroup, VolumeGroup}, {VolumeGroup, SurfaceGroup}};
    // The panel's captions change with the shape: room for the widest of each.
    QStringList shapeNames, sizeCaptions, families, sizes;
    for (const ShapeInfo& shape : Shapes()) {
        shapeNames << ToQString(shape.name);
        for (const PanelRow& row : shape.rows)
            rules.texts[FieldLabel(*this, row.field)] << ToQString(row.caption);
        if (shape.kind != PanelKind::Profile)
            continue;
        sizeCaptions << ToQString(ProfileSizeCaption(shape.name));
        for (std::string_view family : ProfileFamilies(shape.name)) {
            families << ToQString(family);
            if (IsStandardFamily(shape.name, family))
                sizes << ToQStrings(ProfileSizes(shape.name, family));
        }
    }
    rules.texts[Label1] = shapeNames;
    rules.texts[Label12] = {QStringLiteral("A ="), QStringLiteral("L =")};  // the cube's side, the other kinds' length
    rules.texts[Label18] = sizeCaptions;
    rules.texts[ComboBox3] = families;
    rules.texts[ComboBox4] = sizes;
    for (const ProfileRow& row : ProfileRows())
        rules.texts[SizeNoteLabel] << ToQString(SizeNote(row));
    for (const SizeSourceUnit& unit : SizeVolumeUnits())
        rules.texts[ComboBox5] << ToQString(unit.name);
    for (QLabel* unit : {Edit2Unit, Edit3Unit, RoundBarDiameterUnit, RoundTubeDiameterUnit, RoundTubeWallUnit})
        for (const LengthUnitRow& row : LengthUnitRows())
            rules.texts[unit] << ToQString(row.symbol);
    rules.ignoredItems = {ComboBox1};
    auto* fit = new TextFit(
        client,
        [this, scroller, client](QSize need) {
            // The address keeps to the right edge of a widened window.
            Label24->move(need.width() - 11 - Label24->width(), Label24->y());
            FitClientToScreen(this, scroller, client, need);
        },
        std::move(rules));
    new ScreenFollower(this,
                       [this, scroller, client, fit] { FitClientToScreen(this, scroller, client, fit->Needed()); });
}

void TForm1::BuildMenu()
{
    // Every menu and item has a mnemonic (shown underlined while Alt is held); the captions read as before. The
    // keys are the ones desktop programs use for these commands, shown beside the items.
    const auto action = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        return a;
    };
    QMenu* conversions = menuBar()->addMenu(QStringLiteral("&Conversions"));
    VolumeConversion1 = action(conversions, "VolumeConversion1", QStringLiteral("&Volume Conversion"));
    MassConversion1 = action(conversions, "MassConversion1", QStringLiteral("&Weight Conversion"));

    QMenu* units = menuBar()->addMenu(QStringLiteral("&Units"));
    CommonMassUnits1 = action(units, "CommonMassUnits1", QStringLiteral("&Common Weight Units"));
    AllMassUnits1 = action(units, "AllMassUnits1", QStringLiteral("&All Weight Units"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (QAction* a : {CommonMassUnits1, AllMassUnits1}) {
        a->setCheckable(true);
        group->addAction(a);
    }

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // Ctrl+Z stays with the text fields, which undo their own typing with it; Alt+Backspace, the older desktop key
    // for Undo, reaches the window from any field, as no field edits with it.
    Undo2 = action(edit, "Undo2", QStringLiteral("&Undo"), QKeySequence(Qt::ALT | Qt::Key_Backspace));
    Reset2 = action(edit, "Reset2", QStringLiteral("&Reset"));
    Undo2->setEnabled(false);
    Reset2->setEnabled(false);
    N2 = edit->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    CopyReport1 =
        action(edit, "CopyReport1", QStringLiteral("&Copy Report"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    ExportItems1 =
        action(edit, "ExportItems1", QStringLiteral("E&xport Items (CSV)..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    ImportItems1 =
        action(edit, "ImportItems1", QStringLiteral("&Import Items (CSV)..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    Prices1 = action(edit, "Prices1", QStringLiteral("Price &List..."), QKeySequence(Qt::CTRL | Qt::Key_L));
    CutPlan1 = action(edit, "CutPlan1", QStringLiteral("Cu&t Plan..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    CopyReport1->setEnabled(false);
    ExportItems1->setEnabled(false);
    // The Save and Print buttons as menu items, for their keys.
    N3 = edit->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    SaveReport1 = action(edit, "SaveReport1", QStringLiteral("&Save Report..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    PrintReport1 = action(edit, "PrintReport1", QStringLiteral("&Print Report..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    SaveReport1->setEnabled(false);
    PrintReport1->setEnabled(false);
    N4 = edit->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    Quit1 = action(edit, "Quit1", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    HelpContents = action(help, "HelpContents", QStringLiteral("&Content"), QKeySequence(Qt::Key_F1));
    N1 = help->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Webpage1 = action(help, "Webpage1", QStringLiteral("&Web page"));
    About2 = action(help, "About2", QStringLiteral("&About..."));

    Feedback1 = menuBar()->addAction(QStringLiteral("&Feedback"));
    Feedback1->setObjectName(QStringLiteral("Feedback1"));

    // A key for the shape picker, which no menu offers: from anywhere in the window, the size page included.
    SelectShapeKey = new QAction(this);
    SelectShapeKey->setObjectName(QStringLiteral("SelectShapeKey"));
    SelectShapeKey->setShortcut(QKeySequence(Qt::Key_F4));
    addAction(SelectShapeKey);
}

}  // namespace quillet::ui
