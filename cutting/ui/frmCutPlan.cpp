/*
 * Collects the stock, offcuts and saw settings for one group of pieces, solves the cuts on a
 * worker thread and shows the plan as scaled bars and as text. Open groups the items and fills the
 * tables; PlanClick checks the input and starts the worker; a timer on the window's thread follows
 * its progress until ShowOutcome joins it and moves the result into plan_. The drawing, printing
 * and CSV export read plan_, and the view holds a bare pointer to it, so ShowPlan has to follow a
 * change of plan_. What is typed for a group lives in kept_ under its name, and shownGroup_ says
 * whose input the tables hold, so StoreGroupInputs must run before ShowGroupInputs.
 */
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
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quillet::ui {

namespace {

// The window's lengths: typed and shown in millimetres, held in micrometres.
const CutUnit& Unit()
{
    // Must stay the same unit as the LengthUnit::Millimeter used for reading: KeepSettings writes
    // the price lengths in this unit and ReadSettings reads them back as millimetres.
    return kCutMillimetres;
}

// The stock table does not grow: ReadSettings drops stored entries beyond this many.
constexpr int kStockRows = 4;
constexpr int kOffcutRows = 3;  // at first; a row is added whenever the last one is filled
// Serves as the space between rows and as the margin around them, in pixels.
constexpr int kRowGap = 6;
// A narrower view does not squeeze the bars below this; Rows lays them out at this width instead.
constexpr int kMinBarWidth = 300;
// A price cell the price list filled, not the user.
constexpr int kFromPriceList = Qt::UserRole;

// A cell that was never filled has no item at all; it reads as empty, the same as one holding
// blanks.
QString CellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// A table as tall as its header and `rows` rows, and wide enough for its headers, so that the window shows them whole
// without scrolling at any font size.
void FitTable(QTableWidget* table, int rows)
{
    // The rows get their final height first, because the first row's height stands for all of them
    // below.
    table->resizeRowsToContents();
    const int rowHeight = table->rowCount() > 0 ? table->rowHeight(0) : table->fontMetrics().height() + 8;
    // With a header of 24, rows of 30 and a frame of 1, four rows give 24 + 4 * 30 + 2 = 146
    // pixels.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + rows * rowHeight +
                            2 * table->frameWidth());
    // Equal limits pin the height, so an offcut table that gains rows scrolls instead of pushing
    // the window taller.
    table->setMaximumHeight(table->minimumHeight());
    int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth();
    for (int column = 0; column < table->columnCount(); ++column)
        width += table->horizontalHeader()->sectionSizeHint(column);
    table->setMinimumWidth(width);
}

}  // namespace

