#pragma once
// The geometry of the support-section editor: the heights and half-width of
// the support section from the traced points, rounded to two decimals, the
// display scale and where the window's controls go. All in 4-byte floats:
// mm for the section, twips for the window.
#include "common/tracefiles.h"

#include <vector>

namespace supportsection {

// Rounded to two decimals; a value exactly halfway (as the 4-byte value
// holds it) goes to the even neighbour: 12.125 gives 12.12, 12.375 12.38,
// and 12.345f, just above halfway, 12.35.
float roundTwoDecimals(float v);

// The y of the traced point of support section n (record k with k − 1 = n)
// among the first `count` records; the last such record wins. False when
// there is none.
bool tracedY(const std::vector<tracefiles::TracedPoint>& points, float n, float& y);

// A height in mm from a traced y: (axisY − y) · echelle, 4-byte.
inline float heightFromTrace(float axisY, float y, float echelle) { return (axisY - y) * echelle; }

// Display scale, twips per mm: the picture's height over hsup − hinf rounded
// to two decimals. 0 when that height rounds to zero or less (no scale).
float sectionScale(float pictureHeight, float hsup, float hinf);

// Where the layout puts the window's controls, twips.
struct EditorLayout {
    float pictureHeight = 0; // Picture1, 0.8 of the window's height
    float marge = 0;         // Picture1's left and top
    float echellesection = 0;
    float pictureWidth = 0;  // half-width × scale
    float axisY = 0;         // the fuselage axis line, y = echellesection · hsup
    float axisEndX = 0;      // its right end, demilargeur · echellesection
    float label3Left = 0;
    float commandLeft = 0;   // the three buttons' column
    float command1Top = 0;   // "Quitter", bottom level with the drawing area's
    float command2Top = 0;   // "Tout effacer"
    float command3Top = 0;   // "Valider le tracé"
};

// Fixed places and sizes of the layout, twips.
constexpr float kLabel3Top = 200;
constexpr float kLabel3RightGap = 500;
constexpr float kOptionTop = 150;
constexpr float kOptionHeight = 375;
constexpr float kOption0Width = 2055;
constexpr float kOption1Width = 2775;
constexpr float kCommandWidth = 1700;
constexpr float kCommandHeight = 375;
constexpr float kCommandGap = 150;
constexpr float kHintGap = 200; // Label4 below the drawing area

// The layout from the window's outer size, the rounded heights and
// half-width (mm), Label3's width and Label1's place (the buttons stand
// 150 twips right of it). echellesection is 0 when the height rounds to zero;
// the width and the axis are then 0 too.
EditorLayout editorLayout(float windowWidth, float windowHeight, float hsup, float hinf, float demilargeur,
                          float label3Width, float label1Left, float label1Width);

} // namespace supportsection
