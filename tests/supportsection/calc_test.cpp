// The editor's computations without a window: rounding and layout, the
// records of a click, the grab and drag of handles, the sampling bound.
#include "supportsection/calc/outlineediting.h"
#include "supportsection/calc/outlineshaping.h"
#include "supportsection/calc/sectionlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace supportsection;

TEST(SupportSectionCalc, RoundsToTwoDecimalsHalvesToEven)
{
    struct Case {
        float in;
        float out;
    };
    const Case cases[] = {
        {12.125f, 12.12f}, {12.375f, 12.38f}, {12.345f, 12.35f}, // 12.345f lies just above halfway
        {-12.125f, -12.12f}, {-12.375f, -12.38f}, {60.0f, 60.0f}, {0.125f, 0.12f}, {34.999f, 35.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundTwoDecimals(c.in), c.out) << "input " << c.in;
}

TEST(SupportSectionCalc, TracedYTakesTheRecordOfTheSupportSection)
{
    const std::vector<tracefiles::TracedPoint> pts = {{1, 100, 5.f}, {2, 200, 6.f}, {3, 300, 7.f}};
    float y = 0;
    ASSERT_TRUE(tracedY(pts, 1, y)); // record k = 2 belongs to support section 1
    EXPECT_EQ(y, 6.f);
    EXPECT_FALSE(tracedY(pts, 3, y));
}

TEST(SupportSectionCalc, WorkedLayoutExample)
{
    // A window 11512.5 twips high gives a drawing area of 9210.
    const EditorLayout l = editorLayout(15000, 11512.5f, 60, -40, 35, 3000, 9840, 480);
    EXPECT_EQ(l.pictureHeight, 9210.f);
    EXPECT_EQ(l.marge, 1151.25f);
    EXPECT_EQ(l.echellesection, 92.1f);
    EXPECT_EQ(l.pictureWidth, 35 * 92.1f);
    EXPECT_EQ(l.axisY, 5526.f);
    EXPECT_EQ(l.axisEndX, 35 * 92.1f);
    EXPECT_EQ(l.label3Left, 15000 - 3000 - 500);
    EXPECT_EQ(l.commandLeft, 9840 + 480 + 150);
    EXPECT_EQ(l.command1Top, 1151.25f + 9210 - 375);
    EXPECT_EQ(l.command2Top, l.command1Top - 375 - 150);
    EXPECT_EQ(l.command3Top, l.command2Top - 375 - 150);
}

TEST(SupportSectionCalc, NoScaleWhenTheHeightRoundsToZero)
{
    EXPECT_EQ(sectionScale(9000, 0.002f, 0.0f), 0.f);
    EXPECT_EQ(sectionScale(9000, 10.f, 10.f), 0.f);
    EXPECT_EQ(sectionScale(9000, -5.f, 5.f), 0.f);
    EXPECT_EQ(sectionScale(9000, 0.006f, 0.0f), 9000 / 0.01f);
}

TEST(SupportSectionCalc, ClickRecordsPutTheHandlesAtTheThirds)
{
    // At 92.1 twips per mm: from the start (0, 0) to a click at (921, 2763) twips, (10, 30) mm.
    const DrawingRecord r = bezierRecord(2, 10, 30, 0, 0, 921, 2763);
    EXPECT_TRUE(r.bezier);
    EXPECT_EQ(r.px(1), 307.f);
    EXPECT_EQ(r.py(1), 921.f);
    EXPECT_EQ(r.px(2), 614.f);
    EXPECT_EQ(r.py(2), 1842.f);
    EXPECT_EQ(r.px(3), 921.f);
    EXPECT_EQ(r.py(3), 2763.f);

    // A vertical chord down the symmetry plane.
    const DrawingRecord v = bezierRecord(2, 0, -40, 0, 0, 0, 9210);
    EXPECT_EQ(v.px(1), 0.f);
    EXPECT_EQ(v.py(1), 3070.f);
    EXPECT_EQ(v.px(2), 0.f);
    EXPECT_EQ(v.py(2), 6140.f);

    const DrawingRecord s = startRecord(60, true);
    EXPECT_EQ(s.k, 1.f);
    EXPECT_EQ(s.X, 0.f);
    EXPECT_EQ(s.Y, 60.f);
    for (float p : s.p)
        EXPECT_EQ(p, 0.f);
}

namespace {
// Three records: the start at (0, 0), a segment to (900, 0), one to (900, 900).
std::vector<DrawingRecord> threeRecords()
{
    return {startRecord(60, true), bezierRecord(2, 0, 0, 0, 0, 900, 0), bezierRecord(3, 0, 0, 900, 0, 900, 900)};
}
} // namespace

TEST(SupportSectionCalc, HitTestTakesTheLastPointInReach)
{
    const auto recs = threeRecords();
    struct Case {
        float x, y;
        int record;
        GrabPoint point;
    };
    const Case cases[] = {
        {300, 0, 2, GrabPoint::P1},      // record 2's first handle
        {900, 10, 2, GrabPoint::P3},     // record 2's end; record 3's P1 at (900, 300) is out of reach
        {900, 150, 3, GrabPoint::P1},    // both record 2's P3 and record 3's P1 in reach: the later record wins
        {900, 900, 3, GrabPoint::P3},    // P3 over nothing else
        {0, 0, 1, GrabPoint::P3},        // the start: P1 to P3 of record 1 all there, P3 wins
        {1100, 0, 0, GrabPoint::None},   // exactly 200 away in x
        {300, 200, 0, GrabPoint::None},  // exactly 200 away in y
        {300, 199.9f, 2, GrabPoint::P1}, // just inside
    };
    for (const Case& c : cases) {
        const Grab g = hitTest(recs, c.x, c.y);
        EXPECT_EQ(g.point, c.point) << "at " << c.x << ", " << c.y;
        if (c.point != GrabPoint::None) {
            EXPECT_EQ(g.record, c.record) << "at " << c.x << ", " << c.y;
        }
    }
    // Record 2's P3 at (900, 0) is grabbed when record 3's handle is out of reach.
    const Grab end = hitTest(recs, 900, -100);
    EXPECT_EQ(end.record, 2);
    EXPECT_EQ(end.point, GrabPoint::P3);
}

TEST(SupportSectionCalc, DragMovesTheGrabbedPointAndTheNextStart)
{
    auto recs = threeRecords();
    dragPoint(recs, {2, GrabPoint::P3}, 950, -30);
    EXPECT_EQ(recs[1].px(3), 950.f);
    EXPECT_EQ(recs[1].py(3), -30.f);
    EXPECT_EQ(recs[2].px(0), 950.f); // the next segment starts at the moved point
    EXPECT_EQ(recs[2].py(0), -30.f);
    EXPECT_EQ(recs[2].px(1), 900.f); // its handle stays
    EXPECT_EQ(recs[1].px(2), 600.f);
    EXPECT_EQ(recs[1].X, 0.f); // X and Y keep the clicked point

    dragPoint(recs, {2, GrabPoint::P1}, 10, 20);
    EXPECT_EQ(recs[1].px(1), 10.f);
    EXPECT_EQ(recs[1].py(1), 20.f);
    EXPECT_EQ(recs[1].px(0), 0.f);

    // The last record's end moves alone.
    const auto before = recs;
    dragPoint(recs, {3, GrabPoint::P3}, 5, 1000);
    EXPECT_EQ(recs[2].px(3), 5.f);
    EXPECT_EQ(recs[2].py(3), 1000.f);
    EXPECT_EQ(recs.size(), before.size());

    // The start: only record 1's P3 and record 2's P0 move.
    dragPoint(recs, {1, GrabPoint::P3}, 40, 50);
    EXPECT_EQ(recs[0].px(3), 40.f);
    EXPECT_EQ(recs[0].px(0), 0.f);
    EXPECT_EQ(recs[1].px(0), 40.f);
    EXPECT_EQ(recs[1].py(0), 50.f);
}

TEST(SupportSectionCalc, DisplayShows1001PointsBelowTheEnd)
{
    const auto pts = curvePoints(bezierRecord(2, 0, 0, 0, 0, 1000, 0));
    ASSERT_EQ(pts.size(), 1001u);
    EXPECT_EQ(pts.front().x, 0.f);
    EXPECT_LT(pts.back().x, 1000.f);
    EXPECT_GT(pts.back().x, 999.9f);
}

TEST(SupportSectionCalc, SearchBoundFallsShortOfTheSamplesForMostCounts)
{
    // For these numbers of segments the bound reaches every sample.
    const std::vector<int> exact = {5, 9, 10, 17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 39, 40, 41};
    for (int segments = 1; segments <= 45; ++segments) {
        const int S = 1000 * segments;
        const bool reaches = std::find(exact.begin(), exact.end(), segments) != exact.end();
        EXPECT_EQ(searchBound(float(segments + 1)), reaches ? S : S - 1) << segments << " segments";
    }
    EXPECT_EQ(searchBound(4), 2999);
    EXPECT_EQ(searchBound(6), 5000);
    EXPECT_EQ(searchBound(1), 0);
}

TEST(SupportSectionCalc, SamplingTakes1000ParametersASegment)
{
    const auto recs = std::vector<DrawingRecord>{startRecord(50, true), bezierRecord(2, 0, 0, 0, 0, 1000, 0),
                                                 bezierRecord(3, 0, 0, 1000, 0, 1000, 1000),
                                                 bezierRecord(4, 0, 0, 1000, 1000, 0, 1000)};
    const auto s = sampleOutline(recs, 10, 50);
    ASSERT_EQ(s.size(), 3000u);
    EXPECT_EQ(s[0].key, 2.f);
    EXPECT_EQ(s[999].key, 2.f);
    EXPECT_EQ(s[1000].key, 3.f);
    EXPECT_EQ(s[2999].key, 4.f);
    EXPECT_EQ(s[0].X, 0.f);
    EXPECT_EQ(s[0].Y, 50.f);
    EXPECT_GT(s[2999].X, 0.f); // t = 1, the end at (0, 1000), is never sampled
    EXPECT_EQ(s[1000].X, 100.f);
    EXPECT_EQ(s[1000].Y, 50.f);
}

TEST(SupportSectionCalc, SearchesStopAtTheBoundAndSkipTheLeftOfThePlane)
{
    // Synthetic samples all at angle 45 (band A = 45) except where said.
    const float pi = float(4 * std::atan(1.0));
    std::vector<Sample> s(3000, Sample{2, 1, 100});
    s[0] = {2, 0, 10};       // the start, used up by A = 0
    s[2999] = {4, 10, 10.2f};   // the only sample of band 45, beyond the bound of 3 segments
    s[1500] = {3, -10, -10.2f}; // left of the plane: arctan would put it in band 45 too
    DegreePicks p = pickDegrees(s, searchBound(4), 10, -10, pi);
    EXPECT_FALSE(p[45].found);
    EXPECT_TRUE(p[0].found);
    EXPECT_EQ(p[0].Y, 10.f);
    EXPECT_TRUE(p[180].found);
    EXPECT_EQ(p[180].Y, -10.f);

    // With the bound of 5 segments' worth the last sample is reached.
    p = pickDegrees(s, 3000, 10, -10, pi);
    ASSERT_TRUE(p[45].found);
    EXPECT_EQ(p[45].sample, 2999);
    EXPECT_EQ(p[45].X, 10.f);
}

TEST(SupportSectionCalc, AssemblyMirrorsTheLeftHalf)
{
    DegreePicks p{};
    for (int A = 0; A <= 180; ++A)
        p[std::size_t(A)] = {true, float(A) + 0.5f, float(-A), A};
    const auto lines = assembleOutline(p);
    ASSERT_EQ(lines.size(), 361u);
    for (int t = 0; t <= 360; ++t)
        EXPECT_EQ(lines[std::size_t(t)].theta, float(t));
    EXPECT_EQ(lines[0].X, p[90].X);
    EXPECT_EQ(lines[90].X, p[0].X);
    EXPECT_EQ(lines[91].X, -p[1].X);
    EXPECT_EQ(lines[91].Y, p[1].Y);
    EXPECT_EQ(lines[180].X, -p[90].X);
    EXPECT_EQ(lines[269].X, -p[179].X);
    EXPECT_EQ(lines[270].X, p[180].X);
    EXPECT_EQ(lines[271].Y, p[179].Y);
    EXPECT_EQ(lines[360].X, lines[0].X);
    EXPECT_EQ(lines[360].Y, lines[0].Y);
}

TEST(SupportSectionCalc, AxisHeightTakesTheSampleAfterBand89)
{
    const float pi = float(4 * std::atan(1.0));
    const std::vector<Sample> s = {
        {2, 0, 50},                                     // the start
        {2, 10, 10.2f},                                 // band 45
        {2, 10, float(10 * std::tan(1.5 * pi / 180))}, // band 1: A = 89
        {2, 7, -3},                                     // whatever its angle: A = 90
        {3, 7, -7.2f},                                  // band -46: A = 136
    };
    const DegreePicks p = pickDegrees(s, 5, 50, -50, pi);
    EXPECT_TRUE(p[45].found);
    EXPECT_TRUE(p[89].found);
    ASSERT_TRUE(p[90].found);
    EXPECT_EQ(p[90].X, 7.f);
    EXPECT_EQ(p[90].Y, 0.f);
    EXPECT_TRUE(p[136].found);
    EXPECT_FALSE(p[44].found);
    // The lines of temporaire1.dat: the found ones in increasing A.
    const auto lines = pickedLines(p);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front().key, 0.f);
    EXPECT_EQ(lines[3].key, 90.f);
    EXPECT_EQ(lines.back().key, 180.f);
}

