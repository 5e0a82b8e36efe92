// The computations of the tracing workspace, without a window.
#include "common/readout.h"
#include "tracing/calc/contours.h"
#include "tracing/calc/stations.h"
#include "tracing/calc/supports.h"

#include <gtest/gtest.h>

using namespace tracing;

// Checks the tracing computations as plain function calls on literal coordinates. The axis tests
// turn a length and two x positions into the scale in millimetres per unit, and the read-out,
// support and millimetre tests reuse that scale as 0.5 with the nose at x 1000. The contour tests
// run on a vector of segment records: startRecord and chordSegment build it, hitTest names a
// record and point in it, and drag changes it in place. Limits are probed on both sides, because
// several of them are strict.
TEST(TracingAxis, RefusesWhatCannotGiveAScale)
{
    // Each refused row breaks one condition, so the table fixes no order between the checks. The
    // count runs from 2 to 26 and must be whole: 2.5 lies inside the range and is still refused.
    struct Case { float longueur, nbsections, xaxe, xqueue; AxisRefusal expected; };
    const Case cases[] = {
        {1000, 2, 1000, 3000, AxisRefusal::None},
        {1000, 26, 1000, 3000, AxisRefusal::None},
        {1000, 1, 1000, 3000, AxisRefusal::Sections},
        {1000, 0, 1000, 3000, AxisRefusal::Sections},
        {1000, 27, 1000, 3000, AxisRefusal::Sections},
        {1000, 2.5f, 1000, 3000, AxisRefusal::Sections},
        {0, 5, 1000, 3000, AxisRefusal::Length},
        {1000, 5, 1000, 1000, AxisRefusal::Tail},
        {1000, 5, 1000, 999, AxisRefusal::Tail},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkAxis(c.longueur, c.nbsections, c.xaxe, c.xqueue), c.expected)
            << c.longueur << " mm, " << c.nbsections << " sections, " << c.xaxe << " -> " << c.xqueue;
}

TEST(TracingAxis, ScaleSpacingAndStations)
{
    // 1000 mm over 3000 - 1000 = 2000 units gives 0.5. Five stations leave four intervals, hence
    // 2000 / 4 = 500 units and 1000 / 4 = 250 mm.
    const AxisScale s = axisScale(1000, 5, 1000, 3000);
    EXPECT_EQ(s.echelle, 0.5f);
    EXPECT_EQ(s.pas, 500.0f);
    EXPECT_EQ(s.pasmm, 250.0f);
    // Stations count from 1, so station 5 is 1000 + 4 * 500 = 3000, exactly the tail.
    EXPECT_EQ(stationX(1000, 500, 1), 1000.0f);
    EXPECT_EQ(stationX(1000, 500, 5), 3000.0f);
    EXPECT_EQ(readout::twoDecimals(readoutMm(stationX(1000, 500, 5), 1000, s.echelle)), "1000.00");
}

TEST(TracingAxis, TwoDecimalTexts)
{
    EXPECT_EQ(readout::twoDecimals(0), "0.00");
    EXPECT_EQ(readout::twoDecimals(123.456), "123.46");
    EXPECT_EQ(readout::twoDecimals(-1.5), "-1.50");
    // A value that rounds to zero must also lose its minus sign.
    EXPECT_EQ(readout::twoDecimals(-0.001), "0.00");
    // Above the axis a positive height, below it a negative one.
    EXPECT_EQ(readout::twoDecimals(readoutMm(2000, 1800, 0.5f)), "100.00");
    // y grows downwards, so the height is axis minus point: (2000 - 2300) * 0.5 = -150.
    EXPECT_EQ(readout::twoDecimals(readoutMm(2000, 2300, 0.5f)), "-150.00");
}

TEST(TracingSupports, ClickRefusals)
{
    // The position must lie strictly between the previous support and the length. placed counts
    // the supports before this click: with 28 one more fits, with 29 it is refused.
    struct Case { double position, previous; float placed; SupportRefusal expected; };
    const Case cases[] = {
        {100, 0, 0, SupportRefusal::None},
        {0, 0, 0, SupportRefusal::NotAfterPrevious},
        {-5, 0, 0, SupportRefusal::NotAfterPrevious},
        {100, 100, 1, SupportRefusal::NotAfterPrevious},
        {90, 100, 1, SupportRefusal::NotAfterPrevious},
        {1000, 100, 1, SupportRefusal::AtOrBeyondTail},
        {1200, 100, 1, SupportRefusal::AtOrBeyondTail},
        {999.99, 100, 28, SupportRefusal::None},
        {999.99, 100, 29, SupportRefusal::TooMany},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkSupportClick(c.position, c.previous, 1000, c.placed), c.expected)
            << c.position << " after " << c.previous << " with " << c.placed << " placed";
}

TEST(TracingSupports, ChoosesTheFirstWithinTwentyMillimetres)
{
    // Supports 1 and 2 are 30 mm apart, so their 20 mm reaches overlap between 110 and 120 mm.
    const std::vector<tracefiles::SupportPos> s = {{0, 0}, {1, 100}, {2, 130}, {3, 1000}};
    // echelle 0.5 mm per unit, nose at x 1000: mm = (x - 1000) / 2.
    EXPECT_EQ(chooseSupport(s, 1000 + 2 * 115, 1000, 0.5f), 1) << "115 mm: the lower index wins";
    // Support 2 is nearer here, at 10.01 mm, yet 1 is returned: the search takes the first in
    // reach, not the closest.
    EXPECT_EQ(chooseSupport(s, 1000 + 2 * 119.99f, 1000, 0.5f), 1) << "19.99 mm away";
    EXPECT_EQ(chooseSupport(s, 1000 + 2 * 80, 1000, 0.5f), -1) << "exactly 20 mm away";
    EXPECT_EQ(chooseSupport(s, 1000 + 2 * 50, 1000, 0.5f), -1);
    EXPECT_EQ(chooseSupport(s, 1000 - 2 * 19, 1000, 0.5f), 0) << "left of the nose";
    // The inverse conversion: 1000 + 100 / 0.5 = 1200.
    EXPECT_EQ(supportX(100, 0.5f, 1000), 1200.0);
}

