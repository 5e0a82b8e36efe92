// The projection, the extent and its fit, the facing test of the generator
// lines, the drag angles and the page of the printed 3D drawing.
#include "view3d/calc/drag.h"
#include "view3d/calc/printlayout.h"
#include "view3d/calc/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using namespace projection;

namespace {

constexpr float kPi = 3.14159265f;
float rad(float deg) { return deg * kPi / 180; }

// Circles of the given radii, one station each, projected at θ, φ with the
// stations `spacing` apart.
struct Drawing {
    // Stations lie one after another, 361 points each for degrees 0 to 360, so the last point of a
    // station repeats its first.
    std::vector<float> X, Y;
};
Drawing projectedCircles(const std::vector<float>& radii, float spacing, float theta, float phi)
{
    Drawing d;
    d.X.resize(radii.size() * kPointsPerStation);
    d.Y.resize(radii.size() * kPointsPerStation);
    std::vector<float> x(kPointsPerStation), y(kPointsPerStation);
    for (size_t i = 0; i < radii.size(); ++i) {
        for (int k = 0; k < kPointsPerStation; ++k) {
            x[size_t(k)] = float(radii[i] * std::cos(k * M_PI / 180));
            y[size_t(k)] = float(radii[i] * std::sin(k * M_PI / 180));
        }
        projectStation(x.data(), y.data(), float(i) * spacing, rad(theta), rad(phi),
                       d.X.data() + pointIndex(int(i), 0), d.Y.data() + pointIndex(int(i), 0));
    }
    return d;
}

// Station n here means the generator lines from station n to n + 1, so the last station of a
// drawing has none to ask for. The set is empty when all lines face the viewer.
std::set<int> backDegrees(const Drawing& d, int station = 0)
{
    std::set<int> back;
    for (int k = 0; k <= 360; ++k)
        if (isBackLine(facingProduct(d.X.data(), d.Y.data(), station, k)))
            back.insert(k);
    return back;
}

std::set<int> range(int a, int b)
{
    std::set<int> s;
    for (int k = a; k <= b; ++k)
        s.insert(k);
    return s;
}

} // namespace

TEST(Projection, KnownPointsAtKnownAngles)
{
    // The values follow from tilting by φ first and turning by θ after. At θ = φ = 90 the tilt
    // sends the depth 50 to Y = -50 and y = 4 into the depth, and the turn then brings that 4
    // across to X.
    struct Case {
        float theta, phi, x, y, z, X, Y;
    } cases[] = {
        {0, 0, 3, 4, 50, 3, 4},       // seen from the nose: X = x, Y = y
        {90, 0, 3, 4, 50, 50, 4},     // from the side: the depth runs across
        {-90, 0, 3, 4, 50, -50, 4},
        {0, 90, 3, 4, 50, 3, -50},    // from above: the depth runs down
        {180, 0, 3, 4, 50, -3, 4},    // from the tail: x mirrored
        {90, 90, 3, 4, 50, 4, -50},   // y turned into the horizontal
        {30, 0, 10, 0, 0, 10 * std::cos(rad(30)), 0},
    };
    for (const Case& c : cases) {
        std::vector<float> x(kPointsPerStation, c.x), y(kPointsPerStation, c.y), X(kPointsPerStation),
            Y(kPointsPerStation);
        projectStation(x.data(), y.data(), c.z, rad(c.theta), rad(c.phi), X.data(), Y.data());
        EXPECT_NEAR(X[0], c.X, 1e-4) << "theta " << c.theta << " phi " << c.phi;
        EXPECT_NEAR(Y[0], c.Y, 1e-4) << "theta " << c.theta << " phi " << c.phi;
        EXPECT_EQ(X[0], X[360]);
    }
}

TEST(Projection, CylinderFrontAndBackLinesBySignOfProduct)
{
    // Degrees 90 to 269 face away for θ in (0, 180); the sets swap below 0.
    for (float theta : {1.f, 30.f, 90.f, 150.f, 179.f}) {
        const Drawing d = projectedCircles({40, 40}, 100, theta, 0);
        EXPECT_EQ(backDegrees(d), range(90, 269)) << "theta " << theta;
        const Drawing m = projectedCircles({40, 40}, 100, -theta, 0);
        // Turning to the other side swaps the sets: what faced the viewer at θ, degrees 0-89 and
        // 270-360, faces away at -θ.
        std::set<int> front = range(0, 89);
        front.merge(range(270, 360));
        EXPECT_EQ(backDegrees(m), front) << "theta " << -theta;
    }
    // Seen from the nose the cylinder's generator lines have no length: no back line.
    const Drawing flat = projectedCircles({40, 40}, 100, 0, 0);
    EXPECT_TRUE(backDegrees(flat).empty());
    // At θ = φ = 0 both circles project onto the same points, so the product is exactly 0, and 0
    // counts as front.
    EXPECT_EQ(facingProduct(flat.X.data(), flat.Y.data(), 0, 45), 0.f);
}

