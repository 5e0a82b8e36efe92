// Lines of every style on a picture box go through one rasterizer: a styled
// line shows some of the pixels of the solid line over the same points and
// no others, its dashes stay in place however much of it lies beyond the
// box, and they are those the printer draws.
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QPen>
#include <gtest/gtest.h>

#include <random>
#include <string>

using platform::RGB;

namespace {

constexpr int kW = 320, kH = 240;
const int kStyles[] = {platform::Dash, platform::Dot, platform::DashDot, platform::DashDotDot};

// The share of each pattern that is drawn.
double drawnShare(int style)
{
    double on = 0, all = 0;
    const std::span<const double> d = platform::dashPattern(style);
    for (size_t i = 0; i < d.size(); ++i) {
        all += d[i];
        on += i % 2 == 0 ? d[i] : 0;
    }
    return on / all;
}

class SurfaceLines : public ::testing::Test {
protected:
    SurfaceLines()
    {
        box.resize(kW, kH);
        box.resizeImage(QSize(kW, kH));
    }
    // The pixels of one line in that style and width, alone on the box,
    // its ends in device pixels.
    QImage line(double x0, double y0, double x1, double y1, int style, int width)
    {
        box.Cls();
        box.DrawStyle = style;
        box.DrawWidth = width;
        box.Line(platform::pixelsToTwipsX(x0), platform::pixelsToTwipsY(y0), platform::pixelsToTwipsX(x1),
                 platform::pixelsToTwipsY(y1), RGB(0, 0, 0));
        return box.grabDrawing().convertToFormat(QImage::Format_RGB32);
    }
    static const QRgb* row(const QImage& img, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y)); }
    static bool inked(QRgb pixel) { return (pixel & 0xffffff) != 0xffffff; }
    static int ink(const QImage& img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += inked(row(img, y)[x]);
        return n;
    }
    // Where two drawings differ first, or an empty text when they are the same.
    static std::string firstDifference(const QImage& a, const QImage& b)
    {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (row(a, y)[x] != row(b, y)[x])
                    return "pixel " + std::to_string(x) + ", " + std::to_string(y);
        return {};
    }
    platform::PictureBox box;
};

} // namespace

TEST_F(SurfaceLines, AStyledLineShowsSomeOfTheSolidLinesPixelsAndNoOthers)
{
    std::mt19937 rng(17);
    // Ends inside the box and beyond it, so that clipped lines are drawn too.
    std::uniform_real_distribution<double> x(-80, kW + 80), y(-80, kH + 80);
    std::uniform_int_distribution<int> wide(2, 4);
    for (int style : kStyles) {
        double solidInk = 0, styledInk = 0; // on lines of 100 pixels and more
        for (int i = 0; i < 150; ++i) {
            const double x0 = x(rng), y0 = y(rng), x1 = x(rng), y1 = y(rng);
            // Dashes show only at width 1: a wider styled line is the solid one.
            const int width = i % 5 == 4 ? wide(rng) : 1;
            SCOPED_TRACE(testing::Message() << "style " << style << " width " << width << " from " << x0 << ", "
                                            << y0 << " to " << x1 << ", " << y1);
            const QImage solid = line(x0, y0, x1, y1, platform::Solid, width);
            const QImage styled = line(x0, y0, x1, y1, style, width);
            if (width > 1) {
                EXPECT_EQ(firstDifference(styled, solid), "");
                continue;
            }
            int extra = 0;
            for (int py = 0; py < kH; ++py)
                for (int px = 0; px < kW; ++px)
                    if (inked(row(styled, py)[px]) && !inked(row(solid, py)[px]) && extra++ < 3)
                        ADD_FAILURE() << "pixel " << px << ", " << py << " is not on the solid line";
            const int s = ink(solid), d = ink(styled);
            if (s >= 100) {
                solidInk += s;
                styledInk += d;
                EXPECT_LT(d, s);
            }
        }
        // Each pattern drawn over its own share of the lines' pixels.
        SCOPED_TRACE(testing::Message() << "style " << style);
        ASSERT_GT(solidInk, 0);
        EXPECT_NEAR(styledInk / solidInk, drawnShare(style), 0.05);
    }
}

TEST_F(SurfaceLines, AClippedDashedLineKeepsItsDashes)
{
    // Each line starts a whole number of every pattern's length (36 pixels)
    // before the corner or edge it is drawn from; the part beyond the box,
    // or beyond the device's reach, still counts along its dashes.
    struct Case {
        const char* name;
        double fromX, fromY, x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"level", -720, 30, 0, 30, 300, 30},
        {"level from beyond reach", -9e6, 30, 0, 30, 300, 30},
        {"upright from beyond reach", 40, -9e6, 40, 0, 40, 230},
        {"sloping 3 in 4", -576, -432, 0, 0, 300, 225},
    };
    for (const Case& c : cases) {
        for (int style : kStyles) {
            SCOPED_TRACE(testing::Message() << c.name << ", style " << style);
            const QImage whole = line(c.fromX, c.fromY, c.x1, c.y1, style, 1);
            const QImage inside = line(c.x0, c.y0, c.x1, c.y1, style, 1);
            EXPECT_GT(ink(inside), 0);
            EXPECT_EQ(firstDifference(whole, inside), "");
        }
    }
}

TEST(SurfaceDashes, TheScreenDrawsTheDashesThePrinterDraws)
{
    const std::pair<int, Qt::PenStyle> styles[] = {{platform::Dash, Qt::DashLine},
                                                   {platform::Dot, Qt::DotLine},
                                                   {platform::DashDot, Qt::DashDotLine},
                                                   {platform::DashDotDot, Qt::DashDotDotLine}};
    for (const auto& [style, pen] : styles) {
        SCOPED_TRACE(style);
        const QList<qreal> printed = QPen(pen).dashPattern();
        const std::span<const double> shown = platform::dashPattern(style);
        EXPECT_EQ(std::vector<double>(shown.begin(), shown.end()),
                  std::vector<double>(printed.begin(), printed.end()));
    }
    EXPECT_TRUE(platform::dashPattern(platform::Solid).empty());
}
