#pragma once
// Full-size printing: the section lies on one large plane (1 mm of section =
// 1 mm of paper) that is cut into a grid of printer pages. Twips, y downwards;
// the section's origin is the plane's origin.
#include "common/units.h"
#include "printing/calc/sectionframe.h"

#include <cstdint>

namespace sectionprint {

// Twips per mm of paper: 1 / 0.0176 mm per twip, as an 8-byte float.
inline constexpr double kTwipsPerMm = units::kTwipsPerMm;
// The frame's left and top edges lie this far (mm) inside page (1, 1).
inline constexpr double kMarginMm = 10;
// More pages than this for one section is taken for a fault in the data.
inline constexpr int kMaxPagesPerSection = 2000;

struct PlanePoint {
    double x = 0;
    double y = 0;
};
// The plane point of the section point (x, y) mm.
inline PlanePoint planePoint(float x, float y) { return {kTwipsPerMm * x, -kTwipsPerMm * y}; }

// The page grid. Columns and rows step by the printable width and height of
// the page, and the 10 mm margin before the frame is counted, so every point
// of the frame lands on a page.
struct PageGrid {
    int columns = 0;
    int rows = 0;
    std::int32_t stepX = 0; // printable width, twips
    std::int32_t stepY = 0; // printable height, twips
    double left0 = 0;       // plane x of the left edge of column 1
    double top0 = 0;        // plane y of the top edge of row 1
    int pages() const { return columns * rows; }
    // Top left corner (plane twips) of the page of column c, row r (from 1).
    double left(int c) const { return (c - 1) * double(stepX) + left0; }
    double top(int r) const { return (r - 1) * double(stepY) + top0; }
};

// The grid for a frame on pages whose printable area is width x height
// twips. A page with no area, or a frame that would need more than
// kMaxPagesPerSection pages, gives an empty grid (0 pages).
PageGrid pageGrid(const Frame& frame, std::int32_t printableWidth, std::int32_t printableHeight);

} // namespace sectionprint
