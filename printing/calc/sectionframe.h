#pragma once
// The frame of a printed section: how far its outline reaches above, below
// and to the side of the fuselage axis. A series is printed in one common
// frame, the union of the frames of its stations, so every station lies at
// the same place on its sheet.
#include <vector>

namespace sectionprint {

// Indices of the outline points the frame is taken from (one point a degree).
inline constexpr int kRight = 0;
inline constexpr int kTop = 90;
inline constexpr int kLeft = 180;
inline constexpr int kBottom = 270;
inline constexpr int kPoints = 361;

// mm, 4-byte floats. The frame always holds the origin: top >= 0, bottom <= 0.
struct Frame {
    float top = 0;       // largest of 0 and y(90)
    float bottom = 0;    // smallest of 0 and y(270)
    float halfWidth = 0; // largest of 0 and x(0)
    float height() const { return top - bottom; }
    float width() const { return 2 * halfWidth; }
    bool empty() const { return height() == 0 || width() == 0; }
};

// Widens `frame` to hold the section whose 361 points are x, y (mm). A list
// shorter than 361 points leaves the frame as it was.
void accumulate(Frame& frame, const std::vector<float>& x, const std::vector<float>& y);

} // namespace sectionprint
