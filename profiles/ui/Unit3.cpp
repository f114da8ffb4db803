#include "profiles/ui/Unit3.h"

#include "app/ui/Program.h"
#include "app/ui/Unit1.h"
#include "common/ui/QtText.h"
#include "profiles/ProfileTable.h"
#include "profiles/ui/SizeNotes.h"

#include <QComboBox>
#include <QLabel>

namespace quillet::ui {

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Form3"));
    hide();
}

void TForm3::FillControl1()
{
    TForm1* main = AppWindows().Form1;
    const std::string shape = main->Label1->text().toStdString();
    const std::string family = main->ComboBox3->itemText(main->ComboBox3->currentIndex()).toStdString();
    QComboBox* sizes = main->ComboBox4;
    if (IsProfileShape(shape)) {
        sizes->clear();
        if (IsStandardFamily(shape, family)) {
            const std::vector<const ProfileRow*> rows = ProfileFamilyRows(shape, family);
            QStringList labels;
            for (const ProfileRow* row : rows)
                labels << ToQString(row->label);
            sizes->addItems(labels);
            WriteSizeNotes(sizes, rows);
            sizes->setCurrentIndex(0);
        }
    }
    if (sizes->count() >= 1)
        sizes->setToolTip(sizes->currentText());
}

double TForm3::CalcWeight() const
{
    const TForm1* main = AppWindows().Form1;
    return ProfileUnitWeight(main->Label1->text().toStdString(), main->ComboBox4->currentText().toStdString());
}

}  // namespace quillet::ui
