#pragma once

#include "common/FileIO.h"
#include "items/Item.h"
#include "lists/ItemsCsv.h"
#include "prices/PriceList.h"
#include "totals/Accumulator.h"
#include "totals/ValuesInUnits.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPainter;
class QPrinter;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolButton;

namespace quillet::ui {

class MaterialListModel;
class ResultListModel;
class TfrmCutPlan;
class TfrmPrices;

// The main window. It owns the program's state; its handlers read controls, call the computing code of the core
// library and write controls. The handlers live in the files named Unit1*.cpp in the ui/ folder of the subsystem they
// serve; each group below names its file.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- lifecycle: app/ui/Unit1.cpp (controls and menu are built in app/ui/Unit1Layout.cpp) ----
    void FormCreate();
    void FormActivate();
    void FormCloseQuery();
    void FormDestroy();
    void Timer1Timer();

    // ---- materials: materials/ui/Unit1Materials.cpp ----
    void MaterialTypeChange();
    void ComboBox1Change();
    void ComboBox6Change();
    void Add();
    void Remove();
    // After a reload of the list: selects the material that was chosen (entry, or else the first entry of that name)
    // when it is still listed, and runs the material-selection step for it.
    void KeepChosenMaterial(int entry, const QString& name);

    // ---- shapes and the dimension panel: shapes/ui/Unit1DimensionPanel.cpp ----
    void btnShapeClick();
    void ShowShapeParameters();
    void ComboBox3Change();
    // ---- ADD and SUBTRACT: shapes/ui/Unit1Calculate.cpp ----
    void Calculate(QObject* sender);

    // ---- totals, units, undo and reset: totals/ui/Unit1Results.cpp ----
    // Books a computed item with the material selected now (read anew inside the commit) and its block in the
    // selected units, then refreshes the displays. inputs carry the sign; their material is filled in here.
    void CommitItem(ItemInputs inputs, const ComputedItem& item);
    void UpdateMassFactor();
    void UpdateVolumeFactor();
    double SelectedMassFactor() const;
    double SelectedVolumeFactor() const;
    // The selected mass and volume units with their factors.
    DisplayUnits SelectedUnits() const;
    void MassUnitChange();
    void ComboBox16Change();
    void SurfaceUnitChange();
    void CommonMassUnits1Click();
    void AllMassUnits1Click();
    void Undo();
    void Reset();
    // ---- report: totals/ui/Unit1Report.cpp ----
    void BuildReport();
    // The report's footer: the totals in the units selected now.
    std::vector<std::string> ReportFooterLines();
    void btnSaveClick();
    void btnPrintClick();
    void PrintLines(const QStringList& lines);
    // Prints the pages `draw` draws (false: the printer refused a page) on the default printer, or, when there is
    // none, into a PDF file the user chooses, `pdfName` proposed; says so when the job cannot be done.
    void PrintPages(const QString& pdfName, const std::function<bool(QPainter&, QPrinter&)>& draw);
    void CopyReport1Click();
    // ---- item lists in and out: lists/ui/Unit1Lists.cpp ----
    void ImportItems1Click();
    void ExportItems1Click();
    // ---- the user's price list: prices/ui/Unit1Prices.cpp ----
    // Opens the Prices window, built the first time, with the selected material and size in its fields.
    void Prices1Click();
    // The price list as its file stands now, read again whenever the file changed. A file that cannot be read prices
    // nothing, and PricesProblem says why.
    const PriceList& CurrentPrices();
    // The cost line under the results: the last item's cost and the totals, by the price list as it stands now.
    void ShowCosts();
    // ---- cut plans: cutting/ui/Unit1CutPlan.cpp ----
    // Opens the Cut Plan window, built the first time, over the booked items.
    void CutPlan1Click();
    // ---- result lists, continued: totals/ui/Unit1Results.cpp ----
    // Ctrl+C in a result list: the selected lines as plain numbers.
    void CopyResultLines(QListView* list);

    // ---- size calculation page: sizecalc/ui/Unit1SizePage.cpp ----
    void ComboBox2Change();
    void btnCalcLClick();
    void ShapeTypeChange();
    void ComboBox7Change();
    void btnResetClick();
    // Writes the symbol of ComboBox7's unit after every cross-section field.
    void ShowCrossSectionUnit();

