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
