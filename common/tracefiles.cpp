/*
 * Stores station positions, top-axis points, support positions, curve segments and traced points
 * as record files. Each append opens its file, adds one record and closes it, so the order of
 * calls becomes the order of records. A reader empties its output, takes the first count records
 * and ignores what follows; after a failure the output may hold the records taken so far. A writer
 * and its reader must keep the same item order.
 */
#include "common/tracefiles.h"

#include "common/records.h"
#include "common/records_plain.h"

#include <algorithm>

namespace tracefiles {

using records::OpenMode;
using records::RecordReader;
using records::RecordWriter;

bool writeTrace(const QString& path, const std::vector<float>& stationX)
{
    RecordWriter w(path, OpenMode::Write);
    for (float x : stationX) {
        w.f4(x);
        w.endRecord();
    }
    return w.close();
}

bool readTrace(const QString& path, int count, std::vector<float>& stationX)
{
    stationX.clear();
    RecordReader r(path);
    if (!r.isOpen())
        return false;
    for (int i = 0; i < count; ++i) {
        float x = 0;
        if (!r.f4(x))
            return false;
        stationX.push_back(x);
    }
    return r.ok();
}

bool appendTopAxisPoint(const QString& path, float click, float x, const QString& heightText)
{
    RecordWriter w(path, OpenMode::Append);
    w.f4(click).f4(x).text(heightText);
    w.endRecord();
    return w.close();
}

// Writes the record readSupports demands first: index 0 at position 0. Later records must follow
// with indices 1, 2 and so on, the tail's included.
bool appendSupportNose(const QString& path)
{
    RecordWriter w(path, OpenMode::Append);
    w.i16(0).i16(0);
    w.endRecord();
    return w.close();
}

bool appendSupport(const QString& path, float index, double position)
{
    RecordWriter w(path, OpenMode::Append);
    w.f4(index).f8(position);
    w.endRecord();
    return w.close();
}

bool appendSupportTail(const QString& path, float index, float longueur)
{
    RecordWriter w(path, OpenMode::Append);
    w.f4(index).f4(longueur);
    w.endRecord();
    return w.close();
}

bool readSupports(const QString& path, int count, std::vector<SupportPos>& out)
{
    out.clear();
    RecordReader r(path);
    if (!r.isOpen())
        return false;
    for (int i = 0; i < count; ++i) {
        // A doubled record 1 shows index 1 where i is 2 and fails the read, as does a jump from 1
        // to 3.
        SupportPos s;
        // The positions are lengths along a fuselage whose length is a
        // 4-byte value; record i is support section i, the nose at 0 mm.
        if (!r.f4(s.index) || !r.f4as8(s.position) || s.index != float(i) || s.position < 0
            || (i == 0 && s.position != 0))
            return false;
        out.push_back(s);
    }
    return r.ok();
}

// k is passed apart from s so that appendSegment can keep s.k while writeSegments puts in its own
// numbering.
static void writeSegmentItems(RecordWriter& w, float k, const Segment& s)
{
    w.f4(k);
    for (int i = 0; i < 8; ++i) {
        // Bit i of fourByte picks the width of item i: with 3, p[0] and p[1] go out as 4-byte
        // numbers and the other six as 8-byte ones.
        if (s.fourByte & (1u << i))
            w.f4(float(s.p[i]));
        else
            w.f8(s.p[i]);
    }
    w.endRecord();
}

bool appendSegment(const QString& path, const Segment& s)
{
    RecordWriter w(path, OpenMode::Append);
    writeSegmentItems(w, s.k, s);
    return w.close();
}

bool writeSegments(const QString& path, const std::vector<Segment>& segments)
{
    RecordWriter w(path, OpenMode::Write);
    // Records are numbered from 1 by their place in the list, whatever s.k holds, so the numbers
    // on file have no gaps.
    for (std::size_t i = 0; i < segments.size(); ++i)
        writeSegmentItems(w, float(i + 1), segments[i]);
    return w.close();
}

namespace {

// The first `count` records as the writer leaves them, read straight: the
// section calculation reads three such files at every click. False (with
// `out` emptied) for anything else, which the records reader reads.
bool readSegmentsPlain(const QByteArray& bytes, int count, std::vector<Segment>& out)
{
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    // A negative count becomes 0; cast directly, it would turn into a huge size.
    out.resize(std::size_t(std::max(0, count)));
    for (Segment& s : out) {
        bool ok = records::plain::number(p, end, s.k);
        for (double& v : s.p)
            ok = ok && records::plain::number(p, end, v);
        if (!ok) {
            out.clear();
            return false;
        }
    }
    return true;
}

} // namespace

bool readSegments(const QString& path, int count, std::vector<Segment>& out)
{
    out.clear();
    QByteArray bytes;
    if (!records::plain::wholeFile(path, bytes))
        return false;
    // Empty contents skip the direct parse, even for a count of 0, and are left to the records
    // reader. A failed parse has cleared out, so the loop below fills it afresh.
    if (!bytes.isEmpty() && readSegmentsPlain(bytes, count, out))
        return true;
    RecordReader r = records::plain::fallbackReader(path, bytes);
    if (!r.isOpen())
        return false;
    out.reserve(std::size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        Segment s;
        if (!r.f4(s.k))
            return false;
        for (double& v : s.p)
            if (!r.f8(v))
                return false;
        out.push_back(s);
    }
    return r.ok();
}

bool appendTracedPoint(const QString& path, const TracedPoint& point)
{
    RecordWriter w(path, OpenMode::Append);
    // x goes out as an 8-byte number, k and y as 4-byte ones; readTracedPoints asks for the same
    // widths.
    w.f4(point.k).f8(point.x).f4(point.y);
    w.endRecord();
    return w.close();
}

bool readTracedPoints(const QString& path, int count, std::vector<TracedPoint>& out)
{
    out.clear();
    RecordReader r(path);
    if (!r.isOpen())
        return false;
    for (int i = 0; i < count; ++i) {
        TracedPoint p;
        if (!r.f4(p.k) || !r.f8(p.x) || !r.f4(p.y))
            return false;
        out.push_back(p);
    }
    return r.ok();
}

} // namespace tracefiles
