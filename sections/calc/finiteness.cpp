#include "sections/calc/finiteness.h"

#include "common/bezier.h"

#include <algorithm>
#include <cmath>

namespace interpolation {

namespace {

// Every value of the curve and of its slope on [0, 1] stays below three
// times the sum of the coefficients' magnitudes.
bool bounded(const bezier::Coeffs<double>& k)
{
    return std::isfinite(3 * (std::fabs(k.a) + std::fabs(k.b) + std::fabs(k.c) + std::fabs(k.d)));
}

bool finite(const Handles& h)
{
    return std::isfinite(h.p1x) && std::isfinite(h.p1y) && std::isfinite(h.p2x) && std::isfinite(h.p2y);
}

// The largest magnitude of a record's coordinates; a value that is not a
// number counts as the largest.
double largest(const ContourRecord& r)
{
    double m = 0;
    for (double v : {r.x0, r.z0, r.x1, r.z1, r.x2, r.z2, r.x3, r.z3})
        m = std::isnan(v) ? INFINITY : std::max(m, std::fabs(v));
    return m;
}

double largest(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return INFINITY;
    return std::max(std::fabs(a), std::fabs(b));
}

double radiusAt(const SupportOutline& s, int j)
{
    const size_t jj = size_t(j);
    return std::sqrt(s.x[jj] * s.x[jj] + s.y[jj] * s.y[jj]);
}

// Of the inputs of interval b at angle j, the one holding the largest
// magnitude, and that magnitude.
Overflow blame(const Inputs& in, size_t b, int j, double ra, double rb, double& worst)
{
    Overflow o;
    o.interval = int(b);
    o.degree = j;
    const ContourRecord* records[3] = {&in.sup[b], &in.inf[b], &in.cote[b]};
    worst = -1;
    for (int c = 0; c < 3; ++c) {
        const double m = largest(*records[c]);
        if (m > worst) {
            worst = m;
            o.source = Overflow::Source::Contour;
            o.contour = c;
        }
    }
    const double supports[2] = {largest(ra, in.supports[b - 1].position), largest(rb, in.supports[b].position)};
    for (int s = 0; s < 2; ++s) {
        if (supports[s] > worst) {
            worst = supports[s];
            o.source = Overflow::Source::Support;
            o.support = int(b) - 1 + s;
        }
    }
    return o;
}

Overflow blame(const Inputs& in, size_t b, int j, double ra, double rb)
{
    double worst = 0;
    return blame(in, b, j, ra, rb, worst);
}

// Of the inputs of every interval at angle j, the one holding the largest
// magnitude: a station's point there comes from one of these curves.
Overflow blameAngle(const Inputs& in, int j)
{
    Overflow worstOf;
    double worst = -1;
    for (size_t b = 1; b < in.supports.size(); ++b) {
        double m = 0;
        const Overflow o = blame(in, b, j, radiusAt(in.supports[b - 1], j), radiusAt(in.supports[b], j), m);
        if (m > worst) {
            worst = m;
            worstOf = o;
        }
    }
    return worstOf;
}

bool pointHeld(const StationPoints& s, size_t j, bool (*holds)(double)) { return holds(s.x[j]) && holds(s.y[j]); }

// Whether every input lies within a magnitude that keeps the handles, the
// coefficients and their sums finite at every angle: a handle is at most
// 7.5 times it, a coefficient some hundred times, the sum bounded() takes
// some six hundred times. Inputs as the program makes them always do, and
// the angle by angle search below is then needless.
bool allModest(const Inputs& in, size_t n)
{
    constexpr double kModest = 1e300;
    auto modest = [](double v) { return std::fabs(v) <= kModest; }; // false for a NaN
    for (const std::vector<ContourRecord>* contour : {&in.sup, &in.inf, &in.cote})
        for (size_t b = 0; b < n; ++b) {
            const ContourRecord& r = (*contour)[b];
            for (double v : {r.x0, r.z0, r.x1, r.z1, r.x2, r.z2, r.x3, r.z3})
                if (!modest(v))
                    return false;
        }
    for (size_t m = 0; m < n; ++m) {
        const SupportOutline& s = in.supports[m];
        if (!modest(s.position))
            return false;
        for (size_t j = 0; j < s.x.size(); ++j)
            if (!modest(s.x[j]) || !modest(s.y[j]))
                return false;
    }
    return true;
}

} // namespace

Overflow findOutOfRange(const Inputs& in, const std::vector<StationPoints>& stations, bool (*holds)(double))
{
    const size_t n = in.supports.size();
    if (n < 2 || in.sup.size() < n || in.inf.size() < n || in.cote.size() < n)
        return {};
    for (size_t j = 0; j <= 360; ++j)
        for (const StationPoints& s : stations)
            if (!pointHeld(s, j, holds))
                return blameAngle(in, int(j));
    return {};
}

Overflow findOverflow(const Inputs& in)
{
    const size_t n = in.supports.size();
    if (n < 2 || in.sup.size() < n || in.inf.size() < n || in.cote.size() < n)
        return {};
    if (allModest(in, n))
        return {};
    for (int j = 0; j <= 360; ++j) {
        for (size_t b = 1; b < n; ++b) {
            const double ra = radiusAt(in.supports[b - 1], j);
            const double rb = radiusAt(in.supports[b], j);
            const double p0x = in.supports[b - 1].position;
            const double p3x = in.supports[b].position;
            const Handles h = blendHandles(in.sup[b], in.inf[b], in.cote[b], j, ra, rb);
            if (!std::isfinite(ra) || !std::isfinite(rb) || !std::isfinite(p0x) || !std::isfinite(p3x)
                || !finite(h) || !bounded(bezier::coeffs<double>(p0x, h.p1x, h.p2x, p3x))
                || !bounded(bezier::coeffs<double>(ra, h.p1y, h.p2y, rb)))
                return blame(in, b, j, ra, rb);
        }
    }
    return {};
}

} // namespace interpolation
