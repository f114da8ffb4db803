#include "shapes/ui/frmSelectShape.h"

#include "app/ui/Program.h"
#include "app/ui/Unit1.h"
#include "common/TextSearch.h"
#include "common/ui/ErrorDisplay.h"
#include "common/ui/ListenerNames.h"
#include "common/ui/QtText.h"
#include "common/ui/TextFit.h"
#include "common/ui/WindowLook.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ui/Pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <vector>

namespace quillet::ui {

namespace {
const QSize kThumbnail(230, 145);
const QSize kCell(240, 163 + 20);  // thumbnail cell (with a gap above the picture) and its caption

// One wheel step scrolls one row of thumbnails. The desktop's usual three lines would be three rows here, which
// carries the shape one was looking for out of sight. Touchpads send fractions of a step; they add up.
class OneRowPerWheelStep : public QObject {
public:
    OneRowPerWheelStep(QAbstractScrollArea* area, int rowHeight) : QObject(area), area_(area), rowHeight_(rowHeight) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() != Qt::NoModifier)
            return false;
        pending_ += wheel->angleDelta().y();
        const int steps = pending_ / QWheelEvent::DefaultDeltasPerStep;
        pending_ -= steps * QWheelEvent::DefaultDeltasPerStep;
        QScrollBar* bar = area_->verticalScrollBar();
        bar->setValue(bar->value() - steps * rowHeight_);
        return true;
    }

private:
    QAbstractScrollArea* area_;
    int rowHeight_;
    int pending_ = 0;
};

const int kButtonGap = 23;  // from the view's bottom to the buttons
const int kLeastViewHeight = 2 * kCell.height();

// The dialog as large as its texts need, but on a screen too low for it the thumbnail view gives up height (it
// scrolls anyway) so that OK and Cancel stay on the screen.
void FitToScreen(TfrmShape* dialog, QSize need)
{
    const int over = std::max(0, need.height() - ScreenRoom(dialog).height());
    const int shrink = std::min(over, std::max(0, dialog->MView->height() - kLeastViewHeight));
    dialog->MView->resize(dialog->MView->width(), dialog->MView->height() - shrink);
    const int buttons = dialog->MView->y() + dialog->MView->height() + kButtonGap;
    dialog->btOK->move(dialog->btOK->x(), buttons);
    dialog->btCancel->move(dialog->btCancel->x(), buttons);
    dialog->setFixedSize(need.width(), need.height() - shrink);
}

// The selection frame is navy, lightened on a dark palette; the caption keeps the list's own text colour.
void FrameSelection(QListWidget* view)
{
    const QColor frame = ReadableOn(QColor(0x00, 0x00, 0x80), view->palette().color(QPalette::Base));
    const QString sheet =
        QStringLiteral(
            "QListWidget::item { padding-top: 5px; border: 1px solid transparent; }"
            "QListWidget::item:selected { background: transparent; color: palette(text); border: 1px solid %1; }")
            .arg(frame.name());
    if (view->styleSheet() != sheet)
        view->setStyleSheet(sheet);
}
}  // namespace

TfrmShape::TfrmShape(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmShape"));
    setWindowTitle(QStringLiteral("  List of Shapes"));
    setFixedSize(546, 688);

    MView = new QListWidget(this);
    MView->setObjectName(QStringLiteral("MView"));
    MView->setGeometry(16, 16, 513, 609);
    SetListenerName(MView, QStringLiteral("Shapes"));
    MView->setViewMode(QListView::IconMode);
    MView->setFlow(QListView::LeftToRight);
    MView->setWrapping(true);
    MView->setMovement(QListView::Static);
    MView->setResizeMode(QListView::Adjust);
    MView->setIconSize(kThumbnail);
    MView->setGridSize(kCell);
    MView->setSpacing(0);
    MView->setUniformItemSizes(true);
    MView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MView->setSelectionMode(QAbstractItemView::SingleSelection);
    MView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    MView->viewport()->installEventFilter(new OneRowPerWheelStep(MView, kCell.height()));
    // A thin navy frame marks the selection; the picture itself is not tinted.
    OnPaletteChange(MView, [this] { FrameSelection(MView); });

    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setGeometry(353, 648, 88, 28);
    btCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setGeometry(449, 648, 88, 28);

    new TextFit(
        this, [this](QSize need) { FitToScreen(this, need); }, {}, TextFit::First::WhenShown);

    connect(btOK, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] { btOKClick(); });
        accept();
    });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    MView->installEventFilter(this);
    connect(MView, &QListWidget::itemDoubleClicked, this, [this] { RunGuarded(this, [this] { MViewDblClick(); }); });
    FormCreate();
}

