// Points are set straight into a picture box's image: they must cover the
// pixels the painter's aliased fill covers, and still be logged. Pictures
// and texts are kept as painted or laid out: drawn again, they must show
// what the painter shows.
#include "platform/PictureBox.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

TEST(SurfacePointsTest, ACurveOfDotsInOneCallIsItsPointsOneByOne)
{
    // Dots a tenth of a pixel apart, as a traced curve has them, running in
    // from beyond the left and top edges, where the squares are cut.
    std::vector<float> xs, ys;
    const double twX = platform::screenTwipsPerPixelX(), twY = platform::screenTwipsPerPixelY();
    for (int i = 0; i < 600; ++i) {
        xs.push_back(float((-3.0 + i * 0.1) * twX));
        ys.push_back(float((-2.0 + i * 0.07 + 3 * std::sin(i * 0.05)) * twY));
    }
    // And one that comes in across the left edge and turns back before a
    // whole square is inside: the cut squares grow while their corner stays.
    for (int i = 0; i <= 70; ++i) {
        xs.push_back(float((-2.5 + 3.7 * std::sin(i * 3.14159265 / 70)) * twX));
        ys.push_back(float(30 * twY));
    }
    for (int width = 1; width <= 3; ++width) {
        platform::PictureBox one, batch;
        for (platform::PictureBox* b : {&one, &batch}) {
            b->resize(70, 50);
            b->resizeImage(QSize(70, 50));
            b->DrawWidth = width;
        }
        for (size_t i = 0; i < xs.size(); ++i)
            one.PSet(xs[i], ys[i], platform::RGB(0, 0, 255));
        batch.Points(xs.data(), ys.data(), xs.size(), platform::RGB(0, 0, 255));
        EXPECT_EQ(batch.grabDrawing(), one.grabDrawing()) << "width " << width;
        EXPECT_EQ(batch.ops().size(), xs.size());
        EXPECT_FLOAT_EQ(batch.CurrentX, xs.back());
        EXPECT_FLOAT_EQ(batch.CurrentY, ys.back());
    }
}

TEST(SurfacePointsTest, TextsDrawnAgainFromTheirKeptLayoutShowTheSamePixels)
{
    // Two fonts in turn, at fractional positions, each text drawn twice:
    // what the painter shows for the text laid out at that moment.
    platform::PictureBox box;
    box.resize(200, 120);
    box.resizeImage(QSize(200, 120));
    struct Label {
        const char* text;
        float x, y;
        bool bold;
    };
    const Label labels[] = {{"Z 12", 37.3f, 41.9f, false}, {"1234.56", 250.6f, 400.2f, true},
                            {"1234.56", 1200.4f, 900.7f, false}, {"1234.56", 61.1f, 1300.5f, true}};
    for (int pass = 0; pass < 2; ++pass) {
        box.Cls();
        QImage expected(200, 120, QImage::Format_RGB32);
        expected.fill(Qt::white);
        for (const Label& l : labels) {
            box.FontName = "Arial";
            box.FontSize = 10;
            box.FontBold = l.bold;
            box.CurrentX = l.x;
            box.CurrentY = l.y;
            box.Print(QString::fromLatin1(l.text));
            QPainter p(&expected);
            const QFont f = platform::mapFontPixels(QStringLiteral("Arial"), qRound(10 * 20 / platform::screenTwipsPerPixelY()), l.bold);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QPointF(l.x / platform::screenTwipsPerPixelX(),
                               l.y / platform::screenTwipsPerPixelY() + QFontMetricsF(f).ascent()),
                       QString::fromLatin1(l.text));
        }
        EXPECT_EQ(box.grabDrawing(), expected) << "pass " << pass;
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
