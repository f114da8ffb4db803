/*
 * Checks that the drawings held in the program's resources load and really show something, at the
 * sizes and pixel ratios asked for. HasDrawing samples the rendered pixmap, because a picture can
 * be non-null and still blank. The tests work on the picture functions and the catalogue directly,
 * without a window.
 */
#include "common/ui/SvgPicture.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ui/Pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSvgRenderer>

#include <set>
#include <string>

namespace quillet::ui {
namespace {

// A picture counts as drawn when it has a fair share of non-white pixels.
bool HasDrawing(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    // Samples every second pixel both ways: a 260 x 170 picture gives 130 x 85 = 11050 samples,
    // and more than 100 of them must be dark enough in some channel and not fully transparent.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 0 && (qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200))
                ++inked;
        }
    return inked > 100;
}

TEST(ShapePictures, EveryPictureTheCatalogueNamesLoadsAtBothSizes)
{
    std::set<std::string_view> distinct;
    for (const ShapeInfo& shape : Shapes()) {
        distinct.insert(shape.picture);
        const QPixmap main = ShapePicture(shape.picture, QSize(260, 170));
        const QPixmap thumbnail = ShapePicture(shape.thumbnail, QSize(230, 145));
        EXPECT_FALSE(main.isNull()) << shape.picture;
        EXPECT_FALSE(thumbnail.isNull()) << shape.thumbnail;
        EXPECT_TRUE(HasDrawing(main)) << shape.picture;
        EXPECT_TRUE(HasDrawing(thumbnail)) << shape.thumbnail;
    }
    // No drawing is carried that no shape shows.
    std::set<std::string> carried;
    // The names lose their extension so that they compare with the catalogue's; the equality fails
    // for a surplus file as well as for a missing one.
    for (const QString& file : QDir(QStringLiteral(":/pictures")).entryList(QDir::Files))
        carried.insert(QFileInfo(file).completeBaseName().toStdString());
    EXPECT_EQ(carried, std::set<std::string>(distinct.begin(), distinct.end()));
}

TEST(ShapePictures, ProgramPicturesLoad)
{
    for (const char* path : {":/quillet.svg", ":/size_cube.svg", ":/size_bar.svg"}) {
        QSvgRenderer renderer{QString::fromLatin1(path)};
        EXPECT_TRUE(renderer.isValid()) << path;
        EXPECT_TRUE(HasDrawing(SvgPicture(QString::fromLatin1(path), QSize(128, 128)))) << path;
    }
}

// On a screen scaled by 2 a picture must carry twice the pixels in the same logical size, or it is drawn blurred.
TEST(ShapePictures, DrawnAtTheScreensPixelRatio)
{
    const QPixmap sharp = SvgPicture(QStringLiteral(":/quillet.svg"), QSize(128, 128), 2);
    EXPECT_EQ(sharp.size(), QSize(256, 256));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(128, 128));
    EXPECT_TRUE(HasDrawing(sharp));
    // A ratio of 1.5 turns 260 x 170 into 390 x 255, whole numbers both, so no rounding enters the
    // comparison.
    const QPixmap shape = ShapePicture("_BARRECT", QSize(260, 170), 1.5);
    EXPECT_EQ(shape.size(), QSize(390, 255));
    EXPECT_EQ(shape.deviceIndependentSize(), QSizeF(260, 170));
}

TEST(ShapePictures, UnknownNamesGiveNoPicture)
{
    EXPECT_TRUE(ShapePicture("_NOSUCHSHAPE", QSize(260, 170)).isNull());
    EXPECT_TRUE(ShapePicture("", QSize(260, 170)).isNull());
}

}  // namespace
}  // namespace quillet::ui
