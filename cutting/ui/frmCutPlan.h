#pragma once

#include "cutting/CutGroups.h"
#include "cutting/CutPlan.h"

#include <QDialog>
#include <QWidget>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;

namespace quillet::ui {

// The plan drawn to scale: a row per cutting pattern, its bars' count and length, the pieces as boxes labelled with
// their lengths, the remainder shaded (kept offcut) or hatched (scrap). Colours from the palette, so a dark palette
// draws it light on dark.
class CutPlanView : public QWidget {
public:
    explicit CutPlanView(QWidget* parent);
    void SetPlan(const CutPlan* plan);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CutPlan* plan_ = nullptr;
};

// The Cut Plan window over the booked items: their groups (material and cross-section), the stock and the saw for
// the group chosen, its plan drawn and as text with its bound, Print, Copy and Save as CSV. A plan is solved on a
// worker thread, with its progress shown and Cancel, so the window never waits on it. The stock and the saw are kept
// per user. Built when first opened.
class TfrmCutPlan : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCutPlan(QWidget* parent);
    ~TfrmCutPlan() override;

    // The booked items whose pieces the window plans. Throws CutPlanRefused for an item whose length is no length.
    void Open(std::span<const ItemInputs> items);

    // Handlers.
    void GroupChange();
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

    // How Print prints the plan's lines: the main window's printer (PDF when there is none).
    std::function<void(const QStringList&)> printLines;

    QListWidget* GroupList = nullptr;
    QLabel* NotPlannedLabel = nullptr;
    QTableWidget* StockTable = nullptr;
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
    CutGroup GroupToSolve() const;
    // A stock row as --stock would give it, "6000:4@12.50"; empty for an empty row.
    QString StockText(int row) const;
    void Poll();
    void ShowOutcome();
    void Guarded(const std::function<void()>& handler);
    void KeepSettings() const;
    void ReadSettings();

    CutPieces pieces_;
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
