// Huge but finite coordinates in a damaged working file reach the drawing of
// a contour (main window) and of an outline (support-section editor): they
// are painted as far as they show, and nothing beyond overflows on its way
// to the pixels (the sanitizer build checks every conversion to an int).
#include "supportsection/Form4Fixture.h"
#include "tracing/TracingFixture.h"

#include "platform/Twips.h"
#include "supportsection/calc/outlineediting.h"

#include <QCoreApplication>
#include <cfloat>

using namespace platform;

namespace {

const float kHuge[] = {1e9f, -1e9f, 1e30f, -1e30f, 3e38f, -3e38f, FLT_MAX, -FLT_MAX};

void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// The share of the pixels of row `y` from x0 to x1 (inclusive) in `colour`.
double shareOnRow(const QImage& img, int y, int x0, int x1, QRgb colour)
{
    if (x1 < x0)
        std::swap(x0, x1);
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += img.pixel(x, y) == colour;
    return double(n) / (x1 - x0 + 1);
}

// The share of the pixels on the diagonal from (x, y) going (dx, dy) = (+-1, +-1) to the image's edge.
double shareOnDiagonal(const QImage& img, int x, int y, int dx, int dy, QRgb colour)
{
    int n = 0, all = 0;
    for (; x >= 0 && y >= 0 && x < img.width() && y < img.height(); x += dx, y += dy, ++all)
        n += img.pixel(x, y) == colour;
    return all ? double(n) / all : 0;
}

bool logged(const PictureBox* view, float x1, float y1, float x2, float y2)
{
    for (const DrawOp& op : view->ops())
        if (op.kind == DrawOp::Kind::Line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2)
            return true;
    return false;
}

class HugeContourTest : public TracingTest {};
class HugeOutlineTest : public Form4Test {};

} // namespace

// The upper contour's third record, from Z 1 (1400, 1800) to Z 2 (2200, 1700),
// gets a handle far to one side, the other far along a diagonal; a move of the
// mouse over the view repaints the contour from the file.
TEST_F(HugeContourTest, AContourWithHugeHandlesIsDrawnAsFarAsItShows)
{
    f->show();
    settle();
    params();
    axis();
    topAxis();
    supports();
    upper();
    ASSERT_EQ(Module1.modeforme, modeforme::MFSUP);
    const std::vector<tracefiles::Segment> traced = segments("SUP.tmp");
    ASSERT_EQ(traced.size(), 4u);
    const float p0x = 1400, p0y = 1800, p3x = 2200, p3y = 1700;
    ASSERT_EQ(traced[2].x(0), p0x);
    ASSERT_EQ(traced[2].y(0), p0y);
    ASSERT_EQ(traced[2].x(3), p3x);
    ASSERT_EQ(traced[2].y(3), p3y);

    for (const float v : kHuge) {
        SCOPED_TRACE(v);
        std::vector<tracefiles::Segment> chain = traced;
        chain[2].setItem(2, v); // P1 = (v, p0y): the arm runs level to the view's edge
        chain[2].setItem(3, p0y);
        chain[2].setItem(4, v); // P2 = (v, v): the arm from P3 runs along a diagonal
        chain[2].setItem(5, v);
        ASSERT_TRUE(tracefiles::writeSegments(path("SUP.tmp"), chain));
        f->Picture1_MouseMove(0, 0, 500, 500);

        EXPECT_TRUE(logged(f->Picture1, p0x, p0y, v, p0y));
        EXPECT_TRUE(logged(f->Picture1, p3x, p3y, v, v));
        const QImage shown = f->Picture1->grabDrawing();
        const QRgb red = qRgb(255, 0, 0);
        const int x0 = twipsToPixelsX(p0x), y0 = twipsToPixelsY(p0y);
        const int x3 = twipsToPixelsX(p3x), y3 = twipsToPixelsY(p3y);
        const int d = v > 0 ? 1 : -1;
        // Past the handle's box and the point's circle, to the edge.
        EXPECT_GT(shareOnRow(shown, y0, x0 + 8 * d, v > 0 ? shown.width() - 1 : 0, red), 0.8);
        EXPECT_GT(shareOnDiagonal(shown, x3 + 8 * d, y3 + 8 * d, d, d, red), 0.8);
        // The end points' circles are where the file puts them.
        EXPECT_EQ(shown.pixel(x0, y0 - twipsToPixelsY(75)), qRgb(0, 0, 255));
        EXPECT_EQ(shown.pixel(x3, y3 + twipsToPixelsY(75)), qRgb(0, 0, 255));
    }
    EXPECT_TRUE(messages.messages.empty());
}

// A closed Bézier outline of two segments whose middle point gets a handle
// far to one side in the drawing file; dragging that point repaints the
// outline from the file.
TEST_F(HugeOutlineTest, AnOutlineWithAHugeHandleIsDrawnAsFarAsItShows)
{
    Form4* f = open();
    f->show();
    settle();
    const float s = Module1.echellesection;
    ASSERT_GT(s, 0);
    const float mx = 30 * s, my = 60 * s; // 30 mm wide at the axis
    std::vector<supportfiles::DrawingRecord> shape = {supportsection::startRecord(60, true)};
    shape.push_back(supportsection::bezierRecord(2, 30, 0, 0, 0, mx, my));
    shape.push_back(supportsection::bezierRecord(3, 0, -40, mx, my, 0, 100 * s));
    closeOutlineAs(f, shape);

    for (const float v : kHuge) {
        SCOPED_TRACE(v);
        std::vector<supportfiles::DrawingRecord> damaged = shape;
        damaged[2].setPoint(1, v, my);
        supportfiles::Drawing d;
        d.absappui = Module1.absappui;
        d.records = damaged;
        ASSERT_TRUE(supportfiles::writeDrawing(path(records::drawingFileName(Module1.numappui)), d));
        f->Picture1_MouseMove(1, 0, mx, my); // grabs the middle point and leaves it there

        // The handle as the file's 4-byte number form carries it (FLT_MAX in 7 digits).
        supportfiles::Drawing back;
        ASSERT_TRUE(supportfiles::readDrawing(path(records::drawingFileName(Module1.numappui)), 3, back));
        EXPECT_NEAR(back.records[2].px(1) / v, 1, 1e-6);
        EXPECT_TRUE(logged(f->Picture1, mx, my, back.records[2].px(1), my));
        const QImage shown = f->Picture1->grabDrawing();
        // The row the line takes: the one the point lies in.
        const int x = twipsToPixelsX(mx), y = int(my / screenTwipsPerPixelY());
        const int dir = v > 0 ? 1 : -1;
        // A dashed red arm from the point to the drawing area's edge.
        EXPECT_GT(shareOnRow(shown, y, x + 8 * dir, v > 0 ? shown.width() - 1 : 0, qRgb(255, 0, 0)), 0.4);
        EXPECT_EQ(shown.pixel(x, y - twipsToPixelsY(75)), qRgb(0, 0, 255));
    }
    EXPECT_TRUE(messages.messages.empty());
}
