// The interpolation of the stations between the support sections.
#include "sections/calc/drawingscale.h"
#include "sections/calc/finiteness.h"
#include "sections/calc/interpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace interpolation;

namespace {

struct Sup {
    double position, a, b, c; // half-width, height up, height down
};

ContourRecord chord(int k, double x0, double z0, double x3, double z3)
{
    return {double(k), x0, z0, x0 + (x3 - x0) / 3, z0 + (z3 - z0) / 3, x0 + 2 * (x3 - x0) / 3,
            z0 + 2 * (z3 - z0) / 3, x3, z3};
}

Inputs fuselage(const std::vector<Sup>& sups, int stations, float pasmm)
{
    Inputs in;
    in.nbsections = stations;
    in.pasmm = pasmm;
    for (size_t n = 0; n < sups.size(); ++n) {
        const Sup& to = sups[n];
        const Sup& from = sups[n ? n - 1 : 0];
        in.sup.push_back(chord(int(n) + 1, from.position, from.b, to.position, to.b));
        in.inf.push_back(chord(int(n) + 1, from.position, -from.c, to.position, -to.c));
        in.cote.push_back(chord(int(n) + 1, from.position, from.a, to.position, to.a));
        SupportOutline o;
        o.position = to.position;
        for (int j = 0; j <= 360; ++j) {
            const double t = double(angleOf(j));
            o.x[size_t(j)] = to.a * std::cos(t);
            o.y[size_t(j)] = (j < 180 ? to.b : to.c) * std::sin(t);
        }
        in.supports.push_back(o);
    }
    return in;
}

double radius(const StationPoints& s, int j) { return std::hypot(s.x[size_t(j)], s.y[size_t(j)]); }

TEST(Interpolation, TheWalkTakes2001ParameterValuesEndingJustUnderOne)
{
    const std::vector<double>& t = walkParameters();
    ASSERT_EQ(t.size(), 2001u);
    EXPECT_EQ(t.front(), 0.0);
    EXPECT_LT(t.back(), 1.0);
    EXPECT_GT(t.back(), 1.0 - 1e-9);
    // 4-byte angle: θ90 is not exactly π/2.
    EXPECT_EQ(angleOf(90), 90.0f * (float(4.0 * std::atan(1.0)) / 180.0f));
    EXPECT_EQ(stationAbscissa(50.4f, 3), 50.4f * 2.0f);
}

TEST(Interpolation, TheSearchFindsWhatThePlainWalkFinds)
{
    // The plain walk: the first parameter value, from `from` on, whose
    // abscissa has an integer part of at least the station's.
    auto plain = [](const bezier::Coeffs<double>& c, size_t from, float station) {
        const std::vector<double>& t = walkParameters();
        for (size_t i = from; i < t.size(); ++i)
            if (std::floor(bezier::eval<double>(c, t[i])) >= double(station))
                return i;
        return t.size();
    };
    std::mt19937 gen(20240611);
    std::uniform_real_distribution<double> pos(0, 400), handle(-150, 550);
    std::uniform_real_distribution<float> station(-10, 420);
    int rising = 0;
    for (int n = 0; n < 4000; ++n) {
        const double p0 = pos(gen), p3 = p0 + pos(gen) / 4;
        // Half the curves with their handles inside the chord (rising), half anywhere.
        const double p1 = n % 2 ? handle(gen) : p0 + (p3 - p0) * (pos(gen) / 400);
        const double p2 = n % 2 ? handle(gen) : p0 + (p3 - p0) * (pos(gen) / 400);
        const auto c = bezier::coeffs<double>(p0, p1, p2, p3);
        const bool r = risesThroughout(c);
        rising += r;
        const size_t from = size_t(n % 3) * 400;
        // Stations on whole millimetres and at values the curve passes.
        for (float xk : {station(gen), std::round(station(gen)), float(std::floor(p0 + (p3 - p0) / 2))}) {
            const size_t expected = plain(c, from, xk);
            ASSERT_EQ(firstReach(c, from, xk, r), expected)
                << "curve " << p0 << " " << p1 << " " << p2 << " " << p3 << " station " << xk;
            ASSERT_EQ(firstReach(c, from, xk, false), expected);
            // Whatever the hint: on the index, near it, far off, out of the walk.
            const size_t near = expected < 2001 ? expected : 2000;
            for (size_t hint : {size_t(0), from, from + 1, near, near + 1, near - std::min<size_t>(near, 3), near + 40,
                                size_t(gen() % 2001), size_t(2000), size_t(2001), size_t(5000)})
                ASSERT_EQ(firstReach(c, from, xk, r, hint), expected) << "hint " << hint;
        }
    }
    EXPECT_GT(rising, 1000);
}

TEST(Interpolation, MiddleStationBetweenTwoCirclesHasTheMeanRadius)
{
    const auto out = computeSections(fuselage({{0, 10, 10, 10}, {100, 20, 20, 20}}, 3, 50));
    ASSERT_EQ(out.size(), 3u);
    for (int j = 0; j <= 360; ++j)
        EXPECT_NEAR(radius(out[1], j), 15.0, 1e-12) << "angle " << j;
    EXPECT_NEAR(out[1].x[0], 15.0, 1e-12);
    EXPECT_NEAR(out[1].y[0], 0.0, 1e-12);
    // cos of the 4-byte θ90 times 15.
    EXPECT_NEAR(out[1].x[90], -6.6e-7, 0.05e-7);
    EXPECT_NEAR(out[1].y[90], 15.0, 1e-12);
    // Nose and tail: the support outlines as given.
    for (int j = 0; j <= 360; j += 45) {
        EXPECT_NEAR(radius(out[0], j), 10.0, 1e-12);
        EXPECT_NEAR(radius(out[2], j), 20.0, 1e-12);
    }
}

TEST(Interpolation, TheIntegerPartOfTheAbscissaIsCompared)
{
    // Station 2 at 50.4 mm: served where X first reaches 51, not 50.4.
    const auto out = computeSections(fuselage({{0, 10, 10, 10}, {100, 20, 20, 20}}, 3, 50.4f));
    for (int j : {0, 90, 200, 359}) {
        const double r = radius(out[1], j);
        EXPECT_GT(r, 15.099) << j;
        EXPECT_LT(r, 15.111) << j;
    }
}

TEST(Interpolation, StationOnAnInnerSupportTakesItsOutline)
{
    // Stations at 0, 50, 100, 150, 200 mm; an inner support section of
    // half-width 30, heights 25 and 15 at 100 mm.
    const Inputs in = fuselage({{0, 10, 10, 10}, {100, 30, 25, 15}, {200, 5, 5, 5}}, 5, 50);
    const auto out = computeSections(in);
    ASSERT_EQ(out.size(), 5u);
    for (int j = 0; j <= 360; ++j) {
        const double r = std::hypot(in.supports[1].x[size_t(j)], in.supports[1].y[size_t(j)]);
        EXPECT_NEAR(radius(out[2], j), r, 1e-12) << j;
        // The point lies at the angle of degree j.
        EXPECT_NEAR(out[2].x[size_t(j)], r * std::cos(double(angleOf(j))), 1e-12) << j;
    }
}

TEST(Interpolation, TwoStationsAreTheNoseAndTailOutlines)
{
    const Inputs in = fuselage({{0, 10, 8, 6}, {50, 12, 11, 9}, {100, 20, 19, 18}}, 2, 100);
    const auto out = computeSections(in);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].x, in.supports.front().x);
    EXPECT_EQ(out[0].y, in.supports.front().y);
    EXPECT_EQ(out[1].x, in.supports.back().x);
    EXPECT_EQ(out[1].y, in.supports.back().y);
}