    // ---- menu commands, help and links: app/ui/Unit1Links.cpp ----
    void VolumeConversion1Click();
    void MassConversion1Click();
    void Help();
    void Webpage1Click();
    void Feedback1Click();
    void Label24Click();
    void About();

    // ---- state (names as the rest of the program knows them) ----
    bool StartupPending = true;
    float CurrentDensity = 0;
    std::vector<double> UserDensities;
    QString NewMaterialName;
    double NewMaterialDensity = 0;
    Accumulator Totals;
    double MassFactor = 1;
    double VolumeFactor = 1;
    double ItemMassInUnit = 0;
    double TotalMassInUnit = 0;
    double ItemVolumeInUnit = 0;
    double TotalVolumeInUnit = 0;
    QString LastReportFile;  // what the save dialog proposes next
    QString LastExportFile;  // the same for the item list
    // The folder of the last list or report read or written, where the import's open dialog starts.
    QString LastFileFolder;
    // How the last imported list separated its fields, so that Export writes a list back as it came.
    ItemsCsvFormat LastListFormat;

    // ---- controls ----
    // Group " Material "
    QGroupBox* MaterialGroup = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* MaterialType = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* btAdd = nullptr;
    QToolButton* btRemove = nullptr;
    QLabel* Label80 = nullptr;
    QLabel* DensityLabel = nullptr;
    QComboBox* ComboBox6 = nullptr;

    QTabWidget* MainPages = nullptr;

    // Page "Mass / Volume  Calculation", shape and dimensions
    QGroupBox* ShapeGroup = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* btnShape = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* QuantityEdit = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QLabel *LabelA1 = nullptr, *LabelB1 = nullptr, *LabelC1 = nullptr, *LabelD1 = nullptr, *LabelL1 = nullptr;
    QLineEdit *EditA1 = nullptr, *EditB1 = nullptr, *EditC1 = nullptr, *EditD1 = nullptr, *EditL1 = nullptr;
    QLabel* LabelDegrees = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QStackedWidget* PageControl2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QLabel* Label18 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QLabel* SizeNoteLabel = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* EditLL = nullptr;
    QWidget* TabSheet4 = nullptr;
    QLabel *LabelP1 = nullptr, *LabelP2 = nullptr, *LabelP3 = nullptr, *LabelP4 = nullptr, *LabelPL = nullptr;
    QLineEdit *EditP1 = nullptr, *EditP2 = nullptr, *EditP3 = nullptr, *EditP4 = nullptr, *EditPL = nullptr;

    // Results and commands
    QGroupBox* MassGroup = nullptr;
    QLineEdit* Edit7 = nullptr;
    QListView* MassListBox = nullptr;
    QComboBox* CommonUnitMass = nullptr;
    QComboBox* AllUnitMass = nullptr;
    QGroupBox* VolumeGroup = nullptr;
    QLineEdit* Edit10 = nullptr;
    QListView* VolumeListBox = nullptr;
    QComboBox* ComboBox16 = nullptr;
    QGroupBox* SurfaceGroup = nullptr;
    QLineEdit* SurfaceItemEdit = nullptr;  // the last item's outer surface
    QLabel* SurfaceTotalLabel = nullptr;
    QLineEdit* SurfaceTotalEdit = nullptr;  // the total of the surfaces
    QComboBox* SurfaceUnit = nullptr;
    QPushButton* btnAddObject = nullptr;
    QPushButton* btnAddAperture = nullptr;
    QPushButton* btnUndo = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnPrint = nullptr;
    QListWidget* ListBox = nullptr;

    // Page "Size  Calculation"
    QTabWidget* ShapeType = nullptr;
    QWidget* ShapeTypeCube = nullptr;
    QWidget* ShapeTypeBar = nullptr;
    QLabel* CubePicture = nullptr;
    QLabel* BarPicture = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;
    // Round stock: a round bar of diameter D, a round tube of outer diameter D and wall T.
    QWidget* ShapeTypeRoundBar = nullptr;
    QLabel* RoundBarPicture = nullptr;
    QLabel* RoundBarDiameterLabel = nullptr;
    QLineEdit* RoundBarDiameter = nullptr;
    QWidget* ShapeTypeRoundTube = nullptr;
    QLabel* RoundTubePicture = nullptr;
    QLabel *RoundTubeDiameterLabel = nullptr, *RoundTubeWallLabel = nullptr;
    QLineEdit *RoundTubeDiameter = nullptr, *RoundTubeWall = nullptr;
    // The length unit of ComboBox7 after each cross-section field, which is typed in that unit.
    QLabel *Edit2Unit = nullptr, *Edit3Unit = nullptr, *RoundBarDiameterUnit = nullptr,
           *RoundTubeDiameterUnit = nullptr, *RoundTubeWallUnit = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QPushButton* btnCalcL = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* btnReset = nullptr;