void TfrmShape::FormCreate()
{
    // Names now; the pictures are drawn the first time the picker is shown, which keeps start-up quick.
    for (const ShapeInfo& shape : Shapes()) {
        auto* item = new QListWidgetItem(ToQString(shape.name));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        item->setSizeHint(kCell);
        MView->addItem(item);
    }
    MView->setCurrentRow(-1);
    MView->clearSelection();
}

void TfrmShape::DrawThumbnails()
{
    if (thumbnailsDrawn_)
        return;
    thumbnailsDrawn_ = true;
    QPixmap previous;
    std::string_view previousName;
    for (const ShapeInfo& shape : Shapes()) {
        // Shapes that share a thumbnail with the row before them reuse its drawing.
        if (shape.thumbnail != previousName)
            previous = ShapePicture(shape.thumbnail, kThumbnail, MView->devicePixelRatioF());
        previousName = shape.thumbnail;
        QIcon icon(previous);
        icon.addPixmap(previous, QIcon::Selected);
        MView->item(shape.index)->setIcon(icon);
    }
}

void TfrmShape::showEvent(QShowEvent* event)
{
    DrawThumbnails();
    // The screen it opens on decides how much of the view fits.
    if (auto* fit = findChild<TextFit*>(QString(), Qt::FindDirectChildrenOnly))
        fit->Refit();
    QDialog::showEvent(event);
    CentreOnScreen(this);
    // The keys work from the first one: the pictures have the focus, and the arrows start from the picture last
    // taken, or else from the current shape, which is not selected for that (OK without a choice stays OK without
    // a choice).
    if (!MView->currentIndex().isValid()) {
        if (QListWidgetItem* current = MView->item(ShapeIndex()))
            MView->setCurrentItem(current, QItemSelectionModel::NoUpdate);
    }
    MView->scrollToItem(MView->currentItem());
    MView->setFocus(Qt::OtherFocusReason);
    typed_.clear();
}

bool TfrmShape::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != MView || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return takes the picture that has the keyboard's frame, as OK does.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && MView->currentItem()) {
        MView->currentItem()->setSelected(true);
        btOK->click();
        return true;
    }
    // Typing finds a shape by its name as the unit lists find a unit: the best match of what was typed since the
    // picker opened (or since the last pause or other key), not the next name after the current one, so that the
    // same letters always find the same shape.
    const QString text = key->text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typing || (typed_.isEmpty() && key->key() == Qt::Key_Space)) {
        typed_.clear();
        return false;
    }
    if (!lastKey_.isValid() || lastKey_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    typed_ += text;
    lastKey_.start();
    std::vector<std::vector<std::string>> names;
    for (const ShapeInfo& shape : Shapes())
        names.push_back({std::string(shape.name)});
    const int row = BestMatch(typed_.toStdString(), names);
    if (row >= 0) {
        MView->setCurrentRow(row);
        MView->scrollToItem(MView->currentItem());
    }
    return true;
}

void TfrmShape::btOKClick()
{
    const QList<QListWidgetItem*> selected = MView->selectedItems();
    ShapeIndex() = selected.isEmpty() ? -1 : MView->row(selected.first());
    AppWindows().Form1->ShowShapeParameters();
}

void TfrmShape::MViewDblClick()
{
    btOKClick();
    accept();
}

}  // namespace quillet::ui
