#include "supportsection/calc/outlineshaping.h"

#include "common/bezier.h"
#include "supportsection/calc/outlineediting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace supportsection {

std::vector<Sample> sampleOutline(const std::vector<DrawingRecord>& records, float echellesection, float hsup,
                                  float step)
{
    std::vector<Sample> out;
    if (records.size() < 2)
        return out;
    out.reserve((records.size() - 1) * 1000);
    const float last = 1.0f - step; // 0.999 as a 4-byte value
    for (std::size_t i = 1; i < records.size(); ++i) {
        const DrawingRecord& r = records[i];
        const auto cx = segmentCoeffs(r.px(0), r.px(1), r.px(2), r.px(3));
        const auto cy = segmentCoeffs(r.py(0), r.py(1), r.py(2), r.py(3));
        const float k = float(i + 1);
        bezier::sampleParameter<float>(step, last, [&](float t) {
            const float x = float(bezier::eval<double>(cx, t));
            const float y = float(bezier::eval<double>(cy, t));
            out.push_back({k, toMmX(x, echellesection), toMmY(y, hsup, echellesection)});
        });
    }
    return out;
}

int searchBound(float nbpoints, float step)
{
    const float n = (nbpoints - 1.0f) / step; // held as a 4-byte value
    if (!(n > 0))
        return 0;
    return int(std::floor(n));
}

float sampleAngle(float X, float Y, float pi)
{
    const float q = Y / X;
    return float(std::atan(double(q)) * 180.0 / double(pi));
}

DegreePicks pickDegrees(const std::vector<Sample>& samples, int bound, float hsup, float hinf, float pi)
{
    DegreePicks picks{};
    const int limit = std::clamp(bound, 0, int(samples.size()));

    // The angle of every sample once; NaN for those with none (on or left of the plane).
    std::vector<float> angle(std::size_t(limit), std::numeric_limits<float>::quiet_NaN());
    for (int m = 0; m < limit; ++m) {
        const Sample& s = samples[std::size_t(m)];
        if (s.X > 0)
            angle[std::size_t(m)] = sampleAngle(s.X, s.Y, pi);
    }

    int next = 1; // the next sample to look at, counted from 1
    for (int A = 0; A <= 180; ++A) {
        DegreePick& p = picks[std::size_t(A)];
        if (A == 0) {
            if (next <= limit) {
                p = {true, 0, hsup, next - 1}; // the start point, whatever its position
                ++next;
            }
        } else if (A == 90) {
            if (next <= limit) {
                const Sample& s = samples[std::size_t(next - 1)];
                // A sample left of the plane would put θ = 0 on the mirrored side.
                if (s.X >= 0)
                    p = {true, s.X, 0, next - 1};
                ++next;
            }
        } else if (A == 180) {
            p = {true, 0, hinf, -1};
        } else {
            const float T = float(90 - A);
            for (int m = next; m <= limit; ++m) {
                const float phi = angle[std::size_t(m - 1)];
                if (phi >= T && phi < T + 1) {
                    const Sample& s = samples[std::size_t(m - 1)];
                    p = {true, s.X, s.Y, m - 1};
                    next = m + 1;
                    break;
                }
            }
        }
    }
    return picks;
}

std::vector<AnglePoint> pickedLines(const DegreePicks& picks)
{
    std::vector<AnglePoint> lines;
    for (int A = 0; A <= 180; ++A) {
        const DegreePick& p = picks[std::size_t(A)];
        if (p.found)
            lines.push_back({float(A), p.X, p.Y});
    }
    return lines;
}

void applyReadBack(DegreePicks& picks, const std::vector<AnglePoint>& lines)
{
    std::array<bool, 181> back{};
    for (const AnglePoint& l : lines) {
        if (!(l.key >= 0 && l.key <= 180) || l.key != std::floor(l.key))
            continue;
        const auto A = std::size_t(l.key);
        if (!picks[A].found)
            continue;
        picks[A].X = l.X;
        picks[A].Y = l.Y;
        back[A] = true;
    }
    for (std::size_t A = 0; A < picks.size(); ++A)
        if (!back[A])
            picks[A].found = false;
}

