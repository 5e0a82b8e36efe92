/*
 * Builds the records of a drawn half outline, finds and moves their Bézier points, rescales them
 * and turns each segment into dots. X and Y are in millimetres, whereas control points are in
 * twips of the drawing area, so only the latter depend on the layout. A hit test yields a 1-based
 * record number and a point, which the drag step takes to edit the same list.
 */
#include "supportsection/calc/outlineediting.h"

#include <cmath>

namespace supportsection {

DrawingRecord startRecord(float hsup, bool bezier)
{
    DrawingRecord r;
    r.k = 1;
    r.X = 0;
    r.Y = hsup;
    r.bezier = bezier;
    return r;
}

DrawingRecord linearRecord(float k, float X, float Y)
{
    DrawingRecord r;
    r.k = k;
    r.X = X;
    r.Y = Y;
    return r;
}

DrawingRecord bezierRecord(float k, float X, float Y, float p0x, float p0y, float p3x, float p3y)
{
    DrawingRecord r = linearRecord(k, X, Y);
    r.bezier = true;
    // Handles start at the thirds of the chord, so a new segment is straight until dragged: ends
    // at 0 and 300 give handles at 100 and 200.
    const double thirdX = (double(p3x) - double(p0x)) / 3;
    const double thirdY = (double(p3y) - double(p0y)) / 3;
    r.setPoint(0, p0x, p0y);
    r.setPoint(1, float(p0x + thirdX), float(p0y + thirdY));
    r.setPoint(2, float(p3x - thirdX), float(p3y - thirdY));
    r.setPoint(3, p3x, p3y);
    return r;
}

Grab hitTest(const std::vector<DrawingRecord>& records, float x, float y)
{
    Grab g;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const DrawingRecord& r = records[i];
        if (!r.bezier)
            continue;
        // Point 0 is skipped because it coincides with the previous record's point 3. Later
        // matches overwrite earlier ones, so where points overlap the last one wins.
        for (int p = 1; p <= 3; ++p) {
            if (std::fabs(x - r.px(p)) < kGrabTolerance && std::fabs(y - r.py(p)) < kGrabTolerance) {
                g.record = int(i) + 1;
                g.point = GrabPoint(p);
            }
        }
    }
    return g;
}

void dragPoint(std::vector<DrawingRecord>& records, const Grab& grab, float x, float y)
{
    if (grab.point == GrabPoint::None || grab.record < 1 || grab.record > int(records.size()))
        return;
    DrawingRecord& r = records[std::size_t(grab.record - 1)];
    r.setPoint(int(grab.point), x, y);
    // The 1-based number doubles as the index of the next record, whose start must follow to keep
    // the curve joined: dragging the end of record 2 also moves the start of records[2], the
    // third.
    if (grab.point == GrabPoint::P3 && grab.record < int(records.size()))
        records[std::size_t(grab.record)].setPoint(0, x, y);
}

PointF toLayout(PointF p, const AreaLayout& from, const AreaLayout& to)
{
    // Passes through millimetres: with hsup 500 and scale 10, y = 1000 is height 400; with hsup
    // 600 and scale 20 it becomes y = 4000. The old scale must not be zero.
    const double X = double(p.x) / double(from.echellesection);
    const double Y = double(from.hsup) - double(p.y) / double(from.echellesection);
    return {float(X * double(to.echellesection)), float((double(to.hsup) - Y) * double(to.echellesection))};
}

void carryToLayout(std::vector<DrawingRecord>& records, const AreaLayout& from, const AreaLayout& to)
{
    for (DrawingRecord& r : records) {
        if (!r.bezier)
            continue;
        for (int i = 0; i < 4; ++i) {
            const PointF q = toLayout({r.px(i), r.py(i)}, from, to);
            r.setPoint(i, q.x, q.y);
        }
    }
}

std::vector<PointF> curvePoints(const DrawingRecord& r)
{
    const auto cx = segmentCoeffs(r.px(0), r.px(1), r.px(2), r.px(3));
    const auto cy = segmentCoeffs(r.py(0), r.py(1), r.py(2), r.py(3));
    std::vector<PointF> pts;
    // Room for t from 0 to 1 in steps of 0.001, both ends included.
    pts.reserve(1001);
    bezier::sampleParameter<float>(0.001f, 1.0f, [&](float t) {
        pts.push_back({float(bezier::eval<double>(cx, t)), float(bezier::eval<double>(cy, t))});
    });
    return pts;
}

} // namespace supportsection
