#include "cutting/ui/frmCutPlan.h"

#include "app/ui/Settings.h"
#include "common/ui/ConfirmWrite.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "cutting/CutLengthText.h"
#include "cutting/CutPlanText.h"
#include "cutting/CutSolverModule.h"
#include "items/Report.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quillet::ui {

namespace {

// The window's lengths: typed and shown in millimetres, held in micrometres.
const CutUnit& Unit()
{
    return kCutMillimetres;
}

constexpr int kStockRows = 4;
constexpr int kBarHeight = 22;  // at scale 1; the font decides it when larger
constexpr int kRowGap = 6;
constexpr int kLabelWidth = 150;

QString LengthCell(CutLength length)
{
    return ToQString(CutDecimal(length, Unit()));
}

}  // namespace

CutPlanView::CutPlanView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlanView"));
    setAccessibleName(QStringLiteral("The plan drawn to scale"));
}

void CutPlanView::SetPlan(const CutPlan* plan)
{
    plan_ = plan;
    updateGeometry();
    update();
}

QSize CutPlanView::sizeHint() const
{
    const int rowHeight = std::max(kBarHeight, fontMetrics().height() + 6);
    const int rows = plan_ ? static_cast<int>(plan_->patterns.size()) : 0;
    return {kLabelWidth + 600, std::max(1, rows) * (rowHeight + kRowGap) + kRowGap};
}

void CutPlanView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    if (!plan_ || plan_->patterns.empty())
        return;
    CutLength longest = 0;
    for (const CutPattern& pattern : plan_->patterns)
        longest = std::max(longest, pattern.stockLength);
    const int rowHeight = std::max(kBarHeight, fontMetrics().height() + 6);
    const int left = kLabelWidth;
    const int width = std::max(50, this->width() - left - kRowGap);
    const auto x = [&](CutLength at) {
        return left + static_cast<int>(static_cast<double>(at) * width / static_cast<double>(longest));
    };
    int y = kRowGap;
    for (const CutPattern& pattern : plan_->patterns) {
        painter.setPen(colours.color(QPalette::Text));
        const QString label = QString::number(pattern.bars) + QStringLiteral(" x ") +
                              ToQString(CutLengthText(pattern.stockLength, plan_->unit)) +
                              (pattern.offcut ? QStringLiteral(" (offcut)") : QString());
        painter.drawText(QRect(0, y, left - kRowGap, rowHeight), Qt::AlignVCenter | Qt::AlignRight, label);
        // The bar, then the pieces from its start, the kerfs between them as gaps.
        painter.setBrush(colours.color(QPalette::AlternateBase));
        painter.drawRect(x(0), y, x(pattern.stockLength) - x(0), rowHeight);
        // The trim at the start, then each piece and the kerf after it.
        CutLength at = plan_->trim;
        for (const CutLength cut : pattern.cuts) {
            const QRect piece(x(at), y, std::max(1, x(at + cut) - x(at)), rowHeight);
            painter.setBrush(colours.color(QPalette::Highlight));
            painter.setPen(colours.color(QPalette::Text));
            painter.drawRect(piece);
            const QString text = LengthCell(cut);
            painter.setPen(colours.color(QPalette::HighlightedText));
            if (fontMetrics().horizontalAdvance(text) + 4 <= piece.width())
                painter.drawText(piece, Qt::AlignCenter, text);
            at += cut + plan_->kerf;
        }
        if (pattern.remainder > 0) {
            // The remainder lies inside the far trim.
            const CutLength restEnd = pattern.stockLength - plan_->trim;
            const QRect rest(x(restEnd - pattern.remainder), y,
                             std::max(1, x(restEnd) - x(restEnd - pattern.remainder)), rowHeight);
            painter.setPen(colours.color(QPalette::Text));
            painter.setBrush(pattern.kept ? QBrush(colours.color(QPalette::Mid))
                                          : QBrush(colours.color(QPalette::Text), Qt::BDiagPattern));
            painter.drawRect(rest);
        }
        y += rowHeight + kRowGap;
    }
}

