#include "app/ui/Program.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/ui/UiFixture.h"

#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace quillet::ui::testing {

void UiTest::ChooseShape(std::string_view name)
{
    const ShapeInfo* shape = FindShape(name);
    ASSERT_NE(shape, nullptr) << "no shape " << name;
    TfrmShape* picker = AppWindows().frmShape();  // made when first asked for
    auto* view = Find<QListWidget>("MView");
    view->setCurrentRow(shape->index);
    picker->btOKClick();
}

}  // namespace quillet::ui::testing

int main(int argc, char** argv)
{
    // A desktop-sized offscreen screen, 1600 x 1200 unless QUILLET_TEST_SCREEN ("1366x768") asks for another.
    QTemporaryDir screenFolder;
    const QString screenFile = screenFolder.filePath(QStringLiteral("screen.json"));
    int width = 1600, height = 1200;
    if (const QByteArray size = qgetenv("QUILLET_TEST_SCREEN"); !size.isEmpty())
        std::sscanf(size.constData(), "%dx%d", &width, &height);
    if (FILE* file = std::fopen(QFile::encodeName(screenFile).constData(), "w")) {
        std::fprintf(file,
                     "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %d, \"height\": %d, "
                     "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n",
                     width, height);
        std::fclose(file);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screenFile));
    QApplication app(argc, argv);
    quillet::ui::InitialiseApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