TEST(Projection, GrowingOutlinesFaceTheViewerShrinkingOnesFaceAway)
{
    // Looking along the axis, the wall from 10 out to 30 lies open to view, while the one from 30
    // in to 5 is behind the larger circle.
    const Drawing d = projectedCircles({10, 30, 5}, 100, 0, 0);
    EXPECT_TRUE(backDegrees(d, 0).empty());        // 10 -> 30: all front
    EXPECT_EQ(backDegrees(d, 1), range(0, 360));   // 30 -> 5: all back
}

TEST(Projection, Degree360IsClassifiedLikeDegree0)
{
    for (float theta : {-170.f, -100.f, -30.f, 0.f, 20.f, 100.f, 170.f})
        for (float phi : {-60.f, 0.f, 45.f}) {
            // Degree 360 is the same generator line as 0 but has no next point in its station. If
            // the two were classified differently, one line would be both drawn and hidden.
            const Drawing d = projectedCircles({20, 35}, 80, theta, phi);
            EXPECT_EQ(isBackLine(facingProduct(d.X.data(), d.Y.data(), 0, 0)),
                      isBackLine(facingProduct(d.X.data(), d.Y.data(), 0, 360)))
                << "theta " << theta << " phi " << phi;
        }
}

TEST(Projection, ExtentAlwaysHoldsTheOrigin)
{
    const std::vector<float> X = {5, 12, 7}, Y = {3, 9, 4};
    // The limits start from 0, so the width is 12 and not 12 - 5 = 7; in the second set, all left
    // of the origin, xmax stays 0.
    const Extent e = measureExtent(X.data(), Y.data(), 3);
    EXPECT_EQ(e.xmin, 0);
    EXPECT_EQ(e.ymin, 0);
    EXPECT_EQ(e.width(), e.xmax);
    EXPECT_EQ(e.height(), 9);
    const std::vector<float> X2 = {-5, -12}, Y2 = {-3, 2};
    const Extent f = measureExtent(X2.data(), Y2.data(), 2);
    EXPECT_EQ(f.xmax, 0);
    EXPECT_EQ(f.width(), 12);
    EXPECT_EQ(f.height(), 5);
}

TEST(Projection, FitCentresTheExtentBoxAndTakesTheSmallerScale)
{
    // Extent x in [-40, 160], y in [-30, 50]; window 15000 x 9000 twips.
    const Extent e{160, -40, 50, -30};
    const Fit f = fitToWindow(e.width(), e.height(), e.xmax, e.ymax, 15000, 9000);
    // The window keeps 3000 twips free in each direction. That leaves 12000 / 200 = 60 and 6000 /
    // 80 = 75 twips per unit, and the smaller, 60, lets both directions fit.
    const float a = 12000.f / 200, b = 6000.f / 80;
    EXPECT_EQ(f.rapport, std::min(a, b));
    EXPECT_NEAR(screenX(f, (e.xmax + e.xmin) / 2), 7500, 0.01);
    EXPECT_NEAR(screenY(f, (e.ymax + e.ymin) / 2), 4500, 0.01);
    // Y up on the drawing, down on the screen.
    EXPECT_LT(screenY(f, e.ymax), screenY(f, e.ymin));
    EXPECT_TRUE(fitUsable(f));

    // A drawing with no width is scaled by its height alone; a point cannot be fitted.
    EXPECT_EQ(fitToWindow(0, 80, 0, 50, 15000, 9000).rapport, b);
    EXPECT_FALSE(fitUsable(fitToWindow(0, 0, 0, 0, 15000, 9000)));
    EXPECT_FALSE(windowFitsDrawing(3000, 9000));
    EXPECT_FALSE(windowFitsDrawing(9000, 2500));
    EXPECT_TRUE(windowFitsDrawing(3001, 3001));
}

