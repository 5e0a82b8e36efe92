#pragma once
// The page of the printed 3D drawing: its size and caption line by drawing
// orientation and paper format, the scale that fits the drawing's extent in
// the page less 20 mm margins, and the page point of a projected point.
// Lengths in millimetres; page points in twips at k = 0.0176 mm per twip.
#include "common/units.h"

#include <QString>

namespace printlayout {

inline constexpr float kMmPerTwip = units::kMmPerTwip;
inline constexpr float kMargin = 20;

// The paper of the page.
enum class Paper { None, A4, A3, A2, A1, A0 };

struct Page {
    Paper paper = Paper::None;
    float W = 0, H = 0; // drawing area of the page, mm
    float F = 0;        // caption reference, mm from the top
};

// The page for a vertical or horizontal drawing, on the A4 printer or on the
// larger printer with the format key `printformat` ("A4" to "A0"). Any other
// key on the larger printer ("absent", or a section-print key such as
// "105") gives a page with Paper::None.
Page pageFor(bool vertical, bool largerPrinter, const QString& printformat);

// Scale and placement of the drawing on the page (4-byte floats).
struct Placement {
    float r = 0;  // mm of the drawing per mm of paper (stored in `rapport`)
    float ox = 0; // mm
    float oy = 0; // mm
};
// r is the larger of the two extents' ratios to the page less its margins.
Placement place(const Page& page, float largeurdessin, float hauteurdessin, float xmaxdessin,
                float ymaxdessin);
// The placement can draw: r above 0 and finite.
bool placementUsable(const Placement& p);

// Page point of a projected point, twips (y down).
inline float pageX(const Placement& p, float X) { return (X / p.r + p.ox) / kMmPerTwip; }
inline float pageY(const Placement& p, float Y) { return (p.oy - Y / p.r) / kMmPerTwip; }

} // namespace printlayout