CutPlanView::CutPlanView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlanView"));
    setAccessibleName(QStringLiteral("The plan drawn to scale"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The height depends on the width: in a narrower bar fewer lengths fit on their pieces, and
    // the labels under it may need more lines.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Keeps the pointer, not a copy: the plan must stay alive until the next SetPlan. Null shows an
// empty view.
void CutPlanView::SetPlan(const CutPlan* plan)
{
    plan_ = plan;
    // No real width is -1, so the next Rows call lays out afresh. The pointer alone would not tell
    // a new plan from the old one, since the window passes the same address for both.
    rowsWidth_ = -1;
    updateGeometry();
    update();
}

// The captions and bars are measured with the font, so a layout made with the old one no longer
// fits even at the same width.
void CutPlanView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        rowsWidth_ = -1;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

// One column for all captions, as wide as the widest plus a gap on both sides, so that the bars
// start at the same x.
int CutPlanView::CaptionWidth() const
{
    int widest = 0;
    if (plan_)
        for (const CutPattern& pattern : plan_->patterns)
            widest = std::max(widest, fontMetrics().horizontalAdvance(PatternCaption(*plan_, pattern)));
    return widest + 2 * kRowGap;
}

// Lays the plan out for a width and remembers it, as painting and sizing ask for the same width
// repeatedly. The reference is good until a call with another width or a reset of rowsWidth_
// rebuilds the rows.
const std::vector<std::pair<QPoint, CutBarLayout>>& CutPlanView::Rows(int width) const
{
    if (width == rowsWidth_)
        return rows_;
    // Set before the plan is checked, so that the empty result without a plan is remembered as
    // well.
    rowsWidth_ = width;
    std::vector<std::pair<QPoint, CutBarLayout>>& rows = rows_;
    rows.clear();
    if (!plan_)
        return rows;
    const int left = CaptionWidth();
    // With captions taking 150, a width of 800 leaves 800 - 150 - 6 = 644 for the bar; a width of
    // 400 would leave 244 and gets 300.
    const int barWidth = std::max(kMinBarWidth, width - left - kRowGap);
    const CutLength longest = LongestBar(*plan_);
    int y = kRowGap;
    for (const CutPattern& pattern : plan_->patterns) {
        CutBarLayout layout(*plan_, pattern, longest, barWidth, fontMetrics());
        // Taken before the layout is moved into the row.
        const int height = layout.Height();
        rows.emplace_back(QPoint(left, y), std::move(layout));
        y += height + kRowGap;
    }
    return rows;
}

// The last row's y already counts the top margin and the rows before it: heights of 40 and 60 put
// the rows at 6 and 52, and the view is 52 + 60 + 6 = 118 high.
int CutPlanView::heightForWidth(int width) const
{
    const auto& rows = Rows(width);
    return rows.empty() ? kRowGap : rows.back().first.y() + rows.back().second.Height() + kRowGap;
}

// Exactly the width at which Rows arrives at the minimum bar width.
QSize CutPlanView::sizeHint() const
{
    const int width = CaptionWidth() + kMinBarWidth + kRowGap;
    return {width, heightForWidth(width)};
}

void CutPlanView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const CutPlanColours colours = CutPlanColours::Of(palette());
    // Before the check for a plan, so that an empty view gets its background too.
    painter.fillRect(rect(), colours.paper);
    if (!plan_)
        return;
    const auto& rows = Rows(width());
    // Rows makes one row per pattern in the plan's order, so the index finds the caption's pattern
    // as well.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [at, layout] = rows[i];
        // Only the rows the scroll area shows: a plan of hundreds of patterns is painted a screenful at a time.
        if (at.y() > event->rect().bottom() || at.y() + layout.Height() < event->rect().top())
            continue;
        painter.setPen(colours.text);
        // Centred on the bar's own height, not on the row's, so the caption stays level with the
        // bar however many label lines hang below it.
        painter.drawText(QRect(0, at.y(), at.x() - kRowGap, layout.BarHeight()), Qt::AlignVCenter | Qt::AlignRight,
                         PatternCaption(*plan_, plan_->patterns[i]));
        layout.Draw(painter, at, colours);
    }
}

