#pragma once
// The scale and origin at which all stations are drawn superimposed: the
// drawing fills at most 90 % of the area in each direction, centred on the
// vertical axis and vertically between its top and bottom.
namespace drawingscale {

// Extent of all stations, 8-byte mm: the widest point 0, the highest point
// 90 and the lowest point 270.
struct Extent {
    double xmax = 0;
    double ytop = 0;
    double ybot = 0;
};

// Takes the points 0, 90 and 270 of one more station; the first station
// sets the values.
void include(Extent& e, bool first, double x0, double y90, double y270);

struct Frame {
    bool usable = false;      // false for an extent of zero (or no) width or height
    float echellesection = 0; // area units per mm, 4-byte
    double x0 = 0, y0 = 0;    // where the axes cross, area units
};

// W and H: the area's width and height in its own units.
Frame fit(const Extent& e, float W, float H);

} // namespace drawingscale
