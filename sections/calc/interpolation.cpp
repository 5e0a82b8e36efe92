#include "sections/calc/interpolation.h"

#include "common/bezier.h"
#include "common/units.h"

#include <algorithm>
#include <cmath>

namespace interpolation {

float projectPi() { return units::pi4(); }

float degreeRadians() { return projectPi() / 180.0f; }

float angleOf(int j) { return float(j) * degreeRadians(); }

float stationAbscissa(float pasmm, int k) { return pasmm * float(k - 1); }

const std::vector<double>& walkParameters()
{
    static const std::vector<double> values = [] {
        std::vector<double> t;
        bezier::sampleParameter<double>(0.0005, 1.0, [&](double v) { t.push_back(v); });
        return t;
    }();
    return values;
}

namespace {

// Rise of a contour from an interval's start to its first handle, and from
// its end to its second handle.
struct Offsets {
    double d1, d2;
};
Offsets offsetsOf(const ContourRecord& r) { return {r.z1 - r.z0, r.z2 - r.z3}; }

Handles blend(const ContourRecord& s, const ContourRecord& i, const ContourRecord& c, const Offsets& dS,
              const Offsets& dI, const Offsets& dC, int j, double s3, double ra, double rb)
{
    if (j < 180) {
        return {c.x1 + (s.x1 - c.x1) * s3, ra + dC.d1 + (dS.d1 - dC.d1) * s3, c.x2 + (s.x2 - c.x2) * s3,
                rb + dC.d2 + (dS.d2 - dC.d2) * s3};
    }
    // The lower contour's heights are negative below the axis, hence the signs.
    return {c.x1 - (i.x1 - c.x1) * s3, ra + dC.d1 + (dI.d1 + dC.d1) * s3, c.x2 - (i.x2 - c.x2) * s3,
            rb + dC.d2 + (dI.d2 + dC.d2) * s3};
}

double cubeOfSine(int j)
{
    const double s = std::sin(double(angleOf(j)));
    return s * s * s;
}

// The powers of the walk's parameter values, computed as bezier::eval
// computes them, so a table lookup gives the same sums. The three powers of
// one value lie together: the search looks at scattered values.
struct Power {
    double t, t2, t3;
};
using Powers = std::vector<Power>;
const Powers& walkPowers()
{
    static const Powers p = [] {
        Powers q;
        for (double t : walkParameters())
            q.push_back({t, t * t, t * t * t});
        return q;
    }();
    return p;
}

inline double at(const bezier::Coeffs<double>& k, const Powers& p, size_t i)
{
    const Power& w = p[i];
    return k.a * w.t3 + k.b * w.t2 + k.c * w.t + k.d;
}

} // namespace

bool risesThroughout(const bezier::Coeffs<double>& x)
{
    // X'(t) = 3a·t² + 2b·t + c: its smallest value on [0, 1] is at an end
    // or at the vertex.
    auto slope = [&](double t) { return 3 * x.a * t * t + 2 * x.b * t + x.c; };
    double least = std::min(slope(0), slope(1));
    if (x.a != 0) {
        const double v = -x.b / (3 * x.a);
        if (v > 0 && v < 1)
            least = std::min(least, slope(v));
    }
    return least > 1e-9 * (std::fabs(x.a) + std::fabs(x.b) + std::fabs(x.c) + 1);
}

size_t firstReach(const bezier::Coeffs<double>& x, size_t from, float station, bool rising, size_t hint)
{
    const Powers& pw = walkPowers();
    const size_t steps = pw.size();
    const double xk = station;
    size_t i = from;
    if (rising) {
        // The integer part of X reaches xk exactly where X reaches ceil(xk).
        // Every value looked at and found below that by more than any
        // rounding of the evaluation may be passed over, and every value
        // before it (X rises), so the scan that follows from the last such
        // value still finds the first value of the walk. lo − 1 is always
        // such a value (or lo is `from`), hi a value at or above.
        const double margin = 1e-9 * (std::fabs(x.a) + std::fabs(x.b) + std::fabs(x.c) + std::fabs(x.d) + 1);
        const double below = std::ceil(xk) - margin;
        size_t lo = from, hi = steps;
        // Near the hint (the index of the angle before, whose curve is
        // nearly this one), by steps doubling away from it.
        if (hint > from && hint < steps) {
            if (at(x, pw, hint - 1) < below) {
                lo = hint;
                for (size_t step = 1;; step *= 2) {
                    const size_t probe = lo - 1 + step;
                    if (probe >= steps)
                        break;
                    if (at(x, pw, probe) >= below) {
                        hi = probe;
                        break;
                    }
                    lo = probe + 1;
                }
            } else {
                hi = hint - 1;
                for (size_t step = 1;; step *= 2) {
                    if (hi < from + step) {
                        break;
                    }
                    const size_t probe = hi - step;
                    if (at(x, pw, probe) < below) {
                        lo = probe + 1;
                        break;
                    }
                    hi = probe;
                }
            }
        }
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (at(x, pw, mid) < below)
                lo = mid + 1;
            else
                hi = mid;
        }
        i = lo > from ? lo - 1 : from;
    }
    for (; i < steps; ++i)
        if (std::floor(at(x, pw, i)) >= xk)
            return i;
    return steps;
}