TfrmCutPlan::TfrmCutPlan(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCutPlan"));
    setWindowTitle(QStringLiteral("Cut Plan"));
    const auto label = [this](const char* name, const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        // The buddy takes the focus when the label's & letter is pressed with Alt.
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
        // Push buttons in a dialog are auto-default, and Enter would press whichever has the
        // focus; without it Enter belongs to the default button, Plan.
        b->setAutoDefault(false);
        return b;
    };
    const auto table = [this](const char* name, int rows, const QStringList& headers) {
        auto* t = new QTableWidget(rows, static_cast<int>(headers.size()), this);
        t->setObjectName(QLatin1String(name));
        t->setHorizontalHeaderLabels(headers);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        return t;
    };
    GroupList = new QListWidget(this);
    GroupList->setObjectName(QStringLiteral("GroupList"));
    NotPlannedLabel = new QLabel(this);
    NotPlannedLabel->setObjectName(QStringLiteral("NotPlannedLabel"));
    NotPlannedLabel->setWordWrap(true);
    StockTable = table(
        "StockTable", kStockRows,
        {QStringLiteral("Stock length (mm)"), QStringLiteral("On hand"), QStringLiteral("Price (a bar, or 4.20/m)")});
    OffcutTable = table("OffcutTable", kOffcutRows, {QStringLiteral("Offcut length (mm)"), QStringLiteral("Count")});
    KerfEdit = edit("KerfEdit", QStringLiteral("3"));
    TrimEdit = edit("TrimEdit", QStringLiteral("0"));
    MinOffcutEdit = edit("MinOffcutEdit", QStringLiteral("500"));
    PlanButton = button("PlanButton", QStringLiteral("&Plan"));
    PlanButton->setDefault(true);
    CancelButton = button("CancelButton", QStringLiteral("&Cancel"));
    CancelButton->setEnabled(false);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    // Thousandths: the worker reports its done fraction times 1000.
    Progress->setRange(0, 1000);
    Progress->setTextVisible(false);
    PlanView = new CutPlanView(this);
    PlanScroll = new QScrollArea(this);
    PlanScroll->setObjectName(QStringLiteral("PlanScroll"));
    PlanScroll->setWidget(PlanView);
    // The view follows the scroll area's width, and its height then comes from heightForWidth.
    PlanScroll->setWidgetResizable(true);
    PlanText = new QPlainTextEdit(this);
    PlanText->setObjectName(QStringLiteral("PlanText"));
    PlanText->setReadOnly(true);
    PrintButton = button("PrintButton", QStringLiteral("P&rint..."));
    CopyButton = button("CopyButton", QStringLiteral("C&opy"));
    SaveButton = button("SaveButton", QStringLiteral("Sa&ve as CSV..."));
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
    left->addWidget(label("OffcutLabel", QStringLiteral("O&ffcuts on hand, cut first:"), OffcutTable));
    left->addWidget(OffcutTable);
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
    // After the headers are set, because both the height and the width are measured from them.
    FitTable(StockTable, kStockRows);
    FitTable(OffcutTable, kOffcutRows);
    resize(1000, 640);

    poll_ = new QTimer(this);
    // The worker touches no widget; this timer brings its progress and its result to the window's
    // thread.
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, [this] { Guarded([this] { Poll(); }); });
    // Handlers run through Guarded because an exception must not travel out of a slot into Qt's
    // event loop.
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
    connect(StockTable, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* cell) { Guarded([this, cell] { StockChange(cell); }); });
    connect(OffcutTable, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* cell) { Guarded([this, cell] { OffcutChange(cell); }); });
    // Comes last: it needs the widgets, takes their initial texts as defaults, and the stock cells
    // it sets pass through StockChange.
    ReadSettings();
}

// The worker uses this object, and destroying a thread that is still joinable ends the program, so
// it is told to stop and waited for. Its outcome is dropped.
TfrmCutPlan::~TfrmCutPlan()
{
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

// Runs a handler and shows a std::exception thrown by it as a message, which is how the refusals
// thrown by GroupToSolve reach the user.
void TfrmCutPlan::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        Prompts::Ask(this, {QStringLiteral("Cut Plan"), QString::fromLocal8Bit(e.what()), PromptIcon::Error});
    }
}

namespace {

// Order and split count: 4 of 120 is not the same as 2 of 120 followed by 2 of 120. The
// four-iterator std::equal also returns false for lists of different length, so neither is read
// past its end.
bool SamePieces(const CutPieces& a, const CutPieces& b)
{
    const auto samePiece = [](const CutPiece& x, const CutPiece& y) {
        return x.length == y.length && x.count == y.count && x.label == y.label;
    };
    const auto sameGroup = [&](const CutPieceGroup& x, const CutPieceGroup& y) {
        return x.group.name == y.group.name && std::equal(x.group.pieces.begin(), x.group.pieces.end(),
                                                          y.group.pieces.begin(), y.group.pieces.end(), samePiece);
    };
    const auto sameSkipped = [](const CutSkipped& x, const CutSkipped& y) {
        return x.label == y.label && x.reason == y.reason;
    };
    return std::equal(a.groups.begin(), a.groups.end(), b.groups.begin(), b.groups.end(), sameGroup) &&
           std::equal(a.skipped.begin(), a.skipped.end(), b.skipped.begin(), b.skipped.end(), sameSkipped);
}

}  // namespace

