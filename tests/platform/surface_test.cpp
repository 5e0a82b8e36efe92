// Drawing surfaces: styles and widths, Print, Cls and LineTo, on a picture box.
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

using platform::DrawOp;
using platform::PictureBox;
using platform::RGB;

namespace {

// Drawing calls take twips while the grabbed image is read in pixels, so positions go in through
// tw and th and ink is counted in pixels. The image is sized to 200 by 60 and cleared, so a test
// starts from white with an empty log.
struct Box {
    Box()
    {
        box.resize(200, 60);
        box.resizeImage(QSize(200, 60));
        box.Cls();
    }
    // Pixels of the row y that are not white, from x0 to x1.
    int inkOnRow(int y, int x0, int x1) const
    {
        // The image is grabbed once, before the loop. Both ends are counted, so 12 to 188 covers
        // 188 - 12 + 1 = 177 pixels.
        const QImage img = box.grabDrawing();
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            n += img.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
    bool blank() const
    {
        const QImage img = box.grabDrawing();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
    float tw(int px) const { return platform::pixelsToTwipsX(px); }
    float th(int px) const { return platform::pixelsToTwipsY(px); }
    PictureBox box;
};

} // namespace

TEST(SurfaceTest, DashesShowOnlyAtWidthOneAndInvisibleDrawsNothing)
{
    struct Case {
        int style, width;
        bool gaps;
    };
    // A dashed style has gaps at width 1 and is drawn unbroken at the wider widths listed here;
    // Solid at width 1 shows that a full row gives the full count.
    for (const Case c : {Case{platform::DashDot, 1, true}, Case{platform::DashDot, 2, false},
                         Case{platform::DashDotDot, 3, false}, Case{platform::Dash, 1, true},
                         Case{platform::Solid, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " width " << c.width);
        Box b;
        b.box.DrawStyle = c.style;
        b.box.DrawWidth = c.width;
        b.box.Line(b.tw(10), b.th(30), b.tw(190), b.th(30), RGB(0, 0, 0));
        ASSERT_EQ(b.box.ops().size(), 1u);
        EXPECT_EQ(b.box.ops()[0].style, c.style);
        EXPECT_EQ(b.box.ops()[0].width, c.width);
        // The line runs from 10 to 190. Counting starts two pixels in from both ends, so the way
        // the ends are drawn does not change the count.
        const int ink = b.inkOnRow(30, 12, 188);
        // One white pixel among the 177 is enough to count as a gap; the dash pattern itself is
        // not checked.
        if (c.gaps)
            EXPECT_LT(ink, 177);
        else
            EXPECT_EQ(ink, 177);
    }

    Box b;
    b.box.DrawStyle = platform::Invisible;
    b.box.DrawWidth = 3;
    // Four kinds of drawing in turn, in a width and colour that would show on white. Their order
    // fixes the indexes in the log, so ops()[1] is the circle.
    b.box.Line(b.tw(10), b.th(30), b.tw(190), b.th(30), RGB(255, 0, 0));
    b.box.Circle(b.tw(100), b.th(30), b.tw(20), RGB(255, 0, 0));
    b.box.Box(b.tw(5), b.th(5), b.tw(50), b.th(50), RGB(255, 0, 0));
    b.box.PSet(b.tw(60), b.th(20), RGB(255, 0, 0));
    EXPECT_TRUE(b.blank());
    // Still logged, with the style that made them invisible.
    ASSERT_EQ(b.box.ops().size(), 4u);
    EXPECT_EQ(b.box.ops()[1].kind, DrawOp::Kind::Circle);
    EXPECT_EQ(b.box.ops()[1].style, platform::Invisible);
    // The position still moves.
    EXPECT_FLOAT_EQ(b.box.CurrentX, b.tw(60));
}

TEST(SurfaceTest, PrintTwiceWritesTheSecondLineLowerAtTheLeftEdge)
{
    Box b;
    b.box.FontName = "Arial";
    b.box.FontSize = 12;
    b.box.CurrentX = 300;
    b.box.CurrentY = 150;
    b.box.Print("TALVO");
    // Measured with the font Print used. A height of zero is ruled out first, as the second line
    // could then sit on the first and the sums below would still hold.
    const float lineHeight = b.box.TextHeight("TALVO");
    ASSERT_GT(lineHeight, 0);
    EXPECT_FLOAT_EQ(b.box.CurrentX, 0);
    EXPECT_FLOAT_EQ(b.box.CurrentY, 150 + lineHeight);
    b.box.Print("2.12");
    const auto& ops = b.box.ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Text);
    EXPECT_FLOAT_EQ(ops[0].x1, 300);
    EXPECT_FLOAT_EQ(ops[0].y1, 150);
    EXPECT_FLOAT_EQ(ops[1].x1, 0);
    EXPECT_FLOAT_EQ(ops[1].y1, 150 + lineHeight);
    EXPECT_EQ(ops[1].text, "2.12");
    EXPECT_EQ(ops[1].fontName, "Arial");
    EXPECT_FLOAT_EQ(ops[1].fontSize, 12);
    EXPECT_FLOAT_EQ(b.box.CurrentY, 150 + 2 * lineHeight);
    EXPECT_FALSE(b.blank());
}

TEST(SurfaceTest, LineToStartsAtTheCurrentPositionAndClsStartsAfresh)
{
    Box b;
    // The line leaves the position at its end, (900, 400), where LineTo must start. The circle
    // then moves it to its centre, so the second LineTo starts at (600, 300) and not at (1200,
    // 100).
    b.box.Line(100, 200, 900, 400, RGB(255, 0, 0));
    b.box.LineTo(1200, 100);
    b.box.Circle(600, 300, 75, RGB(0, 0, 255));
    b.box.LineTo(50, 60, RGB(0, 255, 0));
    const auto& ops = b.box.ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::Line);
    EXPECT_FLOAT_EQ(ops[1].x1, 900);
    EXPECT_FLOAT_EQ(ops[1].y1, 400);
    EXPECT_FLOAT_EQ(ops[1].x2, 1200);
    EXPECT_FLOAT_EQ(ops[1].y2, 100);
    EXPECT_EQ(ops[1].color, b.box.ForeColor); // no colour given: the fore colour
    EXPECT_EQ(ops[2].radius, 75);
    EXPECT_EQ(ops[2].color, RGB(0, 0, 255));
    // After a circle the position is its centre.
    EXPECT_FLOAT_EQ(ops[3].x1, 600);
    EXPECT_FLOAT_EQ(ops[3].y1, 300);

