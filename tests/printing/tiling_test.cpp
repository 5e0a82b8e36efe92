// The page grid of the full-size print and the place of a section printed
// at scale 1/N.
#include "printing/calc/scalelayout.h"
#include "printing/calc/tiling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace sectionprint;

namespace {

const double k0 = kTwipsPerMm;
// A page of 200 x 280 mm, in whole twips as the printer reports it.
const std::int32_t PW = std::int32_t(std::lround(200 * k0));
const std::int32_t PH = std::int32_t(std::lround(280 * k0));

Frame frameOf(float width, float top, float bottom) { return Frame{top, bottom, width / 2}; }

struct GridCase {
    float width, height;
    int columns, rows;
};
void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << c.width << " x " << c.height << " mm on " << c.columns << " x " << c.rows << " pages";
}

class PrintPageGridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(PrintPageGridTable, CountsTheMarginAndCoversTheFrame)
{
    const GridCase c = GetParam();
    const PageGrid g = pageGrid(frameOf(c.width, c.height / 2, -c.height / 2), PW, PH);
    EXPECT_EQ(g.columns, c.columns) << "width " << c.width;
    EXPECT_EQ(g.rows, c.rows) << "height " << c.height;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PrintPageGridTable,
    ::testing::Values(GridCase{180, 260, 1, 1},  // fits with its 10 mm margin
                      GridCase{190, 265, 1, 1},  // margin and frame fill the page width exactly
                      GridCase{190, 300, 1, 2},  // taller than a page
                      GridCase{199, 100, 2, 1},  // 10 + 199 mm: one column would cut 9 mm off
                      GridCase{200, 100, 2, 1},
                      GridCase{400, 600, 3, 3},  // 410 / 200 and 610 / 280
                      GridCase{0.5f, 0.5f, 1, 1}));

TEST(PrintPageGrid, FirstPageHasTheFrameTenMillimetresInside)
{
    const PageGrid g = pageGrid(frameOf(100, 120, -80), PW, PH);
    // The frame's left edge (plane x = -50 mm) lies 10 mm right of page (1, 1)'s left edge.
    EXPECT_NEAR(-50 * k0 - g.left(1), 10 * k0, 1e-6);
    EXPECT_NEAR(-120 * k0 - g.top(1), 10 * k0, 1e-6);
    // Each further column or row moves on by one printable width or height.
    EXPECT_DOUBLE_EQ(g.left(3) - g.left(2), PW);
    EXPECT_DOUBLE_EQ(g.top(2) - g.top(1), PH);
}

TEST(PrintPageGrid, EveryOutlinePointLandsOnAPage)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> size(1, 900);
    std::uniform_int_distribution<std::int32_t> page(5000, 20000);
    for (int trial = 0; trial < 300; ++trial) {
        const float a = size(rng), t = size(rng), b = size(rng);
        const std::int32_t pw = page(rng), ph = page(rng);
        // An ellipse-like outline of half-width a, top t and bottom -b.
        std::vector<float> x(kPoints), y(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const double r = i * M_PI / 180;
            x[i] = float(a * std::cos(r));
            y[i] = float((std::sin(r) > 0 ? t : b) * std::sin(r));
        }
        Frame f;
        accumulate(f, x, y);
        const PageGrid g = pageGrid(f, pw, ph);
        ASSERT_GT(g.pages(), 0);
        for (int i = 0; i < kPoints; ++i) {
            const PlanePoint p = planePoint(x[i], y[i]);
            bool onPage = false;
            for (int c = 1; c <= g.columns && !onPage; ++c)
                for (int r = 1; r <= g.rows && !onPage; ++r)
                    onPage = p.x >= g.left(c) && p.x <= g.left(c) + pw && p.y >= g.top(r) && p.y <= g.top(r) + ph;
            ASSERT_TRUE(onPage) << "point " << i << " of a " << f.width() << " x " << f.height()
                                << " mm section on " << pw << " x " << ph << " twips pages";
        }
    }
}

TEST(PrintPageGrid, NoPageAreaOrAbsurdSizeGivesNoPages)
{
    EXPECT_EQ(pageGrid(frameOf(100, 50, -50), 0, PH).pages(), 0);
    EXPECT_EQ(pageGrid(frameOf(1e9f, 50, -50), PW, PH).pages(), 0);
    EXPECT_EQ(pageGrid(frameOf(100, std::nanf(""), -50), PW, PH).pages(), 0);
}

TEST(PrintSectionFrame, HoldsTheOriginAndWidensOverAStationSeries)
{
    std::vector<float> x(kPoints, 0), y(kPoints, 0);
    y[kTop] = -5; // a top below the axis still gives top 0
    y[kBottom] = -20;
    x[kRight] = 30;
    Frame f;
    accumulate(f, x, y);
    EXPECT_EQ(f.top, 0);
    EXPECT_EQ(f.bottom, -20);
    EXPECT_EQ(f.width(), 60);
    y[kTop] = 40;
    x[kRight] = 10;
    accumulate(f, x, y);
    EXPECT_EQ(f.top, 40);
    EXPECT_EQ(f.halfWidth, 30);
    EXPECT_EQ(f.height(), 60);
}

// The section of 200 mm height (top 120, bottom -80) and 100 mm width.
const Frame kTall{120, -80, 50};

TEST(PrintScaleLayout, CentresTheSectionOnTheA4Sheet)
{
    const float k0f = kTwipsPerMmF;
    const SheetFormat a4 = sheetFormat(true, QString(), 1);
    ASSERT_TRUE(fitsAtScale(kTall, 1, a4));
    ScaleLayout l = scaleLayout(kTall, 1, a4);
    EXPECT_FLOAT_EQ(l.xc, 97.5f * k0f);
    EXPECT_FLOAT_EQ(l.yc, 145 * k0f); // 25 mm margin + 120 mm top
    EXPECT_FLOAT_EQ(l.yText, 240 * k0f);
    l = scaleLayout(kTall, 2, a4);
    EXPECT_FLOAT_EQ(l.k, k0f / 2);
    EXPECT_FLOAT_EQ(l.yc, 135 * k0f); // 75 + 60
    EXPECT_FLOAT_EQ(pageX(l, 50), l.xc + 25 * k0f);
    EXPECT_FLOAT_EQ(pageY(l, 120), 75 * k0f);
}

TEST(PrintScaleLayout, FitTestPerFormatAndOrientation)
{
    EXPECT_FALSE(fitsAtScale(kTall, 1, sheetFormat(true, QString(), 2))); // 200 > 195 in landscape
    const SheetFormat a3 = sheetFormat(false, "150", 1);
    EXPECT_TRUE(fitsAtScale(kTall, 4, a3));
    EXPECT_FLOAT_EQ(scaleLayout(kTall, 4, a3).yText, 390 * kTwipsPerMmF);
    EXPECT_EQ(a3.name, "A3 portait");
    // Equality fits: 250 mm on the 250 mm high A4 area.
    EXPECT_TRUE(fitsAtScale(Frame{125, -125, 50}, 1, sheetFormat(true, QString(), 1)));
    EXPECT_FALSE(fitsAtScale(Frame{125, -125.01f, 50}, 1, sheetFormat(true, QString(), 1)));
    // A0 is 1190 mm high, and a key of the 3D print window gives no area.
    EXPECT_EQ(sheetFormat(false, "410", 1).H, 1190);
    const SheetFormat none = sheetFormat(false, "A3", 1);
    EXPECT_FALSE(none.known);
    EXPECT_FALSE(fitsAtScale(kTall, 100, none));
}

} // namespace
