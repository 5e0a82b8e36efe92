#pragma once
// Printing a section at scale 1/N, one sheet per section: the drawing area
// of each paper format, the fit test and the place of the section on the
// sheet. Page coordinates in twips from the top left corner, y downwards.
#include "common/units.h"
#include "printing/calc/sectionframe.h"

#include <QString>

namespace sectionprint {

// Twips per mm of paper: 1 / 0.0176 mm per twip (56.818..., not
// 1440 / 25.4), as a 4-byte float.
inline constexpr float kTwipsPerMmF = units::kTwipsPerMmF;

// The drawing area of a sheet, in mm of paper.
struct SheetFormat {
    float H = 0;     // height of the drawing area
    float W = 0;     // width
    float m = 0;     // the text line lies m mm above the bottom of the area
    QString name;    // format name in the size message (empty for the A4 printer)
    bool known = false;
};

// The drawing area for the A4 printer (a4Printer) or for the larger printer
// with the format key "105", "150", "210", "300" or "410"; any other key of
// the larger printer gives an empty area. Landscape (orientation 2)
// exchanges H and W.
SheetFormat sheetFormat(bool a4Printer, const QString& printformat, int orientation);

// The drawing fits when h/N <= H and w/N <= W, each quotient a 4-byte float.
bool fitsAtScale(const Frame& frame, float N, const SheetFormat& sheet);

// Where a section lies on its sheet at 1/N.
struct ScaleLayout {
    float k = 0;  // twips per mm of section: k0 / N
    float xc = 0; // page point of the section's origin
    float yc = 0;
    float yText = 0; // height of the text line: (H - m) x k0
};
ScaleLayout scaleLayout(const Frame& frame, float N, const SheetFormat& sheet);

// Page point of the section point (x, y) mm.
inline float pageX(const ScaleLayout& l, float x) { return l.xc + l.k * x; }
inline float pageY(const ScaleLayout& l, float y) { return l.yc - l.k * y; }

// The size message of "Dessin trop grand" (CR between its two lines).
QString tooLargeMessage(bool a4Printer, bool series, const SheetFormat& sheet);

} // namespace sectionprint
