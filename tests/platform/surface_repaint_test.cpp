// A picture box shows again only what a drawing changed: every pixel that
// changed must lie in the area it repaints (else the screen keeps stale
// lines), and a small drawing on a large box must not repaint all of it.
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

using platform::RGB;

namespace {

struct PaintedArea : QObject {
    QRegion area;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            area += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class SurfaceRepaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.resize(640, 480);
        box.show();
        settle();
        box.installEventFilter(&painted);
    }
    void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    // Runs `draw`, lets the box repaint, and checks that every changed
    // pixel was repainted; gives the share of the box repainted.
    double drawAndCheck(const std::function<void()>& draw)
    {
        const QImage before = box.image().copy();
        painted.area = QRegion();
        draw();
        settle();
        const QImage& after = box.image();
        int missed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y) && !painted.area.contains(QPoint(x, y)) && missed++ < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " changed but was not repainted";
        double area = 0;
        for (const QRect& r : painted.area)
            area += double(r.width()) * r.height();
        return area / (640.0 * 480.0);
    }
    float tx(double px) const { return platform::pixelsToTwipsX(px); }
    float ty(double px) const { return platform::pixelsToTwipsY(px); }

    platform::PictureBox box;
    PaintedArea painted;
};

} // namespace

TEST_F(SurfaceRepaint, ASmallDrawingAndItsClearRepaintOnlyTheirPart)
{
    EXPECT_LT(drawAndCheck([&] { box.Line(tx(20), ty(20), tx(60), ty(45), RGB(255, 0, 0)); }), 0.05);
    // Cleared, and drawn elsewhere: both places are shown again.
    EXPECT_LT(drawAndCheck([&] {
                  box.Cls();
                  box.Line(tx(600), ty(400), tx(630), ty(470), RGB(0, 0, 255));
              }),
              0.1);
}

TEST_F(SurfaceRepaint, AnOutlineDrawnAgainOverItselfRepaintsNothingAndStillClears)
{
    // As "Calculer les sections" draws the same stations again over an area
    // it never clears.
    std::vector<float> x, y;
    for (int j = 0; j <= 360; ++j) {
        x.push_back(tx(320 + 200 * std::cos(j * M_PI / 180)));
        y.push_back(ty(240 - 150 * std::sin(j * M_PI / 180)));
    }
    const auto outline = [&] { box.Polyline(x.data(), y.data(), x.size(), RGB(0, 0, 255)); };
    EXPECT_GT(drawAndCheck(outline), 0.0);
    EXPECT_EQ(drawAndCheck(outline), 0.0);
    drawAndCheck([&] { box.Cls(); });
    const QImage& img = box.image();
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px)
            ASSERT_EQ(img.pixel(px, py), qRgb(255, 255, 255)) << px << ", " << py;
}

TEST_F(SurfaceRepaint, EveryChangedPixelIsRepainted)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(-40, 680), y(-40, 520);
    std::uniform_int_distribution<int> kind(0, 9), colour(0, 0xffffff), width(1, 4);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        drawAndCheck([&] {
            if (round % 3 == 2)
                box.Cls();
            for (int i = 0; i < 60; ++i) {
                box.DrawWidth = kind(rng) < 8 ? 1 : width(rng);
                box.DrawStyle = kind(rng) < 8 ? platform::Solid : platform::DashDot;
                const int c = colour(rng);
                switch (kind(rng)) {
                case 0: box.PSet(tx(x(rng)), ty(y(rng)), c); break;
                case 1: box.Circle(tx(x(rng)), ty(y(rng)), tx(std::abs(x(rng)) / 8), c); break;
                case 2: box.Box(tx(x(rng)), ty(y(rng)), tx(x(rng)), ty(y(rng)), c); break;
                case 3:
                    box.CurrentX = tx(x(rng));
                    box.CurrentY = ty(y(rng));
                    box.ForeColor = c;
                    box.Print(QStringLiteral("Section"));
                    break;
                default:
                    // Runs of joined lines, as outlines are drawn, and lone ones.
                    if (kind(rng) < 5) {
                        box.LineTo(tx(x(rng)), ty(y(rng)), c);
                    } else {
                        box.Line(tx(x(rng)), ty(y(rng)), tx(x(rng)), ty(y(rng)), c);
                    }
                }
            }
        });
    }
}
