/*
 * Turns the section's heights and half-width into window positions: the rounded height gives the
 * scale, which then sizes the picture and places the axis, while a separate lookup finds a
 * section's traced y.
 */
#include "supportsection/calc/sectionlayout.h"

#include <cmath>

namespace supportsection {

float roundTwoDecimals(float v)
{
    // A 4-byte value times 100 is exact in 8-byte floating point, so the
    // halfway test sees the value as it is held; nearbyint rounds halves to even.
    const double scaled = double(v) * 100.0;
    return float(std::nearbyint(scaled) / 100.0);
}

bool tracedY(const std::vector<tracefiles::TracedPoint>& points, float n, float& y)
{
    bool found = false;
    for (const tracefiles::TracedPoint& p : points) {
        // No early exit, so a later duplicate overwrites y; without a match y keeps the caller's
        // value.
        if (p.k - 1 == n) {
            y = p.y;
            found = true;
        }
    }
    return found;
}

float sectionScale(float pictureHeight, float hsup, float hinf)
{
    const float h = roundTwoDecimals(hsup - hinf);
    // The negated test also catches NaN; a height of 0.004 rounds to 0 and stops here, before the
    // division.
    if (!(h > 0))
        return 0;
    return pictureHeight / h;
}

EditorLayout editorLayout(float windowWidth, float windowHeight, float hsup, float hinf, float demilargeur,
                          float label3Width, float label1Left, float label1Width)
{
    EditorLayout l;
    l.pictureHeight = float(0.8 * double(windowHeight));
    // A window 10000 high gives a picture of 8000 and margins of 1000.
    l.marge = (windowHeight - l.pictureHeight) / 2;
    l.echellesection = sectionScale(l.pictureHeight, hsup, hinf);
    l.pictureWidth = roundTwoDecimals(demilargeur) * l.echellesection;
    l.axisY = l.echellesection * hsup;
    l.axisEndX = demilargeur * l.echellesection;
    l.label3Left = windowWidth - label3Width - kLabel3RightGap;
    l.commandLeft = label1Left + label1Width + kCommandGap;
    l.command1Top = l.marge + l.pictureHeight - kCommandHeight;
    // Buttons stack upwards, 375 + 150 = 525 twips apart.
    l.command2Top = l.command1Top - kCommandHeight - kCommandGap;
    l.command3Top = l.command2Top - kCommandHeight - kCommandGap;
    return l;
}

} // namespace supportsection