TEST(TracingContours, HandlesAtTheThirdsOfTheChord)
{
    // The chord spans 600 in x and -600 in y, so each third moves a handle by 200 and -200.
    const Segment down = chordSegment(2, 1000, 2000, 1600, 1400);
    EXPECT_EQ(down.x(1), 1200.0); EXPECT_EQ(down.y(1), 1800.0);
    EXPECT_EQ(down.x(2), 1400.0); EXPECT_EQ(down.y(2), 1600.0);
    EXPECT_EQ(down.x(3), 1600.0); EXPECT_EQ(down.y(3), 1400.0);
    const Segment up = chordSegment(2, 1000, 1400, 1600, 2000);
    EXPECT_EQ(up.x(1), 1200.0); EXPECT_EQ(up.y(1), 1600.0);
    EXPECT_EQ(up.x(2), 1400.0); EXPECT_EQ(up.y(2), 1800.0);
}

// A chain as traced: start point, then two straight segments.
static std::vector<Segment> smallChain()
{
    // Record n sits at index n - 1, and each later record's P0 repeats the P3 before it.
    return {startRecord(1000, 2000), chordSegment(2, 1000, 2000, 1600, 1400), chordSegment(3, 1600, 1400, 2200, 1400)};
}

TEST(TracingContours, HitTestIsStrictAndTheLastHitWins)
{
    const auto chain = smallChain();
    struct Case { float x, y; int record, point; const char* what; };
    // Record 2's P0 also lies at (1000, 2000), yet the start point answers as record 1: P0 is not
    // a target, otherwise the later record would win. A 0, 0 result means nothing was grabbed.
    const Case cases[] = {
        {1200, 1800, 2, 1, "P1 of record 2"},
        {1350, 1800, 0, 0, "exactly 150 away in x"},
        {1200, 1950, 0, 0, "exactly 150 away in y"},
        {1349.9f, 1800, 2, 1, "just within 150"},
        {1000, 2000, 1, 3, "the start point: P3 of record 1"},
        {1700, 1400, 3, 1, "record 2's P3 and record 3's P1 (1800, 1400) are both near: the later record wins"},
        {1500, 1500, 2, 3, "P2 (1400, 1600) and P3 (1600, 1400) of one record: P3 wins"},
        {5000, 5000, 0, 0, "nothing"},
    };
    for (const Case& c : cases) {
        const Grab g = hitTest(chain, c.x, c.y);
        EXPECT_EQ(g.record, c.record) << c.what;
        EXPECT_EQ(g.point, c.point) << c.what;
    }
}

TEST(TracingContours, DragMovesTheGrabbedPointAndItsFollower)
{
    auto chain = smallChain();
    drag(chain, {2, 2}, 1450.5f, 1650);
    EXPECT_EQ(chain[1].x(2), 1450.5); EXPECT_EQ(chain[1].y(2), 1650.0);

    // An on-curve point keeps its x; the next record starts at it.
    drag(chain, {2, 3}, 1700, 1300);
    EXPECT_EQ(chain[1].x(3), 1600.0); EXPECT_EQ(chain[1].y(3), 1300.0);
    // Without this follow-up the two segments would come apart at their shared point.
    EXPECT_EQ(chain[2].x(0), 1600.0); EXPECT_EQ(chain[2].y(0), 1300.0);
    EXPECT_EQ(chain[2].x(1), 1800.0) << "the next handle stays";

    // The start point: only record 1's P3 moves, and record 2's P0 follows.
    drag(chain, {1, 3}, 1010, 2100);
    EXPECT_EQ(chain[0].y(3), 2100.0);
    EXPECT_EQ(chain[0].y(2), 2000.0);
    EXPECT_EQ(chain[0].x(3), 1000.0);
    EXPECT_EQ(chain[1].y(0), 2100.0);

    // The last record's P3 moves alone.
    const auto before = chain;
    drag(chain, {3, 3}, 2200, 1500);
    EXPECT_EQ(chain[2].y(3), 1500.0);
    // The eight values are the x and y of four points; the earlier records must stay identical.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(chain[i].p[j], before[i].p[j]);
}

TEST(TracingContours, MillimetresFromTheNoseAndTheAxis)
{
    // Each point is converted by itself, so these four need not form a sensible curve.
    Segment s = startRecord(1400, 1800);
    s.setPoint(3, 1400, 2300);
    s.setPoint(2, 1000, 2000);
    s.setPoint(1, 900, 2000);
    const Segment m = toMillimetres(s, 1000, 2000, 0.5f);
    EXPECT_EQ(m.x(0), 200.0); EXPECT_EQ(m.y(0), 100.0);
    EXPECT_EQ(m.y(3), -150.0);
    EXPECT_EQ(m.x(2), 0.0) << "the nose";
    EXPECT_EQ(m.y(2), 0.0) << "on the axis";
    EXPECT_EQ(m.x(1), -50.0) << "left of the nose";
}