TfrmCutPlan::TfrmCutPlan(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCutPlan"));
    setWindowTitle(QStringLiteral("Cut Plan"));
    const auto label = [this](const char* name, const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setBuddy(buddy);
        return l;
    };
    const auto edit = [this](const char* name, const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    GroupList = new QListWidget(this);
    GroupList->setObjectName(QStringLiteral("GroupList"));
    NotPlannedLabel = new QLabel(this);
    NotPlannedLabel->setObjectName(QStringLiteral("NotPlannedLabel"));
    NotPlannedLabel->setWordWrap(true);
    StockTable = new QTableWidget(kStockRows, 3, this);
    StockTable->setObjectName(QStringLiteral("StockTable"));
    StockTable->setHorizontalHeaderLabels(
        {QStringLiteral("Stock length (mm)"), QStringLiteral("On hand"), QStringLiteral("Price (a bar, or 4.20/m)")});
    StockTable->horizontalHeader()->setStretchLastSection(true);
    KerfEdit = edit("KerfEdit", QStringLiteral("3"));
    TrimEdit = edit("TrimEdit", QStringLiteral("0"));
    MinOffcutEdit = edit("MinOffcutEdit", QStringLiteral("500"));
    PlanButton = button("PlanButton", QStringLiteral("&Plan"));
    PlanButton->setDefault(true);
    CancelButton = button("CancelButton", QStringLiteral("&Cancel"));
    CancelButton->setEnabled(false);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 1000);
    Progress->setTextVisible(false);
    PlanView = new CutPlanView(this);
    PlanScroll = new QScrollArea(this);
    PlanScroll->setObjectName(QStringLiteral("PlanScroll"));
    PlanScroll->setWidget(PlanView);
    PlanScroll->setWidgetResizable(true);
    PlanText = new QPlainTextEdit(this);
    PlanText->setObjectName(QStringLiteral("PlanText"));
    PlanText->setReadOnly(true);
    PrintButton = button("PrintButton", QStringLiteral("P&rint..."));
    CopyButton = button("CopyButton", QStringLiteral("C&opy"));
    SaveButton = button("SaveButton", QStringLiteral("&Save as CSV..."));
    CloseButton = button("CloseButton", QStringLiteral("Close"));

    auto* settings = new QGridLayout;
    settings->addWidget(label("KerfLabel", QStringLiteral("&Kerf (mm):"), KerfEdit), 0, 0);
    settings->addWidget(KerfEdit, 0, 1);
    settings->addWidget(label("TrimLabel", QStringLiteral("&Trim at each end (mm):"), TrimEdit), 1, 0);
    settings->addWidget(TrimEdit, 1, 1);
    settings->addWidget(label("MinOffcutLabel", QStringLiteral("&Minimum offcut (mm):"), MinOffcutEdit), 2, 0);
    settings->addWidget(MinOffcutEdit, 2, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(label("GroupLabel", QStringLiteral("&Groups:"), GroupList));
    left->addWidget(GroupList, 1);
    left->addWidget(NotPlannedLabel);
    left->addWidget(label("StockLabel", QStringLiteral("&Stock:"), StockTable));
    left->addWidget(StockTable);
    left->addLayout(settings);
    auto* run = new QHBoxLayout;
    run->addWidget(PlanButton);
    run->addWidget(CancelButton);
    run->addWidget(Progress, 1);
    left->addLayout(run);
    auto* right = new QVBoxLayout;
    right->addWidget(PlanScroll, 2);
    right->addWidget(PlanText, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintButton);
    buttons->addWidget(CopyButton);
    buttons->addWidget(SaveButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);
    resize(1000, 600);

    poll_ = new QTimer(this);
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, [this] { Guarded([this] { Poll(); }); });
    const auto on = [this](QPushButton* b, void (TfrmCutPlan::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    on(PlanButton, &TfrmCutPlan::PlanClick);
    on(CancelButton, &TfrmCutPlan::CancelClick);
    on(PrintButton, &TfrmCutPlan::PrintClick);
    on(CopyButton, &TfrmCutPlan::CopyClick);
    on(SaveButton, &TfrmCutPlan::SaveClick);
    connect(CloseButton, &QPushButton::clicked, this, &TfrmCutPlan::reject);
    connect(GroupList, &QListWidget::currentRowChanged, this, [this] { Guarded([this] { GroupChange(); }); });
    ReadSettings();
}

TfrmCutPlan::~TfrmCutPlan()
{
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

void TfrmCutPlan::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        Prompts::Ask(this, {QStringLiteral("Cut Plan"), QString::fromLocal8Bit(e.what()), PromptIcon::Error});
    }
}

void TfrmCutPlan::Open(std::span<const ItemInputs> items)
{
    WaitForPlan();
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < items.size(); ++i)
        labels.push_back("Item " + std::to_string(i + 1));
    pieces_ = GroupCutPieces(items, labels);
    GroupList->clear();
    for (const CutPieceGroup& group : pieces_.groups)
        GroupList->addItem(ToQString(group.group.name));
    QStringList skipped;
    for (const CutSkipped& s : pieces_.skipped)
        skipped << ToQString(s.label + ": " + s.reason);
    NotPlannedLabel->setText(skipped.isEmpty() ? QString() : QStringLiteral("Not planned: ") + skipped.join("; "));
    NotPlannedLabel->setVisible(!skipped.isEmpty());
    PlanButton->setEnabled(!pieces_.groups.empty());
    plan_.reset();
    GroupList->setCurrentRow(pieces_.groups.empty() ? -1 : 0);
    GroupChange();
}