TEST(SupportSectionCalc, KeptValuesAreRoundedOnceFromTheirFourByteOperands)
{
    // Y = hsup − y / echellesection in one 8-byte expression; rounding the
    // quotient to 4 bytes first gives the value in the comment.
    struct YCase {
        float y, hsup, scale, Y;
    };
    const YCase ys[] = {
        {126, 60, 92.1f, 58.6319237f},    // 58.6319199 quotient first
        {532.5f, 60, 92.1f, 54.2182426f}, // 54.2182388
        {868.5f, 60, 92.1f, 50.570034f},  // 50.5700302
    };
    for (const YCase& c : ys)
        EXPECT_EQ(toMmY(c.y, c.hsup, c.scale), c.Y) << "y " << c.y;

    // The handles at the thirds of a chord: 800 − 800 / 3 is 533.333344 with the third rounded first.
    EXPECT_EQ(bezierRecord(2, 0, 0, 0, 0, 1500, 800).py(2), 533.333313f);

    // Each coefficient from the points and the coefficients before it as
    // held, rounded once: c = 3(P1 − P0), b = 3(P2 − P1) − c, a = P3 − P0 − c − b.
    struct CoeffCase {
        const char* what;
        float p0, p1, p2, p3;
        float a, b, c; // step by step in 4 bytes the comment's values
    };
    const CoeffCase cs[] = {
        {"a", 3753.198f, 5709.78369f, 7024.34961f, 8974.66309f, 1277.76733f, -1926.05908f, 5869.75684f}, // a 1277.76709
        {"b and a", 1263.48242f, 3719.1355f, 5880.79004f, 8452.15039f, 703.704346f, -881.995361f,
         7366.95898f},                                                                            // b -881.995117, a 703.704102
        {"c, b and a", 765.397827f, 3010.79175f, 5171.31689f, 7466.43018f, 219.456909f, -254.606201f,
         6736.18164f},                                                                            // c 6736.18213
    };
    for (const CoeffCase& c : cs) {
        SCOPED_TRACE(c.what);
        const auto k = segmentCoeffs(c.p0, c.p1, c.p2, c.p3);
        EXPECT_EQ(k.c, c.c);
        EXPECT_EQ(k.b, c.b);
        EXPECT_EQ(k.a, c.a);
        EXPECT_EQ(k.d, c.p0);
    }

    // The closing segment of a drawing area 12960 twips high (a 1080-pixel
    // screen): from a click at y = 2520 down to the bottom of the symmetry
    // plane. Step by step b would be 0 and a 0.0009765625.
    const float scale = sectionScale(12960, 99.13f, -36.26f);
    const float bottom = bottomTw(99.13f, -36.26f, scale);
    EXPECT_EQ(bottom, 12959.9990234375f);
    const DrawingRecord closing = bezierRecord(5, 0, -36.26f, 3000, 2520, 0, bottom);
    EXPECT_EQ(closing.py(1), 5999.99951171875f);
    EXPECT_EQ(closing.py(2), 9479.9990234375f);
    const auto k = segmentCoeffs(closing.py(0), closing.py(1), closing.py(2), closing.py(3));
    EXPECT_EQ(k.c, 10439.998046875f);
    EXPECT_EQ(k.b, 0.00048828125f);
    EXPECT_EQ(k.a, 0.00048828125f);
}

// A sample whose angle is exactly a whole degree lies in the band that starts
// there, not in the band that ends there.
TEST(SupportSectionCalc, ASampleOnABandBoundaryBelongsToTheBandItStarts)
{
    const float pi = float(4 * std::atan(1.0));
    const auto at = [pi](double degrees) { return Sample{2, 10, float(10 * std::tan(degrees * pi / 180))}; };
    const std::vector<Sample> s = {{2, 0, 50}, at(45.5), {2, 10, 10}, at(44.5)};
    ASSERT_EQ(sampleAngle(10, 10, pi), 45.f) << "the fixture needs an angle of exactly 45";
    const DegreePicks p = pickDegrees(s, 4, 50, -50, pi);
    ASSERT_TRUE(p[45].found);
    EXPECT_EQ(p[45].sample, 1);
    ASSERT_TRUE(p[46].found);
    EXPECT_EQ(p[46].sample, 3) << "45 degrees is not in the band from 44 to 45";
}