TEST(Projection, GeneratorDegreesAndOutlineColours)
{
    const std::vector<int> one = generatorDegrees(1), six = generatorDegrees(6);
    ASSERT_EQ(one.size(), 361u);
    EXPECT_EQ(one.back(), 360);
    ASSERT_EQ(six.size(), 61u);
    EXPECT_EQ(six[1], 6);
    EXPECT_EQ(six.back(), 360);

    const float pi = kPi;
    // The first station is black at both angles tried and the middle one grey. The last turns
    // black past +90: 91 and 180 do, 90 and -150 do not. A lone station counts as the first.
    struct Case {
        int station, n;
        float thetaDeg;
        int colour;
    } cases[] = {
        {0, 5, 0, kBlack},  {0, 5, -120, kBlack}, {2, 5, 150, kGrey}, {4, 5, 90, kGrey},
        {4, 5, 91, kBlack}, {4, 5, -150, kGrey},  {4, 5, 180, kBlack}, {0, 1, 0, kBlack},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outlineColour(c.station, c.n, c.thetaDeg * pi / 180, pi), c.colour)
            << "station " << c.station << " theta " << c.thetaDeg;
}

TEST(DragAngles, EdgesCentreAndPointerOutsideTheWindow)
{
    const float W = 28800, H = 16200;
    // The left and top edges give 180, the centre 0, the right and bottom edges -180, evenly
    // between: W / 4 gives 180 - 90 = 90. Outside the window the angle stops at ±180; x = -9000
    // would otherwise give 292.5.
    struct Case {
        float x, y;
        int theta, phi;
    } cases[] = {
        {0, 0, 180, 180},       {W / 2, H / 2, 0, 0},    {W, H, -180, -180},
        {W / 4, H * 3 / 4, 90, -90}, {-9000, -5000, 180, 180}, {3 * W, 5 * H, -180, -180},
    };
    for (const Case& c : cases) {
        const view3d::DragAngles a = view3d::dragAngles(c.x, c.y, W, H);
        EXPECT_EQ(a.theta, c.theta) << "x " << c.x;
        EXPECT_EQ(a.phi, c.phi) << "y " << c.y;
    }
}

TEST(PrintLayout, PageTable)
{
    using printlayout::pageFor;
    using printlayout::Paper;
    // Without the larger printer the key is ignored and A4 results, even for "A0". With it an
    // unknown key gives Paper::None and zeros. Turning the page swaps W and H; F exceeds H by 10
    // for A4 and equals it for the larger papers.
    struct Case {
        bool vertical, larger;
        const char* key;
        Paper paper;
        float W, H, F;
    } cases[] = {
        {true, false, "absent", Paper::A4, 200, 260, 270}, {true, true, "A4", Paper::A4, 200, 260, 270},
        {true, true, "A3", Paper::A3, 300, 420, 420},       {true, true, "A2", Paper::A2, 420, 600, 600},
        {true, true, "A1", Paper::A1, 600, 840, 840},       {true, true, "A0", Paper::A0, 840, 1200, 1200},
        {false, false, "A0", Paper::A4, 260, 200, 210},     {false, true, "A4", Paper::A4, 260, 200, 210},
        {false, true, "A3", Paper::A3, 420, 300, 300},      {false, true, "A2", Paper::A2, 600, 420, 420},
        {false, true, "A1", Paper::A1, 840, 600, 600},      {false, true, "A0", Paper::A0, 1200, 840, 840},
        {false, true, "absent", Paper::None, 0, 0, 0},      {true, true, "105", Paper::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const printlayout::Page p = pageFor(c.vertical, c.larger, QString::fromLatin1(c.key));
        EXPECT_EQ(p.paper, c.paper) << c.key;
        EXPECT_EQ(p.W, c.W) << c.key;
        EXPECT_EQ(p.H, c.H) << c.key;
        EXPECT_EQ(p.F, c.F) << c.key;
    }
}

TEST(PrintLayout, ScaleFillsThePageLessMarginsAndCentresTheDrawing)
{
    const printlayout::Page page = printlayout::pageFor(false, false, QString());
    // Extent 520 x 160 mm with x in [-120, 400], y in [-60, 100].
    const printlayout::Placement p = printlayout::place(page, 520, 160, 400, 100);
    // The page is 260 x 200 less 40 each way. The width asks for 520 / 220 = 2.36, the height for
    // 160 / 160 = 1; the larger is taken, because r says how many drawing units go into one on the
    // page.
    EXPECT_NEAR(p.r, 520.f / 220, 1e-6);
    EXPECT_NEAR(printlayout::pageX(p, 140) * printlayout::kMmPerTwip, 130, 1e-3);
    EXPECT_NEAR(printlayout::pageY(p, 20) * printlayout::kMmPerTwip, 100, 1e-3);

    // Proportional to the page less its margins: the common value.
    const printlayout::Placement q = printlayout::place(page, 440, 320, 440, 320);
    EXPECT_EQ(q.r, 2.f);
    // place returns a result even for a drawing without size, so placementUsable is what tells
    // that it cannot be printed.
    EXPECT_FALSE(printlayout::placementUsable(printlayout::place(page, 0, 0, 0, 0)));
}