Handles blendHandles(const ContourRecord& s, const ContourRecord& i, const ContourRecord& c, int j, double ra,
                     double rb)
{
    return blend(s, i, c, offsetsOf(s), offsetsOf(i), offsetsOf(c), j, cubeOfSine(j), ra, rb);
}

std::vector<StationPoints> computeSections(const Inputs& in)
{
    const size_t n = in.supports.size();
    if (n < 2 || in.sup.size() < n || in.inf.size() < n || in.cote.size() < n || in.nbsections < 2)
        return {};
    const int stations = in.nbsections;
    std::vector<StationPoints> out(static_cast<size_t>(stations));

    // Offsets of every interval, computed once; index b is the interval
    // ending at support section b.
    std::vector<Offsets> dS(n), dI(n), dC(n);
    for (size_t b = 1; b < n; ++b) {
        dS[b] = offsetsOf(in.sup[b]);
        dI[b] = offsetsOf(in.inf[b]);
        dC[b] = offsetsOf(in.cote[b]);
    }
    std::vector<float> xk(static_cast<size_t>(stations) + 1);
    for (int k = 1; k <= stations; ++k)
        xk[size_t(k)] = stationAbscissa(in.pasmm, k);

    const Powers& pw = walkPowers();
    const size_t steps = pw.size();
    std::vector<double> radius(n);
    // The index each station took at the angle before: the search's hint.
    std::vector<size_t> previous(static_cast<size_t>(stations) + 1, 0);

    for (int j = 0; j <= 360; ++j) {
        const size_t jj = size_t(j);
        const double theta = double(angleOf(j));
        const double cosT = std::cos(theta);
        const double sinT = std::sin(theta);
        const double s3 = cubeOfSine(j);
        for (size_t m = 0; m < n; ++m)
            radius[m] = std::sqrt(in.supports[m].x[jj] * in.supports[m].x[jj] +
                                  in.supports[m].y[jj] * in.supports[m].y[jj]);

        out.front().x[jj] = in.supports.front().x[jj];
        out.front().y[jj] = in.supports.front().y[jj];
        out.back().x[jj] = in.supports.back().x[jj];
        out.back().y[jj] = in.supports.back().y[jj];

        int k = 2; // the next station to receive its point at this angle
        double lastR = radius.back();
        for (size_t b = 1; b < n && k <= stations - 1; ++b) {
            const Handles h = blend(in.sup[b], in.inf[b], in.cote[b], dS[b], dI[b], dC[b], j, s3, radius[b - 1],
                                    radius[b]);
            const double p0x = in.supports[b - 1].position;
            const double p3x = in.supports[b].position;
            // The curve stays within its control abscissas: a station beyond
            // them (with a margin for rounding) cannot be reached here.
            const double hull = std::max({p0x, h.p1x, h.p2x, p3x});
            const double reach = hull + 1e-6 * (std::fabs(hull) + 1.0);
            const bool last = b + 1 == n;
            if (double(xk[size_t(k)]) > reach && !last)
                continue; // the next station lies beyond this interval
            const auto cx = bezier::coeffs<double>(p0x, h.p1x, h.p2x, p3x);
            const auto cr = bezier::coeffs<double>(radius[b - 1], h.p1y, h.p2y, radius[b]);
            const bool rising = risesThroughout(cx);
            size_t i = 0;
            while (k <= stations - 1 && double(xk[size_t(k)]) <= reach) {
                i = firstReach(cx, i, xk[size_t(k)], rising, previous[size_t(k)]);
                if (i >= steps)
                    break;
                previous[size_t(k)] = i;
                const double r = at(cr, pw, i);
                out[size_t(k - 1)].x[jj] = r * cosT;
                out[size_t(k - 1)].y[jj] = r * sinT;
                ++k;
                ++i; // at most one station per parameter value
            }
            if (last && k <= stations - 1)
                lastR = at(cr, pw, steps - 1);
        }
        // Stations the walk never reached at this angle (a station less than
        // 1 mm before a tail at a whole millimetre) take its end point.
        for (; k <= stations - 1; ++k) {
            out[size_t(k - 1)].x[jj] = lastR * cosT;
            out[size_t(k - 1)].y[jj] = lastR * sinT;
        }
    }
    return out;
}

} // namespace interpolation