namespace {

struct Vec {
    double x = 0;
    double y = 0;
};

// The 4-byte samples hold about seven digits of the outline's size, and a
// ray half a degree off a chord through the axis point moves their rounding
// about a hundredfold along the chord: crossings nearer the axis point than
// this part of the outline's size are taken as at the axis point.
constexpr double kAxisPointTolerance = 1e-4;

// Where the ray from the axis point in direction d crosses the chord a–b, on
// the side the ray points to and farther than `atAxis` from the axis point;
// false when it does not.
bool rayCrossesChord(Vec d, Vec a, Vec b, double atAxis, Vec& q)
{
    const double fa = d.x * a.y - d.y * a.x;
    const double fb = d.x * b.y - d.y * b.x;
    if (fa != 0 && fb != 0 && (fa > 0) == (fb > 0))
        return false;
    const double u = fa == fb ? 0.0 : fa / (fa - fb);
    q = {a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
    return d.x * q.x + d.y * q.y > 0 && std::hypot(q.x, q.y) > atAxis;
}

} // namespace

int fillMissingDegrees(DegreePicks& picks, const std::vector<Sample>& samples, float endX, float endY)
{
    const int n = int(samples.size());
    auto vertex = [&](int i) -> Vec {
        if (i < n)
            return {samples[std::size_t(i)].X, samples[std::size_t(i)].Y};
        return {endX, endY};
    };
    const int lastVertex = n; // the closing point follows the samples
    double size = 0;
    for (int i = 0; i <= lastVertex; ++i) {
        const Vec v = vertex(i);
        size = std::max({size, std::fabs(v.x), std::fabs(v.y)});
    }
    const double atAxis = size * kAxisPointTolerance;

    int filled = 0;
    for (int A = 0; A <= 180; ++A) {
        DegreePick& p = picks[std::size_t(A)];
        if (p.found)
            continue;
        ++filled;
        if (A == 0) {
            const Vec v = vertex(0);
            p = {true, float(v.x), float(v.y), n > 0 ? 0 : -1};
            continue;
        }
        // Between the samples of the neighbouring indexes that have one.
        const int lo = std::max(0, picks[std::size_t(A - 1)].sample);
        int hi = lastVertex;
        for (int B = A + 1; B <= 180; ++B) {
            const DegreePick& q = picks[std::size_t(B)];
            if (q.found && q.sample >= lo) {
                hi = q.sample;
                break;
            }
        }
        const double deg = A == 90 ? 0.0 : double(90 - A) + 0.5;
        const double rad = deg * 3.14159265358979323846 / 180.0;
        const Vec d{std::cos(rad), std::sin(rad)};
        bool hit = false;
        for (int i = lo; i < hi && i < lastVertex; ++i) {
            Vec q;
            if (rayCrossesChord(d, vertex(i), vertex(i + 1), atAxis, q)) {
                p = {true, float(q.x), A == 90 ? 0.0f : float(q.y), i};
                hit = true;
                break;
            }
        }
        if (!hit) {
            const DegreePick& before = picks[std::size_t(A - 1)];
            p = {true, before.X, before.Y, before.sample};
        }
    }
    return filled;
}

std::vector<supportfiles::OutlineLine> assembleOutline(const DegreePicks& points)
{
    auto P = [&](int A) -> const DegreePick& { return points[std::size_t(A)]; };
    auto mirrored = [](float x) { return x == 0 ? 0.0f : -x; };
    std::vector<supportfiles::OutlineLine> lines;
    lines.reserve(supportfiles::kOutlineLines);
    for (int theta = 0; theta <= 360; ++theta) {
        supportfiles::OutlineLine l;
        l.theta = float(theta);
        if (theta <= 90) {
            l.X = P(90 - theta).X;
            l.Y = P(90 - theta).Y;
        } else if (theta < 270) {
            l.X = mirrored(P(theta - 90).X);
            l.Y = P(theta - 90).Y;
        } else {
            l.X = P(450 - theta).X;
            l.Y = P(450 - theta).Y;
        }
        lines.push_back(l);
    }
    return lines;
}

} // namespace supportsection