void TfrmCutPlan::GroupChange()
{
    if (Solving())
        return;
    plan_.reset();
    PlanView->SetPlan(nullptr);
    PlanText->setPlainText(GroupList->currentRow() < 0 ? QStringLiteral("No booked item is cut from bar stock.")
                                                       : QStringLiteral("Press Plan to plan this group's cuts."));
    for (QPushButton* b : {PrintButton, CopyButton, SaveButton})
        b->setEnabled(false);
}

CutGroup TfrmCutPlan::GroupToSolve() const
{
    const int row = GroupList->currentRow();
    if (row < 0)
        throw CutPlanRefused("No group is selected.");
    CutGroup group = pieces_.groups[static_cast<std::size_t>(row)].group;
    group.unit = Unit();
    for (int r = 0; r < StockTable->rowCount(); ++r) {
        const QString text = StockText(r);
        if (text.isEmpty())
            continue;
        try {
            group.stock.push_back(ReadCutStock(text.toStdString(), LengthUnit::Millimeter));
        } catch (const std::invalid_argument& wrong) {
            throw CutPlanRefused("Stock row " + std::to_string(r + 1) + ": " + wrong.what() + ".");
        }
    }
    const auto length = [](QLineEdit* edit, const char* what) {
        const std::string text = edit->text().trimmed().toStdString();
        if (!text.empty() && text.find_first_not_of("0.") == std::string::npos &&
            std::count(text.begin(), text.end(), '.') <= 1 && text.find('0') != std::string::npos)
            return CutLength{0};
        const std::optional<CutLength> read = CutMicrometres(text, LengthUnit::Millimeter);
        if (!read)
            throw CutPlanRefused(std::string(what) + " '" + text +
                                 "' is not a length in millimetres: a plain decimal number, 0 or more.");
        return *read;
    };
    group.kerf = length(KerfEdit, "The kerf");
    group.trim = length(TrimEdit, "The trim");
    group.minOffcut = length(MinOffcutEdit, "The minimum offcut");
    return group;
}

void TfrmCutPlan::PlanClick()
{
    if (Solving())
        return;
    CutGroup group = GroupToSolve();
    KeepSettings();
    PrepareCutGroup(group);  // the refusals of the input are said at once, before any thread
    progress_ = 0;
    cancel_ = false;
    solved_.reset();
    failed_ = nullptr;
    PlanButton->setEnabled(false);
    CancelButton->setEnabled(true);
    GroupList->setEnabled(false);
    Progress->setValue(0);
    PlanText->setPlainText(QStringLiteral("Planning..."));
    worker_ = std::thread([this, group = std::move(group)] {
        try {
            CutSolveOptions options;
            options.progress = [this](const CutProgress& progress) {
                progress_ = static_cast<int>(progress.done * 1000);
                return !cancel_;
            };
            solved_ = SolveCutPlanInModule(group, options);
        } catch (...) {
            failed_ = std::current_exception();
        }
    });
    poll_->start();
}

void TfrmCutPlan::CancelClick()
{
    cancel_ = true;
    CancelButton->setEnabled(false);
}

void TfrmCutPlan::Poll()
{
    Progress->setValue(progress_);
    if (!worker_.joinable() || (!solved_ && !failed_))
        return;
    ShowOutcome();
}

void TfrmCutPlan::WaitForPlan()
{
    if (!worker_.joinable())
        return;
    worker_.join();
    ShowOutcome();
}

