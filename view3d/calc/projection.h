#pragma once
// The orthographic projection of the fuselage turned by two angles, the
// extent of the projected drawing, its fit into a window and the facing
// test of the generator lines. Plain functions on plain data.
//
// Model: x horizontal (half-width side), y up, z along the fuselage from the
// nose, millimetres. Projected: X, Y in millimetres, Y up. Arrays of a
// drawing are section-major: the point of degree k of station i sits at
// 361 * i + k.
#include <vector>

namespace projection {

inline constexpr int kPointsPerStation = 361;

inline int pointIndex(int station, int degree) { return kPointsPerStation * station + degree; }

// One station's 361 points x, y at depth z, turned by phirad about the x
// axis and then by thetarad about the vertical axis. The sines and cosines
// are taken in 8-byte precision of the 4-byte angles; each result is
// stored as a 4-byte float.
void projectStation(const float* x, const float* y, float z, float thetarad, float phirad, float* X,
                    float* Y);

// Extent of a drawing; the four values start at 0, so the box always holds
// the origin (the axis at the nose).
struct Extent {
    float xmax = 0, xmin = 0, ymax = 0, ymin = 0;
    float width() const { return xmax - xmin; }   // largeurdessin
    float height() const { return ymax - ymin; }  // hauteurdessin
};
Extent measureExtent(const float* X, const float* Y, int count);

// The screen fit: XS = rapport * X + ox, YS = oy - rapport * Y (twips, y down).
struct Fit {
    float rapport = 0; // twips per millimetre
    float ox = 0, oy = 0;
};
// Scales the extent to the window's outer size less 3000 twips each way,
// whichever gives the smaller scale, and centres the extent box on the
// middle of the window. `largeurdessin` and `hauteurdessin` are the stored
// width and height of the extent.
Fit fitToWindow(float largeurdessin, float hauteurdessin, float xmaxdessin, float ymaxdessin,
                float largeurecran, float hauteurecran);
// The window leaves room for the fit: more than 3000 twips each way.
bool windowFitsDrawing(float largeurecran, float hauteurecran);
// The scale is usable: above 0 and finite.
bool fitUsable(const Fit& fit);

inline float screenX(const Fit& f, float X) { return f.rapport * X + f.ox; }
inline float screenY(const Fit& f, float Y) { return f.oy - f.rapport * Y; }

// Facing product of the generator line of degree k between station i and
// station i + 1: d1 the direction of the outline of station i at point k
// (at 360, that at point 0, which it repeats), d2 from point k of station i
// to point k of station i + 1; p = d1.x * d2.y - d2.x * d1.y. p > 0 is a
// back line, p <= 0 a front line.
float facingProduct(const float* X, const float* Y, int station, int degree);
inline bool isBackLine(float p) { return p > 0; }

// The degrees of the generator lines for a step: a 4-byte counter from 0
// advanced by the step while it is at most 360, each rounded to the nearest
// whole number (a half to the even one). A step that is not above 0 gives
// degree 0 alone.
std::vector<int> generatorDegrees(float step);

// Outline colour of station i of n as an RGB value: station 0 black, the
// others grey, the last one black when thetarad is above pi / 2.
int outlineColour(int station, int n, float thetarad, float pi);

inline constexpr int kBlack = 0;
inline constexpr int kGrey = 100 + 256 * 100 + 65536 * 100;

} // namespace projection