void TfrmCutPlan::Open(std::span<const ItemInputs> items, const PriceList& prices)
{
    // A result still on its way belongs to the old pieces and has to be taken in before they are
    // replaced.
    WaitForPlan();
    // Files the tables under the group they were typed for, before shownGroup_ moves on.
    StoreGroupInputs();
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < items.size(); ++i)
        labels.push_back("Item " + std::to_string(i + 1));
    CutPieces pieces = GroupCutPieces(items, labels);
    // Runs parallel to the groups: FillPrice looks up a price by the row chosen in the list. The
    // early return below keeps the old pieces_, whose groups are equal and in the same order, so
    // the indexes still match.
    listPrices_.clear();
    for (const CutPieceGroup& group : pieces.groups)
        listPrices_.push_back(PriceListStockPrice(prices, group));
    if (opened_ && SamePieces(pieces, pieces_)) {
        // The same items as last time: the group, its plan and the tables as they were; only the price list may
        // have changed under the prices it filled in.
        for (int row = 0; row < StockTable->rowCount(); ++row)
            FillPrice(row, true);
        return;
    }
    opened_ = true;
    // Other items: the group chosen stays chosen while it is there, and its plan stays while its pieces are the same.
    const std::string chosen = shownGroup_;
    const CutPieceGroup* before = CurrentGroup();
    // A copy, since `before` points into pieces_, which is about to be replaced.
    std::optional<CutPieceGroup> planned;
    if (before && plan_)
        planned = *before;
    pieces_ = std::move(pieces);
    // The first group unless the one chosen before is found by name; -1 selects nothing when there
    // are no groups.
    int row = pieces_.groups.empty() ? -1 : 0;
    for (std::size_t g = 0; g < pieces_.groups.size(); ++g)
        if (pieces_.groups[g].group.name == chosen)
            row = static_cast<int>(g);
    // Wraps each group as a list of one to reuse the comparison. A group of the same name with one
    // more piece fails it, and its plan is dropped.
    const bool keepPlan =
        planned && row >= 0 &&
        SamePieces(CutPieces{{*planned}, {}}, CutPieces{{pieces_.groups[static_cast<std::size_t>(row)]}, {}});
    std::optional<CutPlan> plan = keepPlan ? std::move(plan_) : std::nullopt;
    {
        // Clearing and reselecting would otherwise fire GroupChange, which stores the tables and
        // discards the plan while the list is half filled.
        const QSignalBlocker quiet(GroupList);
        GroupList->clear();
        for (const CutPieceGroup& group : pieces_.groups)
            GroupList->addItem(ToQString(group.group.name));
        GroupList->setCurrentRow(row);
    }
    QStringList skipped;
    for (const CutSkipped& s : pieces_.skipped)
        skipped << ToQString(s.label + ": " + s.reason);
    NotPlannedLabel->setText(skipped.isEmpty() ? QString() : QStringLiteral("Not planned: ") + skipped.join("; "));
    NotPlannedLabel->setVisible(!skipped.isEmpty());
    PlanButton->setEnabled(!pieces_.groups.empty());
    // Moves shownGroup_ to the new selection and fills the tables, the work GroupChange would have
    // done.
    ShowGroupInputs();
    plan_ = std::move(plan);
    ShowPlan();
}

// Points into pieces_, so it is good until Open replaces them; null when nothing is selected.
const CutPieceGroup* TfrmCutPlan::CurrentGroup() const
{
    const int row = GroupList->currentRow();
    return row >= 0 && row < static_cast<int>(pieces_.groups.size()) ? &pieces_.groups[static_cast<std::size_t>(row)]
                                                                     : nullptr;
}

void TfrmCutPlan::GroupChange()
{
    if (Solving())
        return;
    // The order matters: storing uses the old shownGroup_ and showing changes it. Swapped, the old
    // group's offcuts would be lost and the new group's filed again in their place.
    StoreGroupInputs();
    ShowGroupInputs();
    plan_.reset();
    ShowPlan();
}

