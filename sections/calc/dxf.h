#pragma once
// The DXF drawing of one section: an ENTITIES section only, 360 LINE
// entities along the outline and the two axes, all on layer "10" with
// colour 7, in mm as the section file holds them. Group codes and literal
// zeros are written as 16-bit integer items (" 0 "), coordinates as 4-byte
// number items (" 12.5 "), names as plain text.
#include <QStringList>
#include <vector>

namespace dxf {

// Points a section outline needs for its 360 segments (0° to 360°).
inline constexpr int kOutlinePoints = 361;
// Lines of the file of one section: 4 + 362 entities × 18 + 4.
inline constexpr int kLineCount = 6524;

// The ends of the two axes, 4-byte mm.
struct Axes {
    float xr = 0;   // half-length of the horizontal axis: the last rising x + 10
    float ytop = 0; // y at 90° + 10
    float ybot = 0; // y at 270° − 10
};

// Axes of the points of a section file, in file order (point n at index n − 1;
// at least 271 points). xr is 0 when x never rises from one point to the next.
Axes axesOf(const std::vector<float>& x, const std::vector<float>& y);

// The lines of the DXF file, without line ends. Needs at least 361 points;
// points after the 361st count for the axes only.
QStringList drawingLines(const std::vector<float>& x, const std::vector<float>& y);

} // namespace dxf