    // Bottom strip
    QLabel* Label24 = nullptr;
    QLabel* CostLabel = nullptr;  // the costs, left of the address

    // Menu
    QAction* VolumeConversion1 = nullptr;
    QAction* MassConversion1 = nullptr;
    QAction* CommonMassUnits1 = nullptr;
    QAction* AllMassUnits1 = nullptr;
    QAction* Undo2 = nullptr;
    QAction* Reset2 = nullptr;
    QAction* N2 = nullptr;
    QAction* CopyReport1 = nullptr;
    QAction* ExportItems1 = nullptr;
    QAction* ImportItems1 = nullptr;
    QAction* Prices1 = nullptr;
    QAction* CutPlan1 = nullptr;
    QAction* N3 = nullptr;
    QAction* SaveReport1 = nullptr;
    QAction* PrintReport1 = nullptr;
    QAction* N4 = nullptr;
    QAction* Quit1 = nullptr;
    QAction* HelpContents = nullptr;
    QAction* N1 = nullptr;
    QAction* Webpage1 = nullptr;
    QAction* About2 = nullptr;
    QAction* Feedback1 = nullptr;
    QAction* SelectShapeKey = nullptr;  // F4, in no menu

    QTimer* Timer1 = nullptr;

    ResultListModel* MassLines = nullptr;
    ResultListModel* VolumeLines = nullptr;
    // The names ComboBox1 lists.
    MaterialListModel* MaterialNames = nullptr;
    // Made when first opened, so that start-up does not build it.
    TfrmPrices* PricesWindow = nullptr;
    TfrmCutPlan* CutPlanWindow = nullptr;
    // The price list the costs are worked out with, the identity of the file it was read from and why it could not
    // be read; nothing is read before the first item is booked.
    PriceList Prices;
    bool PricesRead = false;
    std::optional<FileIdentity> PricesIdentity;
    QString PricesProblem;
    // The costs of the first CostedItems booked items, kept so that ADD costs one item, not all of them.
    CostTotals BookedCosts;
    std::size_t CostedItems = 0;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenu();
    void ConnectHandlers();
    void SetUpKeyboardFlow();
    // The dimension fields of every page, in panel order (the quantity is not one of them).
    std::vector<QLineEdit*> EntryFields() const;
    // Focus and selected text on the first dimension field that the current shape shows.
    void FocusFirstField();
    // After a shape was taken in the picker: its family list, or its first dimension field.
    void FocusShapeInput();
    // Shift+Return in the quantity or a dimension field (filtered by the window) presses SUBTRACT.
    bool ShiftReturnSubtracts(QObject* watched, QEvent* event);
    // After ADD or SUBTRACT booked an item: the texts of the fields it was booked from.
    void KeepBookedTexts();
    // Ctrl+Z in one of those fields while it still holds that text undoes the item (the field has nothing of its own
    // to undo since); anywhere else it stays the field's own undo.
    bool CtrlZUndoesTheItem(QObject* watched, QEvent* event);
    // Runs a handler under the general error display.
    void Guarded(const std::function<void()>& handler);
    void SetCommandStates();
    QString SelectedMassUnitName() const;
    // The command states and both displays after the totals changed.
    void ShowTotals();
    void ReloadUserMaterials();
    void ShowUserList(const std::vector<std::string>& names);

    // The quantity and dimension fields with their texts when the last item was booked from them; empty once the
    // totals changed in any other way (Undo, Reset, an import).
    std::vector<std::pair<QLineEdit*, QString>> BookedTexts;
    // The category whose key file ComboBox1 lists as it was parsed (MaterialNames->List()); -1 when the list shows
    // names from anywhere else.
    int ListedCategory = -1;
    // The picture Image1 shows and the pixel ratio it was drawn at: start-up shows the first shape twice, and
    // choosing the same shape again must not cost a redraw.
    std::string_view ShownPicture;
    qreal ShownPictureRatio = 0;
};

}  // namespace quillet::ui
