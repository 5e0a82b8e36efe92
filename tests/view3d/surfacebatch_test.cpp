// The surface paints runs of solid width-1 lines in one call: the lines must
// still reach the image before it is read, in their order with the other
// operations, and go with a clear.
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

using platform::RGB;

namespace {
QRgb pixel(platform::PictureBox& box, float xTw, float yTw)
{
    return box.image().pixel(platform::twipsToPixelsX(xTw), platform::twipsToPixelsY(yTw));
}
} // namespace

TEST(SurfaceBatch, QueuedLinesArePaintedInOrderBeforeTheImageIsRead)
{
    platform::PictureBox box;
    box.resize(200, 200);
    box.resizeImage(QSize(200, 200));
    const float t = float(platform::screenTwipsPerPixelX());
    // A red chain (a polyline), then a blue line crossing it, then a green
    // dashed line (painted at once) over both, then single lines as pairs.
    box.CurrentX = 10 * t;
    box.CurrentY = 50 * t;
    for (int i = 1; i <= 10; ++i)
        box.LineTo((10 + 15 * i) * t, 50 * t, RGB(255, 0, 0));
    box.Line(100 * t, 10 * t, 100 * t, 150 * t, RGB(0, 0, 255));
    box.DrawStyle = platform::Invisible;
    box.Line(10 * t, 70 * t, 190 * t, 70 * t, RGB(0, 255, 0)); // paints nothing
    box.DrawStyle = platform::Solid;
    box.Line(20 * t, 120 * t, 60 * t, 120 * t, RGB(0, 0, 255));
    box.Line(20 * t, 130 * t, 60 * t, 130 * t, RGB(0, 0, 255));
    box.DrawWidth = 3;
    box.Line(140 * t, 10 * t, 140 * t, 150 * t, RGB(0, 255, 0));
    box.DrawWidth = 1;
    box.Line(10 * t, 140 * t, 190 * t, 140 * t, RGB(255, 0, 0));

    EXPECT_EQ(pixel(box, 40 * t, 50 * t), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(box, 100 * t, 50 * t), qRgb(0, 0, 255)); // the later line over the chain
    EXPECT_EQ(pixel(box, 100 * t, 70 * t), qRgb(0, 0, 255)); // the invisible line left it
    EXPECT_EQ(pixel(box, 40 * t, 120 * t), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(box, 40 * t, 130 * t), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(box, 140 * t, 50 * t), qRgb(0, 255, 0)); // the wide line over the chain
    EXPECT_EQ(pixel(box, 140 * t, 140 * t), qRgb(255, 0, 0)); // and the last line over it
    EXPECT_EQ(box.ops().size(), 16u);

    box.LineTo(190 * t, 190 * t, RGB(255, 0, 0));
    box.Cls();
    EXPECT_EQ(pixel(box, 40 * t, 50 * t), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(box, 185 * t, 185 * t), qRgb(255, 255, 255));
    EXPECT_TRUE(box.ops().empty());
}

// Two chains of the same colour one after the other, as the 3D windows draw
// the grey station outlines: the first is painted when the second starts,
// not dropped.
TEST(SurfaceBatch, ConsecutiveChainsOfOneColourAreAllPainted)
{
    platform::PictureBox box;
    box.resize(200, 200);
    box.resizeImage(QSize(200, 200));
    const float t = float(platform::screenTwipsPerPixelX());
    const int grey = RGB(128, 128, 128);
    for (int chain = 0; chain < 3; ++chain) {
        const float y = float(40 + 50 * chain) * t;
        box.CurrentX = 10 * t;
        box.CurrentY = y;
        for (int i = 1; i <= 6; ++i)
            box.LineTo(float(10 + 30 * i) * t, y, grey);
    }
    for (int chain = 0; chain < 3; ++chain)
        for (int x : {25, 100, 175})
            EXPECT_EQ(pixel(box, float(x) * t, float(40 + 50 * chain) * t), qRgb(128, 128, 128))
                << "chain " << chain << " at x " << x;
}