TEST(Interpolation, HandlesFollowTheSideUpperAndLowerContours)
{
    ContourRecord s{2, 0, 10, 20, 14, 70, 18, 100, 20};
    ContourRecord i{2, 0, -10, 30, -13, 80, -17, 100, -20};
    ContourRecord c{2, 0, 10, 40, 12, 60, 19, 100, 20};
    const double ra = 7, rb = 9;
    const Handles side = blendHandles(s, i, c, 0, ra, rb);
    EXPECT_NEAR(side.p1x, c.x1, 1e-12);
    EXPECT_NEAR(side.p1y, ra + (c.z1 - c.z0), 1e-12);
    EXPECT_NEAR(side.p2x, c.x2, 1e-12);
    EXPECT_NEAR(side.p2y, rb + (c.z2 - c.z3), 1e-12);
    const Handles top = blendHandles(s, i, c, 90, ra, rb);
    EXPECT_NEAR(top.p1x, s.x1, 1e-9);
    EXPECT_NEAR(top.p1y, ra + (s.z1 - s.z0), 1e-9);
    EXPECT_NEAR(top.p2x, s.x2, 1e-9);
    EXPECT_NEAR(top.p2y, rb + (s.z2 - s.z3), 1e-9);
    const Handles bottom = blendHandles(s, i, c, 270, ra, rb);
    EXPECT_NEAR(bottom.p1x, i.x1, 1e-9);
    EXPECT_NEAR(bottom.p1y, ra - (i.z1 - i.z0), 1e-9);
    EXPECT_NEAR(bottom.p2x, i.x2, 1e-9);
    EXPECT_NEAR(bottom.p2y, rb - (i.z2 - i.z3), 1e-9);
    // 180 belongs to the lower half, where s3 is about 0 again.
    const Handles left = blendHandles(s, i, c, 180, ra, rb);
    EXPECT_NEAR(left.p1x, c.x1, 1e-9);
    EXPECT_NEAR(left.p1y, ra + (c.z1 - c.z0), 1e-9);
}