void TfrmCutPlan::ShowPlan()
{
    // Also needed when there is no plan, so that the view lets go of the one it was pointing to.
    PlanView->SetPlan(plan_ ? &*plan_ : nullptr);
    for (QPushButton* b : {PrintButton, CopyButton, SaveButton})
        b->setEnabled(plan_.has_value());
    if (!plan_) {
        PlanText->setPlainText(GroupList->currentRow() < 0 ? QStringLiteral("No booked item is cut from bar stock.")
                                                           : QStringLiteral("Press Plan to plan this group's cuts."));
        return;
    }
    QStringList lines;
    for (const std::string& line : CutPlanReportLines(*plan_))
        lines << ToQString(line);
    PlanText->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmCutPlan::StoreGroupInputs()
{
    // No group is shown yet, or there are none, so there is no name to file the input under.
    if (shownGroup_.empty())
        return;
    GroupInputs& inputs = kept_[shownGroup_];
    // Offcuts are rebuilt from the table, half-filled rows included, so that an unfinished row
    // comes back as typed.
    inputs.offcuts.clear();
    for (int row = 0; row < OffcutTable->rowCount(); ++row) {
        const QString length = CellText(OffcutTable, row, 0);
        const QString count = CellText(OffcutTable, row, 1);
        if (!length.isEmpty() || !count.isEmpty())
            inputs.offcuts.emplace_back(length, count);
    }
    // Prices are merged instead: a length no longer in the table keeps its stored price for when
    // it returns. The key is the length in micrometres, 6000 mm being 6000000, not the text as
    // typed. A row without a readable length has no key and is passed over.
    for (int row = 0; row < StockTable->rowCount(); ++row) {
        const std::optional<CutLength> length =
            CutMicrometres(CellText(StockTable, row, 0).toStdString(), LengthUnit::Millimeter);
        if (!length)
            continue;
        // A price the list filled in is not kept: the list's price as it stands next time is.
        const QString price = CellText(StockTable, row, 2);
        if (price.isEmpty() || PriceFromList(row))
            inputs.prices.erase(*length);
        else
            inputs.prices[*length] = price;
    }
}

void TfrmCutPlan::ShowGroupInputs()
{
    const CutPieceGroup* group = CurrentGroup();
    shownGroup_ = group ? group->group.name : std::string();
    const auto found = kept_.find(shownGroup_);
    // Something for the reference below to bind to when the group has nothing stored.
    const std::vector<std::pair<QString, QString>> none;
    const auto& offcuts = found == kept_.end() ? none : found->second.offcuts;
    // Setting items raises itemChanged; the flag keeps OffcutChange from adding rows while the
    // table is being filled.
    filling_ = true;
    // Room for the stored offcuts and one empty row: five give max(3, 6) = 6 rows, one gives
    // max(3, 2) = 3.
    OffcutTable->setRowCount(std::max(kOffcutRows, static_cast<int>(offcuts.size()) + 1));
    for (int row = 0; row < OffcutTable->rowCount(); ++row) {
        const bool typed = row < static_cast<int>(offcuts.size());
        OffcutTable->setItem(row, 0, new QTableWidgetItem(typed ? offcuts[static_cast<std::size_t>(row)].first : ""));
        OffcutTable->setItem(row, 1, new QTableWidgetItem(typed ? offcuts[static_cast<std::size_t>(row)].second : ""));
    }
    filling_ = false;
    // The prices in the cells belong to the group shown before, so not even typed ones are kept.
    for (int row = 0; row < StockTable->rowCount(); ++row)
        FillPrice(row, false);
}

bool TfrmCutPlan::PriceFromList(int row) const
{
    const QTableWidgetItem* price = StockTable->item(row, 2);
    return price && price->data(kFromPriceList).toBool();
}

// Chooses a row's price in order: the one typed in the cell when keepTyped is set, the one stored
// for this group and length, the price list's, and otherwise none. A row without a readable length
// gets an empty price.
void TfrmCutPlan::FillPrice(int row, bool keepTyped)
{
    QTableWidgetItem* cell = StockTable->item(row, 2);
    // An emptied cell does not count as typed, so clearing a price lets the list's come back at
    // the next fill.
    if (keepTyped && cell && !cell->text().trimmed().isEmpty() && !cell->data(kFromPriceList).toBool())
        return;
    const std::optional<CutLength> length =
        CutMicrometres(CellText(StockTable, row, 0).toStdString(), LengthUnit::Millimeter);
    QString price;
    bool fromList = false;
    if (length) {
        const auto found = kept_.find(shownGroup_);
        const int g = GroupList->currentRow();
        if (found != kept_.end() && found->second.prices.count(*length))
            price = found->second.prices.at(*length);
        else if (g >= 0 && static_cast<std::size_t>(g) < listPrices_.size() &&
                 listPrices_[static_cast<std::size_t>(g)]) {
            price = ToQString(*listPrices_[static_cast<std::size_t>(g)]);
            fromList = true;
        }
    }
    filling_ = true;
    // A new item instead of a changed one, so that no italics or tooltip of an earlier list price
    // stay behind. The table deletes the item it replaces, so `cell` must not be used after
    // setItem.
    auto* item = new QTableWidgetItem(price);
    item->setData(kFromPriceList, fromList);
    if (fromList) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setToolTip(QStringLiteral("From the price list (Edit > Price List...); type a price to use another."));
    }
    StockTable->setItem(row, 2, item);
    filling_ = false;
}