void TfrmCutPlan::ShowOutcome()
{
    if (worker_.joinable())
        worker_.join();
    poll_->stop();
    PlanButton->setEnabled(true);
    CancelButton->setEnabled(false);
    GroupList->setEnabled(true);
    Progress->setValue(solved_ ? 1000 : 0);
    const std::exception_ptr failed = failed_;
    failed_ = nullptr;
    plan_ = std::move(solved_);
    solved_.reset();
    const int row = GroupList->currentRow();
    if (plan_ && row >= 0 && pieces_.groups[static_cast<std::size_t>(row)].kgPerMetre)
        plan_->kgPerLength = *pieces_.groups[static_cast<std::size_t>(row)].kgPerMetre / 1e6;  // micrometres
    PlanView->SetPlan(plan_ ? &*plan_ : nullptr);
    for (QPushButton* b : {PrintButton, CopyButton, SaveButton})
        b->setEnabled(plan_.has_value());
    if (plan_) {
        QStringList lines;
        for (const std::string& line : CutPlanReportLines(*plan_))
            lines << ToQString(line);
        PlanText->setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    PlanText->clear();
    try {
        std::rethrow_exception(failed);
    } catch (const CutSolveCancelled&) {
        PlanText->setPlainText(QStringLiteral("Planning was cancelled."));
    }
}

void TfrmCutPlan::CopyClick()
{
    if (plan_)
        QApplication::clipboard()->setText(PlanText->toPlainText());
}

void TfrmCutPlan::SaveClick()
{
    if (!plan_)
        return;
    const std::optional<SaveTarget> target = AskWhereToSave(this, lastCsvFile_, QStringLiteral("cut plan.csv"),
                                                            QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"));
    if (!target)
        return;
    SaveReportFile(QFile::encodeName(target->path).toStdString(), CutPlanCsvRows(std::span(&*plan_, 1)),
                   target->options);
}

void TfrmCutPlan::PrintClick()
{
    if (plan_ && printLines)
        printLines(PlanText->toPlainText().split(QLatin1Char('\n')));
}

void TfrmCutPlan::reject()
{
    cancel_ = true;
    WaitForPlan();
    QDialog::reject();
}

QString TfrmCutPlan::StockText(int row) const
{
    const auto cell = [&](int column) {
        const QTableWidgetItem* item = StockTable->item(row, column);
        return item ? item->text().trimmed() : QString();
    };
    if (cell(0).isEmpty() && cell(1).isEmpty() && cell(2).isEmpty())
        return {};
    QString text = cell(0);
    if (!cell(1).isEmpty())
        text += QLatin1Char(':') + cell(1);
    if (!cell(2).isEmpty())
        text += QLatin1Char('@') + cell(2);
    return text;
}

void TfrmCutPlan::KeepSettings() const
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->beginGroup(QStringLiteral("CutPlan"));
    QStringList stock;
    for (int r = 0; r < StockTable->rowCount(); ++r)
        if (const QString text = StockText(r); !text.isEmpty())
            stock << text;
    settings->setValue(QStringLiteral("Stock"), stock.join(QLatin1Char(' ')));
    settings->setValue(QStringLiteral("Kerf"), KerfEdit->text().trimmed());
    settings->setValue(QStringLiteral("Trim"), TrimEdit->text().trimmed());
    settings->setValue(QStringLiteral("MinOffcut"), MinOffcutEdit->text().trimmed());
}

void TfrmCutPlan::ReadSettings()
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->beginGroup(QStringLiteral("CutPlan"));
    // The defaults: 6 m bars, as many as needed, a 3 mm kerf, no trim, offcuts from 500 mm.
    const QString stock = settings->value(QStringLiteral("Stock"), QStringLiteral("6000:")).toString();
    int row = 0;
    for (const QString& entry : stock.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (row == StockTable->rowCount())
            break;
        const qsizetype at = entry.indexOf(QLatin1Char('@'));
        const QString bar = entry.left(at);
        const qsizetype colon = bar.indexOf(QLatin1Char(':'));
        StockTable->setItem(row, 0, new QTableWidgetItem(bar.left(colon)));
        StockTable->setItem(row, 1, new QTableWidgetItem(colon < 0 ? QString() : bar.mid(colon + 1)));
        StockTable->setItem(row, 2, new QTableWidgetItem(at < 0 ? QString() : entry.mid(at + 1)));
        ++row;
    }
    KerfEdit->setText(settings->value(QStringLiteral("Kerf"), KerfEdit->text()).toString());
    TrimEdit->setText(settings->value(QStringLiteral("Trim"), TrimEdit->text()).toString());
    MinOffcutEdit->setText(settings->value(QStringLiteral("MinOffcut"), MinOffcutEdit->text()).toString());
}

}  // namespace quillet::ui