    b.box.Cls();
    EXPECT_TRUE(b.box.ops().empty());
    EXPECT_FLOAT_EQ(b.box.CurrentX, 0);
    EXPECT_FLOAT_EQ(b.box.CurrentY, 0);
    EXPECT_TRUE(b.blank());
}

TEST(SurfaceTest, TheSymbolFaceShowsThetaAndPhi)
{
    EXPECT_TRUE(platform::isSymbolFace("Symbol"));
    EXPECT_TRUE(platform::isSymbolFace("symbol"));
    EXPECT_FALSE(platform::isSymbolFace("Arial"));
    // q becomes theta and j becomes phi, while the space and the equals sign pass unchanged.
    EXPECT_EQ(platform::symbolToGreek("q ="), QString::fromUtf8("θ ="));
    EXPECT_EQ(platform::symbolToGreek("j ="), QString::fromUtf8("φ ="));
}

TEST(SurfaceTest, APolylineDrawsAndLogsWhatItsLinesOneByOneWould)
{
    const float x[] = {100, 900, 1200, 1500, 400};
    const float y[] = {200, 400, 100, 700, 800};
    for (int style : {int(platform::Solid), int(platform::DashDot)}) {
        SCOPED_TRACE(style);
        Box chain, single;
        chain.box.DrawStyle = single.box.DrawStyle = style;
        // Five points make four lines, line i running from point i - 1 to point i. With DashDot
        // the pixel comparison also shows whether the dashes meet the corners as they do in
        // separate lines.
        chain.box.Polyline(x, y, 5, RGB(0, 0, 255));
        for (int i = 1; i < 5; ++i)
            single.box.Line(x[i - 1], y[i - 1], x[i], y[i], RGB(0, 0, 255));
        ASSERT_EQ(chain.box.ops().size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(chain.box.ops()[i].kind, DrawOp::Kind::Line);
            EXPECT_EQ(chain.box.ops()[i].x1, single.box.ops()[i].x1);
            EXPECT_EQ(chain.box.ops()[i].y2, single.box.ops()[i].y2);
            EXPECT_EQ(chain.box.ops()[i].color, RGB(0, 0, 255));
            EXPECT_EQ(chain.box.ops()[i].style, style);
        }
        EXPECT_EQ(chain.box.grabDrawing(), single.box.grabDrawing());
        EXPECT_FLOAT_EQ(chain.box.CurrentX, 400);
        EXPECT_FLOAT_EQ(chain.box.CurrentY, 800);
    }
}