void TfrmCutPlan::StockChange(QTableWidgetItem* cell)
{
    if (filling_)
        return;
    if (cell->column() == 2) {
        // Typed: the user's price from now on, in plain letters.
        if (!cell->data(kFromPriceList).toBool())
            return;
        // Changing the data, font and tooltip raises itemChanged again for this very cell.
        filling_ = true;
        cell->setData(kFromPriceList, false);
        QFont font = cell->font();
        font.setItalic(false);
        cell->setFont(font);
        cell->setToolTip(QString());
        filling_ = false;
        return;
    }
    // A new length may have another price. The count on hand has no bearing on it.
    if (cell->column() == 0)
        FillPrice(cell->row(), true);
}

// Acts when the last row gets text in either column. The new row has no items yet, which CellText
// reads as empty.
void TfrmCutPlan::OffcutChange(QTableWidgetItem* cell)
{
    if (filling_ || cell->row() != OffcutTable->rowCount() - 1 || cell->text().trimmed().isEmpty())
        return;
    // There is always an empty row to type the next offcut into.
    OffcutTable->insertRow(OffcutTable->rowCount());
}

// Builds the solver's input from a copy of the chosen group and the text in the window, leaving
// pieces_ untouched. The first entry that can't be read throws CutPlanRefused with a message
// naming its row, counted from 1, or its field.
CutGroup TfrmCutPlan::GroupToSolve() const
{
    const CutPieceGroup* chosen = CurrentGroup();
    if (!chosen)
        throw CutPlanRefused("No group is selected.");
    CutGroup group = chosen->group;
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
    for (int r = 0; r < OffcutTable->rowCount(); ++r) {
        const QString length = CellText(OffcutTable, r, 0);
        const QString count = CellText(OffcutTable, r, 1);
        if (length.isEmpty() && count.isEmpty())
            continue;
        const std::string where = "Offcut row " + std::to_string(r + 1) + ": ";
        // Asked for here, so that the message is about the missing count. A count without a length
        // goes on to ReadCutOffcut as ':2'.
        if (count.isEmpty())
            throw CutPlanRefused(where + "how many offcuts of '" + length.toStdString() +
                                 "' mm are on hand? Type the count beside the length.");
        try {
            // A length of 1200 and a count of 2 are read as '1200:2'.
            group.offcuts.push_back(
                ReadCutOffcut((length + QLatin1Char(':') + count).toStdString(), LengthUnit::Millimeter));
        } catch (const std::invalid_argument& wrong) {
            throw CutPlanRefused(where + wrong.what() + ".");
        }
    }
    const auto length = [](QLineEdit* edit, const char* what) {
        const std::string text = edit->text().trimmed().toStdString();
        // Zero is recognised here without asking CutMicrometres: '0', '0.00' and '.0' pass. '.'
        // has no digit and '0.0.0' has two points, so they go on to be read like other text.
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
    // May throw, and does so before anything is changed, so a refused input leaves the window as
    // it was.
    CutGroup group = GroupToSolve();
    // Before the next check, so that input refused there is still remembered.
    KeepSettings();
    PrepareCutGroup(group);  // the refusals of the input are said at once, before any thread
    // The state shared with the worker is reset before the thread exists; afterwards these lines
    // could wipe out what it has already reported.
    progress_ = 0;
    cancel_ = false;
    solved_.reset();
    failed_ = nullptr;
    PlanButton->setEnabled(false);
    CancelButton->setEnabled(true);
    // The group must stay chosen until the end: ShowOutcome takes the weight per metre from the
    // current one.
    GroupList->setEnabled(false);
    Progress->setValue(0);
    PlanText->setPlainText(QStringLiteral("Planning..."));
    // The worker owns its group, so the tables may be edited meanwhile. It also holds `this`,
    // which is why the destructor joins it.
    worker_ = std::thread([this, group = std::move(group)] {
        try {
            CutSolveOptions options;
            options.progress = [this](const CutProgress& progress) {
                // A done fraction of 0.425 becomes 425 on the bar. Returning false asks the solver
                // to stop, so a cancel takes effect at its next progress call.
                progress_ = static_cast<int>(progress.done * 1000);
                return !cancel_;
            };
            solved_ = SolveCutPlanInModule(group, options);
        } catch (...) {
            // An exception leaving a thread's function would end the program; it is carried over
            // for ShowOutcome to throw again.
            failed_ = std::current_exception();
        }
    });
    poll_->start();
}

// Only asks: the window is released by ShowOutcome once the worker has ended. A solve that
// finishes before it notices still delivers its plan.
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

// Blocks the window's thread until the worker ends, then takes in its outcome as Poll would.
void TfrmCutPlan::WaitForPlan()
{
    // Without a worker there is no outcome, and ShowOutcome would replace a finished plan with
    // nothing.
    if (!worker_.joinable())
        return;
    worker_.join();
    ShowOutcome();
}

// Needs a worker that has ended with either a plan or an exception. It puts the window back in
// order first and throws a failure last, so that the buttons work again by the time a message
// appears.
void TfrmCutPlan::ShowOutcome()
{
    // WaitForPlan has already joined, and joining twice throws.
    if (worker_.joinable())
        worker_.join();
    poll_->stop();
    PlanButton->setEnabled(true);
    CancelButton->setEnabled(false);
    GroupList->setEnabled(true);
    Progress->setValue(solved_ ? 1000 : 0);
    const std::exception_ptr failed = failed_;
    failed_ = nullptr;
    // A failed or cancelled solve leaves solved_ empty, so this also removes the plan shown
    // before.
    plan_ = std::move(solved_);
    // A moved-from optional still counts as filled; left so, it would pass for a result.
    solved_.reset();
    if (const CutPieceGroup* group = CurrentGroup(); plan_ && group && group->kgPerMetre)
        plan_->kgPerLength = *group->kgPerMetre / 1e6;  // micrometres
    ShowPlan();
    if (plan_)
        return;
    try {
        // A cancel is an answer, not an error, and gets a line of text. Other failures pass on to
        // the caller; from the timer, Guarded shows them.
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
    // The export takes a span of plans and gets one of a single plan. encodeName gives the path in
    // the encoding the file system expects.
    SaveReportFile(QFile::encodeName(target->path).toStdString(), CutPlanCsvRows(std::span(&*plan_, 1)),
                   target->options);
}

void TfrmCutPlan::PrintClick()
{
    // The main window supplies printPages after creating this one; until then there is nothing to
    // print with.
    if (!plan_ || !printPages)
        return;
    const CutPlan plan = *plan_;
    // The drawing function refers to the local copy, so printPages must be done with it when it
    // returns.
    printPages(QStringLiteral("cut plan.pdf"),
               [&plan](QPainter& painter, QPrinter& printer) { return PrintCutPlan(painter, printer, plan); });
}

// Escape and the title bar's close button arrive here too.
void TfrmCutPlan::reject()
{
    // Set before the wait, which would otherwise last until the whole solve is finished.
    cancel_ = true;
    WaitForPlan();
    KeepSettings();
    QDialog::reject();
}

QString TfrmCutPlan::StockText(int row) const
{
    const auto cell = [&](int column) { return CellText(StockTable, row, column); };
    if (cell(0).isEmpty() && cell(1).isEmpty() && cell(2).isEmpty())
        return {};
    QString text = cell(0);
    if (!cell(1).isEmpty())
        text += QLatin1Char(':') + cell(1);
    if (!cell(2).isEmpty())
        text += QLatin1Char('@') + cell(2);
    return text;
}

void TfrmCutPlan::KeepSettings()
{
    // Brings kept_ up to date with the tables on the screen before it is written.
    StoreGroupInputs();
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->beginGroup(QStringLiteral("CutPlan"));
    // The stock lengths and counts on hand, which every group starts from; the prices are each group's own.
    QStringList stock;
    for (int r = 0; r < StockTable->rowCount(); ++r) {
        const QString length = CellText(StockTable, r, 0);
        const QString count = CellText(StockTable, r, 1);
        if (!length.isEmpty() || !count.isEmpty())
            stock << length + QLatin1Char(':') + count;
    }
    // One string with spaces between the bars: 6000 with 10 on hand and 2500 with no count become
    // '6000:10 2500:'.
    settings->setValue(QStringLiteral("Stock"), stock.join(QLatin1Char(' ')));
    settings->setValue(QStringLiteral("Kerf"), KerfEdit->text().trimmed());
    settings->setValue(QStringLiteral("Trim"), TrimEdit->text().trimmed());
    settings->setValue(QStringLiteral("MinOffcut"), MinOffcutEdit->text().trimmed());
    // Without a size given, the array's size follows from the indexes set below, so groups left
    // over from a longer list are not read back.
    settings->beginWriteArray(QStringLiteral("Groups"));
    int index = 0;
    for (const auto& [name, inputs] : kept_) {
        if (inputs.offcuts.empty() && inputs.prices.empty())
            continue;
        // Counted apart from the loop, so that groups with nothing to keep leave no gaps in the
        // array.
        settings->setArrayIndex(index++);
        settings->setValue(QStringLiteral("Name"), ToQString(name));
        QStringList offcuts;
        // A flat list, length and count in turn, which ReadSettings takes apart in pairs.
        for (const auto& [length, count] : inputs.offcuts)
            offcuts << length << count;
        settings->setValue(QStringLiteral("Offcuts"), offcuts);
        QStringList prices;
        for (const auto& [length, price] : inputs.prices)
            prices << ToQString(CutDecimal(length, Unit())) << price;
        settings->setValue(QStringLiteral("Prices"), prices);
    }
    settings->endArray();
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
        // Without an '@' indexOf gives -1, and left(-1) is the whole text: '6000:10@25' and
        // '6000:10' both give '6000:10'.
        const QString bar = entry.left(entry.indexOf(QLatin1Char('@')));  // a price kept before prices were per group
        const qsizetype colon = bar.indexOf(QLatin1Char(':'));
        // No group is chosen yet, so StockChange finds no price for the length; ShowGroupInputs
        // fills the prices in once Open has run.
        StockTable->setItem(row, 0, new QTableWidgetItem(bar.left(colon)));
        // '6000:' has its colon at 4, and mid(5) is empty: no count was typed. An entry with no
        // colon is a length alone.
        StockTable->setItem(row, 1, new QTableWidgetItem(colon < 0 ? QString() : bar.mid(colon + 1)));
        ++row;
    }
    // The text the constructor gave the field is the default when nothing is stored.
    KerfEdit->setText(settings->value(QStringLiteral("Kerf"), KerfEdit->text()).toString());
    TrimEdit->setText(settings->value(QStringLiteral("Trim"), TrimEdit->text()).toString());
    MinOffcutEdit->setText(settings->value(QStringLiteral("MinOffcut"), MinOffcutEdit->text()).toString());
    const int groups = settings->beginReadArray(QStringLiteral("Groups"));
    for (int g = 0; g < groups; ++g) {
        settings->setArrayIndex(g);
        GroupInputs& inputs = kept_[settings->value(QStringLiteral("Name")).toString().toStdString()];
        const QStringList offcuts = settings->value(QStringLiteral("Offcuts")).toStringList();
        // Stops before a last entry without a partner, so a list of odd length is not read past
        // its end.
        for (qsizetype i = 0; i + 1 < offcuts.size(); i += 2)
            inputs.offcuts.emplace_back(offcuts[i], offcuts[i + 1]);
        const QStringList prices = settings->value(QStringLiteral("Prices")).toStringList();
        // A stored length that can't be read has no key, and its price is left out.
        for (qsizetype i = 0; i + 1 < prices.size(); i += 2)
            if (const auto length = CutMicrometres(prices[i].toStdString(), LengthUnit::Millimeter))
                inputs.prices[*length] = prices[i + 1];
    }
    settings->endArray();
}

}  // namespace quillet::ui