TEST(Interpolation, AStationTheWalkNeverReachesTakesTheEndOfTheWalk)
{
    // Tail at 10 mm and 12 stations: station 11 at 9.09 mm is never reached
    // by the integer part of the abscissa (at most 9 before the tail).
    const auto out = computeSections(fuselage({{0, 10, 10, 10}, {10, 20, 20, 20}}, 12, 10.0f / 11));
    ASSERT_EQ(out.size(), 12u);
    for (int j = 0; j <= 360; j += 30)
        EXPECT_NEAR(radius(out[10], j), 20.0, 1e-6) << j;
    // Station 10 at 8.18 mm is served where X reaches 9.
    EXPECT_NEAR(radius(out[9], 0), 19.0, 0.01);
}

TEST(Interpolation, InputsThatDoNotFitGiveNothing)
{
    Inputs one = fuselage({{0, 10, 10, 10}}, 3, 50);
    EXPECT_TRUE(computeSections(one).empty());
    Inputs shortContour = fuselage({{0, 10, 10, 10}, {100, 20, 20, 20}}, 3, 50);
    shortContour.inf.pop_back();
    EXPECT_TRUE(computeSections(shortContour).empty());
    EXPECT_TRUE(computeSections(fuselage({{0, 10, 10, 10}, {100, 20, 20, 20}}, 1, 50)).empty());
}

TEST(Interpolation, OnlyValuesThatWouldOverflowAreRefused)
{
    // Large but harmless values pass, whether or not they lie near the
    // largest double; the ones that overflow are named.
    using Source = Overflow::Source;
    const struct {
        double handle;
        double outlineX;
        Source source;
    } cases[] = {
        {1e300, 10, Source::None},
        {1e302, 10, Source::None},
        {1.5e308, 10, Source::Contour},
        {40, std::numeric_limits<double>::quiet_NaN(), Source::Support},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        Inputs in = fuselage({{0, 10, 10, 10}, {100, 20, 20, 20}, {200, 15, 15, 15}}, 5, 50);
        in.sup[1].x1 = c.handle;
        in.supports[2].x[90] = c.outlineX;
        const Overflow o = findOverflow(in);
        EXPECT_EQ(o.source, c.source);
        if (c.source != Source::None)
            continue;
        for (const StationPoints& p : computeSections(in))
            for (size_t j = 0; j <= 360; ++j)
                ASSERT_TRUE(std::isfinite(p.x[j]) && std::isfinite(p.y[j])) << j;
    }
}

TEST(DrawingScale, FitsTheSmallerRatioAndCentres)
{
    drawingscale::Extent e;
    drawingscale::include(e, true, 20, 15, -5);
    drawingscale::include(e, false, 30, 10, -12);
    EXPECT_EQ(e.xmax, 30);
    EXPECT_EQ(e.ytop, 15);
    EXPECT_EQ(e.ybot, -12);

    // Width 60, height 27 on 6000 × 9000: the width ratio is the smaller.
    const drawingscale::Frame f = drawingscale::fit(e, 6000, 9000);
    ASSERT_TRUE(f.usable);
    EXPECT_EQ(f.echellesection, float(0.9 * 6000 / 60));
    EXPECT_EQ(f.x0, 3000);
    EXPECT_NEAR(f.x0 + 30 * f.echellesection, 3000 + 0.45 * 6000, 1e-3);
    EXPECT_NEAR(f.y0, 15 * 90 + (9000 - 27 * 90) / 2.0, 1e-9);

    // Wide area: the height ratio.
    EXPECT_EQ(drawingscale::fit(e, 90000, 2700).echellesection, float(0.9 * 2700 / 27));

    drawingscale::Extent point;
    drawingscale::include(point, true, 0, 0, 0);
    EXPECT_FALSE(drawingscale::fit(point, 6000, 9000).usable);
    drawingscale::Extent flat;
    drawingscale::include(flat, true, 10, 0, 0);
    EXPECT_FALSE(drawingscale::fit(flat, 6000, 9000).usable);
}

} // namespace
