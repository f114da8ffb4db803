#pragma once

#include "cutting/CutGroups.h"
#include "cutting/CutPlan.h"
#include "cutting/ui/CutPlanDrawing.h"

#include <QDialog>
#include <QWidget>

#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QPainter;
class QPrinter;
class QTableWidget;
class QTableWidgetItem;
class QTimer;

namespace quillet::ui {

// The plan drawn to scale: a row per cutting pattern, its bars' count and length beside the bar, every piece labelled
// with its length (CutBarLayout), the remainder shaded (kept offcut) or hatched (scrap). Colours from the palette, so
// a dark palette draws it light on dark. Its height follows its width, as the labels under a bar do.
class CutPlanView : public QWidget {
public:
    explicit CutPlanView(QWidget* parent);
    void SetPlan(const CutPlan* plan);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The rows as drawn at a width: where each bar starts and how it is laid out.
    const std::vector<std::pair<QPoint, CutBarLayout>>& Rows(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    int CaptionWidth() const;

    const CutPlan* plan_ = nullptr;
    // The rows at the width last asked for: the layouts ask for the height again and again as they settle, and a
    // plan of hundreds of patterns is laid out once for them all.
    mutable int rowsWidth_ = -1;
    mutable std::vector<std::pair<QPoint, CutBarLayout>> rows_;
};

// The Cut Plan window over the booked items: their groups (material and cross-section), the stock and the saw, the
// offcuts on hand of the group chosen, its plan drawn and as text with its bound, Print, Copy and Save as CSV. A plan
// is solved on a worker thread, with its progress shown and Cancel, so the window never waits on it. The stock
// lengths and the saw are kept per user for every group; the offcuts on hand and the prices typed are kept per user
// for each group, and a group of a standard size the price list prices by the metre or the bar takes that price
// until one is typed. Built when first opened, and kept: opened again over the same items it shows what it showed.
class TfrmCutPlan : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCutPlan(QWidget* parent);
    ~TfrmCutPlan() override;

    // The booked items whose pieces the window plans, and the price list their stock prices default to. Throws
    // CutPlanRefused for an item whose length is no length.
    void Open(std::span<const ItemInputs> items, const PriceList& prices);

    // Handlers.
    void GroupChange();
    void StockChange(QTableWidgetItem* cell);
    void OffcutChange(QTableWidgetItem* cell);
    void PlanClick();
    void CancelClick();
    void CopyClick();
    void SaveClick();
    void PrintClick();
    void reject() override;

    // Blocks until the solve running (if any) ends and shows what it gave: for the tests, and for closing.
    void WaitForPlan();
    bool Solving() const { return worker_.joinable(); }
    const std::optional<CutPlan>& Plan() const { return plan_; }

    // How Print prints the pages drawn: the main window's printer (PDF when there is none, `pdfName` proposed).
    std::function<void(const QString& pdfName, const std::function<bool(QPainter&, QPrinter&)>& draw)> printPages;

    // Whether a stock row's price is the price list's (not typed), for the tests.
    bool PriceFromList(int row) const;

    QListWidget* GroupList = nullptr;
    QLabel* NotPlannedLabel = nullptr;
    QTableWidget* StockTable = nullptr;
    QTableWidget* OffcutTable = nullptr;
    QLineEdit* KerfEdit = nullptr;
    QLineEdit* TrimEdit = nullptr;
    QLineEdit* MinOffcutEdit = nullptr;
    QPushButton* PlanButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QProgressBar* Progress = nullptr;
    QScrollArea* PlanScroll = nullptr;
    CutPlanView* PlanView = nullptr;
    QPlainTextEdit* PlanText = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    // What is kept of a group between openings and per user: its offcuts on hand as typed, and the prices typed for
    // its stock lengths (by the length in micrometres).
    struct GroupInputs {
        std::vector<std::pair<QString, QString>> offcuts;
        std::map<CutLength, QString> prices;
    };

    const CutPieceGroup* CurrentGroup() const;
    CutGroup GroupToSolve() const;
    // A stock row as --stock would give it, "6000:4@12.50"; empty for an empty row.
    QString StockText(int row) const;
    // The tables into kept_ for the group they show, and the tables from it for the group chosen now.
    void StoreGroupInputs();
    void ShowGroupInputs();
    // A stock row's price cell: the price kept for the row's length, else the price list's, else empty. With
    // keepTyped a price typed in the row stays with it (its length was changed, or the price list).
    void FillPrice(int row, bool keepTyped);
    void ShowPlan();
    void Poll();
    void ShowOutcome();
    void Guarded(const std::function<void()>& handler);
    void KeepSettings();
    void ReadSettings();

    CutPieces pieces_;
    std::vector<std::optional<std::string>> listPrices_;  // per group of pieces_: the price list's stock price
    std::map<std::string, GroupInputs> kept_;             // by group name
    std::string shownGroup_;                              // whose inputs the tables show
    bool filling_ = false;                                // the window, not the user, is writing the tables
    bool opened_ = false;
    std::optional<CutPlan> plan_;
    QString lastCsvFile_;
    QTimer* poll_ = nullptr;
    // The worker and what it hands back; the window reads them only after joining it.
    std::thread worker_;
    std::atomic<int> progress_{0};  // per mille
    std::atomic<bool> cancel_{false};
    std::optional<CutPlan> solved_;
    std::exception_ptr failed_;
};

}  // namespace quillet::ui
