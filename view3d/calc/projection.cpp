/*
 * Does the arithmetic of a 3D drawing in stages: stations are projected to flat millimetre points,
 * the points are measured, and the extent gives the scale and shift to the screen. The facing test
 * works on the same projected points and looks one station ahead, so both stations must be
 * projected first. Nothing is kept between calls.
 */
#include "view3d/calc/projection.h"

#include <cmath>

namespace projection {

void projectStation(const float* x, const float* y, float z, float thetarad, float phirad, float* X,
                    float* Y)
{
    const double ct = std::cos(double(thetarad));
    const double st = std::sin(double(thetarad));
    const double cp = std::cos(double(phirad));
    const double sp = std::sin(double(phirad));
    // The z terms are the same for every point of the station.
    const double zx = double(z) * st * cp;
    const double zy = double(z) * sp;
    for (int k = 0; k < kPointsPerStation; ++k) {
        // With phirad 0, Y is plain y and depth moves X alone, by z * sin(thetarad).
        X[k] = float(double(x[k]) * ct + double(y[k]) * st * sp + zx);
        Y[k] = float(double(y[k]) * cp - zy);
    }
}

Extent measureExtent(const float* X, const float* Y, int count)
{
    Extent e;
    for (int j = 0; j < count; ++j) {
        if (X[j] > e.xmax) e.xmax = X[j];
        if (X[j] < e.xmin) e.xmin = X[j];
        if (Y[j] > e.ymax) e.ymax = Y[j];
        if (Y[j] < e.ymin) e.ymin = Y[j];
    }
    return e;
}

bool windowFitsDrawing(float largeurecran, float hauteurecran)
{
    return largeurecran > 3000 && hauteurecran > 3000;
}

Fit fitToWindow(float largeurdessin, float hauteurdessin, float xmaxdessin, float ymaxdessin,
                float largeurecran, float hauteurecran)
{
    Fit f;
    // A zero extent one way leaves the scale to the other way (a / 0 is infinite).
    const float a = (largeurecran - 3000) / largeurdessin;
    const float b = (hauteurecran - 3000) / hauteurdessin;
    f.rapport = a < b ? a : b;
    // Example: xmax 300, width 400, window 11000 and scale 20 give ox = (200 - 300) * 20 + 5500 =
    // 3500, so X from -100 to 300 lands on 1500 to 9500.
    f.ox = (largeurdessin / 2 - xmaxdessin) * f.rapport + largeurecran / 2;
    f.oy = (ymaxdessin - hauteurdessin / 2) * f.rapport + hauteurecran / 2;
    return f;
}

bool fitUsable(const Fit& fit) { return fit.rapport > 0 && std::isfinite(fit.rapport); }

float facingProduct(const float* X, const float* Y, int station, int degree)
{
    const int j = pointIndex(station, degree);
    // Point 360 repeats point 0: its direction is that at point 0.
    const int t = degree >= kPointsPerStation - 1 ? pointIndex(station, 0) : j;
    const float d1x = X[t + 1] - X[t];
    const float d1y = Y[t + 1] - Y[t];
    const float d2x = X[j + kPointsPerStation] - X[j];
    const float d2y = Y[j + kPointsPerStation] - Y[j];
    return d1x * d2y - d2x * d1y;
}

std::vector<int> generatorDegrees(float step)
{
    std::vector<int> degrees;
    // Also catches NaN; a step of 0 would never end the loop.
    if (!(step > 0))
        return {0};
    // The counter keeps its fraction and only the stored degree is rounded: step 7.5 gives 0, 8,
    // 15, 22, 30.
    for (float c = 0; c <= 360; c += step)
        degrees.push_back(int(std::nearbyint(c)));
    return degrees;
}

int outlineColour(int station, int n, float thetarad, float pi)
{
    if (station == 0)
        return kBlack;
    if (station == n - 1 && thetarad > pi / 2)
        return kBlack;
    return kGrey;
}

} // namespace projection
