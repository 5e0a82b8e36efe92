// Shaping a completed contour by dragging: which point moves, how its
// neighbour follows, when the file is rewritten, and what the repaint draws.
#include "TracingFixture.h"

using Kind = platform::DrawOp::Kind;

// Starts each test with the upper contour complete and open to dragging. In a record, P0 and P3
// are the ends on the curve, P1 and P2 the handles between them.
class ShapingTest : public TracingTest {
protected:
    void SetUp() override
    {
        TracingTest::SetUp();
        importImages();
        params();
        axis();
        topAxis();
        supports();
        upper(); // shaping "MFSUP"; record 2 runs from (1000, 2000) to (1400, 1800)
        // Lets a test count only the messages its own moves cause.
        messages.messages.clear();
    }
    void move(int button, float x, float y) { f->Picture1_MouseMove(button, 0, x, y); }
};

TEST_F(ShapingTest, OnlyTheLeftButtonAloneDragsAndEveryMoveRepaints)
{
    const QByteArray traced = readAll("SUP.tmp");
    // Button 3 is left and right held together, so the left button must be the sole one down. The
    // record under the pointer is still noted in numlasso without a drag.
    for (int button : {0, 2, 3}) {
        move(button, 1110, 1930); // over P1 of record 2 (1133.3, 1933.3), not its P2
        EXPECT_EQ(readAll("SUP.tmp"), traced) << "button " << button;
        EXPECT_EQ(Module1.numlasso, 2.f);
    }
    move(1, 1110, 1900);
    const auto chain = segments("SUP.tmp");
    // A handle follows the pointer in both directions, unlike a point on the curve, which keeps
    // its x.
    EXPECT_EQ(chain[1].x(1), 1110.0);
    EXPECT_EQ(chain[1].y(1), 1900.0);
    EXPECT_EQ(chain[1].x(2), 1266.66666666667) << "the other handle stays";
    EXPECT_TRUE(readAll("SUP.tmp").contains(" 2  1000  2000  1110  1900  1266.66666666667 "));
    EXPECT_EQ(Module1.compteur, 5.f);
    EXPECT_EQ(Module1.nappui, 4.f);
    EXPECT_EQ(Module1.nsup, 5.f);
}

TEST_F(ShapingTest, RepaintDrawsImageAxisStationsSupportsAndTheChainOnce)
{
    // Far from every contour point, so the move repaints without dragging anything.
    move(0, 9000, 9000);
    const auto& ops = f->Picture1->ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().kind, Kind::Picture);
    EXPECT_EQ(ops.front().w, Module1.largimage);
    EXPECT_EQ(ops[1].kind, Kind::Line);
    EXPECT_EQ(ops[1].style, platform::DashDot);
    EXPECT_EQ(count(f->Picture1, Kind::Picture), 1) << "cleared before each repaint";
    EXPECT_EQ(count(f->Picture1, Kind::Point), 4 * 200);
    int supportLines = 0, stationLines = 0;
    for (const auto& op : ops) {
        if (op.kind != Kind::Line)
            continue;
        // The axis is red too, but has width 1, so testing the width keeps it out of the count.
        supportLines += op.width == 3 && op.color == platform::RGB(255, 0, 0);
        stationLines += op.color == platform::RGB(0, 100, 150);
    }
    EXPECT_EQ(supportLines, 4);
    EXPECT_EQ(stationLines, 5);
    bool z3 = false;
    // The label stands 10 units right of the tail at 3000 and 150 above the axis at 2000.
    for (const auto& op : ops)
        z3 |= op.kind == Kind::Text && op.text == "Z 3" && op.x1 == 3010.f && op.y1 == 1850.f && op.fontBold;
    EXPECT_TRUE(z3);
    move(0, 9000, 9000);
    EXPECT_EQ(count(f->Picture1, Kind::Picture), 1);
}

TEST_F(ShapingTest, OnCurvePointMovesVerticallyAndTheNextSegmentFollows)
{
    // P3 keeps the x of its support section and takes only the new y. The next record's P0 must
    // take it too, or the curve would break at the joint.
    move(1, 1450, 1750); // over P3 of record 2 (1400, 1800)
    auto chain = segments("SUP.tmp");
    EXPECT_EQ(chain[1].x(3), 1400.0);
    EXPECT_EQ(chain[1].y(3), 1750.0);
    EXPECT_EQ(chain[2].x(0), 1400.0);
    EXPECT_EQ(chain[2].y(0), 1750.0);

    // Sideways: still hit within 150 units, lost at 150.
    move(1, 1251, 1700);
    EXPECT_EQ(segments("SUP.tmp")[1].y(3), 1700.0);
    EXPECT_EQ(segments("SUP.tmp")[1].x(3), 1400.0);
    // The y differs from the stored 1700, so a wrongly accepted hit would change the file.
    move(1, 1250, 1690);
    EXPECT_EQ(segments("SUP.tmp")[1].y(3), 1700.0) << "exactly 150 units away: not a hit";

    // A fast drag leaves the point where it was last put.
    move(1, 1400, 1500);
    EXPECT_EQ(segments("SUP.tmp")[1].y(3), 1700.0);
}

TEST_F(ShapingTest, StartPointDragMovesRecordOnesEndAndRecordTwosStart)
{
    // All four points of record 1 lie at (1000, 2000), but only its P3 moves, together with record
    // 2's P0. P1 of record 2 is 153.3 units away sideways.
    move(1, 980, 2060); // out of reach of record 2's P1 (1133.3, 1933.3)
    const auto chain = segments("SUP.tmp");
    EXPECT_EQ(chain[0].y(3), 2060.0);
    EXPECT_EQ(chain[0].x(3), 1000.0);
    EXPECT_EQ(chain[0].y(0), 2000.0);
    EXPECT_EQ(chain[0].y(2), 2000.0);
    EXPECT_EQ(chain[1].y(0), 2060.0);
    EXPECT_EQ(readAll("lgnsup.dat").left(16), QByteArray(" 1  1000  2000 \r")) << "the clicked points stay";
}

TEST_F(ShapingTest, TheNextContourEndsTheShapingAndValidationEndsItForGood)
{
    f->Command1_Click(2);
    const QByteArray traced = readAll("SUP.tmp");
    // This spot is within reach of record 2's P1, so the drag would change SUP.tmp if the upper
    // contour were still being shaped.
    move(1, 1110, 1930);
    EXPECT_EQ(readAll("SUP.tmp"), traced);

    f->Command1_Click(2);
    lower();
    side();
    f->Command5_Click();
    const QByteArray cote = readAll("COTE.tmp");
    f->Picture2_MouseMove(1, 0, 1000, 1500);
    EXPECT_EQ(readAll("COTE.tmp"), cote) << "no drag after the validation";
}

TEST_F(ShapingTest, MissingContourFileIsSaidOnceNotAtEveryMove)
{
    QFile::remove(path("SUP.tmp"));
    const std::size_t ops = f->Picture1->ops().size();
    // Two drags in a row must give one message, and the picture is left as it was instead of being
    // repainted without its contour.
    move(1, 1110, 1930);
    move(1, 1110, 1900);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, "Fichier de travail manquant");
    EXPECT_FALSE(exists("SUP.tmp"));
    EXPECT_EQ(f->Picture1->ops().size(), ops);
}
