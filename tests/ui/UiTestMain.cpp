#include "app/ui/Program.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/ui/UiFixture.h"

#include <QListWidget>

namespace quillet::ui::testing {

void UiTest::ChooseShape(int index)
{
    auto* view = Find<QListWidget>("MView");
    view->setCurrentRow(index);
    AppWindows().frmShape->btOKClick();
}

}  // namespace quillet::ui::testing

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quillet::ui::InitialiseApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
