// The dimension panel: which fields a shape shows, with which captions.
#include "app/ui/Program.h"
#include "app/ui/Unit1.h"
#include "common/ui/FillList.h"
#include "common/ui/Prompts.h"
#include "profiles/ProfileTable.h"
#include "profiles/ui/Unit3.h"
#include "shapes/ui/PanelFields.h"
#include "shapes/ui/Pictures.h"
#include "shapes/ui/frmSelectShape.h"

#include <QComboBox>
#include <QDialog>
#include <QStackedWidget>

namespace quillet::ui {

namespace {

// The free-size fields all hidden and empty, but for the length, which most shapes with that page ask for.
void ResetFreeSizeFields(const TForm1& form)
{
    // The element type is spelled out because labels and line edits are different classes, from
    // which the loop could not deduce one common pointer type.
    for (QWidget* w : std::initializer_list<QWidget*>{form.LabelP1, form.LabelP2, form.LabelP3, form.LabelP4,
                                                      form.EditP1, form.EditP2, form.EditP3, form.EditP4})
        w->hide();
    // The length pair is shown again here because an earlier shape with hideLength may have left
    // it hidden.
    form.LabelPL->show();
    form.EditPL->show();
    for (QLineEdit* edit : {form.EditP1, form.EditP2, form.EditP3, form.EditP4, form.EditPL})
        edit->clear();
}

// Shows the given rows and hides nothing, so the caller must first have hidden what the previous
// shape left visible.
void ShowRows(const TForm1& form, std::span<const PanelRow> rows)
{
    for (const PanelRow& row : rows) {
        QLabel* label = FieldLabel(form, row.field);
        label->setText(ToQString(row.caption));
        label->show();
        FieldEdit(form, row.field)->show();
    }
}

}  // namespace

// On Accepted the panel is already rebuilt: the picker's btOKClick sets ShapeIndex and calls
// ShowShapeParameters before the dialog closes.
void TForm1::btnShapeClick()
{
    // The result changes nothing but where typing goes on: a shape taken is entered next.
    if (Prompts::Exec(AppWindows().frmShape()) == QDialog::Accepted)
        FocusShapeInput();
}

// Rebuilds the panel for ShapeIndex in two stages: first everything a previous shape may have
// shown is cleared and hidden, then the new shape's kind decides the page and rows. With an index
// of -1, which OK without a selection sets, only the first stage and the resets at the end run, so
// Label1 and the picture keep the last shape.
void TForm1::ShowShapeParameters()
{
    for (QLineEdit* edit : {EditA1, EditB1, EditC1, EditD1, EditL1})
        edit->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelB1, EditB1, LabelC1, EditC1, LabelD1, EditD1, LabelL1,
                                                      EditL1, LabelDegrees})
        w->hide();
    ResetFreeSizeFields(*this);
    ComboBox3->hide();
    Label10->hide();

    const int index = ShapeIndex();
    if (index >= 0 && index < static_cast<int>(Shapes().size())) {
        const ShapeInfo& shape = Shapes()[static_cast<size_t>(index)];
        const qreal ratio = Image1->devicePixelRatioF();
        // The drawing depends on the screen's pixel ratio as well as on the name, so the same
        // shape is rendered again after a move from, say, a ratio of 1 to 2.
        if (shape.picture != ShownPicture || ratio != ShownPictureRatio) {
            Image1->setPixmap(ShapePicture(shape.picture, Image1->size(), ratio));
            ShownPicture = shape.picture;
            ShownPictureRatio = ratio;
        }
        Label1->setText(ToQString(shape.name));
        switch (shape.kind) {
        case PanelKind::Plain:
            PageControl1->setCurrentWidget(TabSheet1);
            ShowRows(*this, shape.rows);
            if (shape.showDegrees) {
                LabelDegrees->setText(QStringLiteral("degrees"));
                LabelDegrees->show();
            }
            break;
        case PanelKind::FreeSize:
            PageControl1->setCurrentWidget(TabSheet2);
            PageControl2->setCurrentWidget(TabSheet4);
            PageControl2->move(0, 0);  // no family list above the fields
            ShowRows(*this, shape.rows);
            // This must follow ResetFreeSizeFields, which always shows the length.
            if (shape.hideLength) {
                LabelPL->hide();
                EditPL->hide();
            }
            break;
        case PanelKind::Profile: {
            PageControl1->setCurrentWidget(TabSheet2);
            ComboBox3->show();
            Label10->show();
            // Leaves room for the family list above the page; the FreeSize case sets the offset
            // back to 0.
            PageControl2->move(0, 32);
            FillList(ComboBox3, ProfileFamilies(shape.name));
            ComboBox3->setCurrentIndex(0);
            PageControl2->setCurrentWidget(TabSheet3);
            Label18->setText(ToQString(ProfileSizeCaption(shape.name)));
            AppWindows().Form3()->FillControl1();
            break;
        }
        }
        if (shape.categoryReset) {
            // Choosing a plate of the aluminium chosen a moment ago must not weigh it as steel: when the list shows
            // this category already and the chosen material is still listed after the reload, it stays chosen.
            const bool listed = MaterialType->currentIndex() == 0 && ListedCategory == 0;
            // Both row and name are read before MaterialTypeChange reloads the list, since neither
            // can be relied on afterwards. A row of -1 means nothing was chosen, and then there is
            // nothing to keep.
            const int chosen = ComboBox1->currentIndex();
            const QString chosenName = ComboBox1->currentText();
            MaterialType->setCurrentIndex(0);
            MaterialTypeChange();
            if (listed && chosen >= 0)
                KeepChosenMaterial(chosen, chosenName);
        }
    }

    // These resets also run when no shape is selected.
    QuantityEdit->setText(QStringLiteral("1"));
    ComboBox3->setToolTip(QString());
    ComboBox4->setToolTip(QString());
}

// Switches a profile shape between the list of sizes and the typed fields. The free-size texts are
// cleared on each change of family, so dimensions typed earlier do not come back on returning to
// the free-size family. The shape is found by the name in Label1; for a name not in the catalogue,
// or a shape that is not a profile, the pages stay as they are.
void TForm1::ComboBox3Change()
{
    ResetFreeSizeFields(*this);

    const std::string shapeName = Label1->text().toStdString();
    const QString family = ComboBox3->itemText(ComboBox3->currentIndex());
    const ShapeInfo* shape = FindShape(shapeName);
    if (shape && shape->kind == PanelKind::Profile) {
        if (family != ToQString(kFreeSizeFamily)) {
            PageControl2->setCurrentWidget(TabSheet3);
            Label18->setText(ToQString(ProfileSizeCaption(shape->name)));
            AppWindows().Form3()->FillControl1();
        } else {
            PageControl2->setCurrentWidget(TabSheet4);
            // The rows were hidden by the reset above, so they have to be shown anew each time
            // this family is chosen.
            ShowRows(*this, shape->rows);
        }
    }
    // An empty list has no current text to show, so the tooltip is left alone.
    if (ComboBox3->count() >= 1)
        ComboBox3->setToolTip(ComboBox3->currentText());
}

}  // namespace quillet::ui
