// Points are set straight into a picture box's image: they must cover the
// pixels the painter's aliased fill covers, and still be logged.
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(SurfacePointsTest, PointsCoverThePixelsOfThePaintersFill)
{
    platform::PictureBox box;
    box.resize(40, 40);
    box.resizeImage(QSize(40, 40));
    QImage expected(40, 40, QImage::Format_RGB32);
    const double pxX = 1.0 / platform::screenTwipsPerPixelX(), pxY = 1.0 / platform::screenTwipsPerPixelY();
    const float centres[][2] = {{150, 150}, {157, 163}, {143.5f, 171.2f}, {0, 0}, {599, 599}, {-20, 300}};
    for (int width = 1; width <= 3; ++width) {
        box.Cls();
        box.DrawWidth = width;
        expected.fill(Qt::white);
        QPainter p(&expected);
        for (const auto& c : centres) {
            box.PSet(c[0], c[1], platform::RGB(0, 0, 255));
            const double w = width;
            p.fillRect(QRectF(c[0] * pxX - w / 2, c[1] * pxY - w / 2, w, w), QColor(0, 0, 255));
        }
        p.end();
        EXPECT_EQ(box.grabDrawing(), expected) << "width " << width;
        EXPECT_EQ(box.ops().size(), std::size(centres));
    }
}

TEST(SurfacePointsTest, StretchedPictureRepaintedFromItsKeptCopyIsTheSame)
{
    platform::PictureBox box;
    box.resize(60, 40);
    box.resizeImage(QSize(60, 40));
    QImage picture(23, 11, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 11, y * 23, (x * y) % 256));
    // A fractional size and an image that runs past the right edge.
    const float w = platform::pixelsToTwipsX(70.4), h = platform::pixelsToTwipsY(25.3);
    auto direct = [&](const QImage& pic) {
        QImage expected(60, 40, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(QPointF(0, 0), QPointF(70.4, 25.3)), pic);
        return expected;
    };
    const QImage expected = direct(picture);
    for (int pass = 0; pass < 2; ++pass) {
        box.Cls();
        box.PaintPicture(picture, 0, 0, w, h);
        EXPECT_EQ(box.grabDrawing(), expected) << "pass " << pass;
    }
    // Another picture is painted afresh, also one with transparency.
    picture.fill(qRgb(10, 200, 30));
    box.Cls();
    box.PaintPicture(picture, 0, 0, w, h);
    EXPECT_EQ(box.grabDrawing(), direct(picture));
    QImage clear(9, 5, QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < clear.width(); ++x)
            clear.setPixel(x, y, qRgba(200, x * 20, 40, x < 4 ? 0 : 255));
    for (int pass = 0; pass < 2; ++pass) {
        box.Cls();
        box.PaintPicture(clear, 0, 0, w, h);
        EXPECT_EQ(box.grabDrawing(), direct(clear)) << "pass " << pass;
    }
}
