#include "common/supportfiles.h"

#include "common/records.h"
#include "common/records_plain.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace supportfiles {

using records::OpenMode;
using records::RecordReader;
using records::RecordWriter;

namespace {

void putRecord(RecordWriter& w, const DrawingRecord& r)
{
    w.f4(r.k).f4(r.X).f4(r.Y);
    if (r.bezier)
        for (float v : r.p)
            w.f4(v);
    w.endRecord();
}

// The numbers of one line; false when an item is no number.
bool lineNumbers(const QString& line, std::vector<float>& out)
{
    out.clear();
    RecordReader r = RecordReader::fromBytes(records::toWindows1252(line));
    while (!r.atEnd()) {
        float v = 0;
        if (!r.f4(v))
            return false;
        out.push_back(v);
    }
    return true;
}

} // namespace

bool createDrawing(const QString& path, float absappui, const DrawingRecord& first)
{
    RecordWriter w(path, OpenMode::Write);
    w.f4(absappui);
    w.endRecord();
    putRecord(w, first);
    return w.close();
}

bool appendDrawingRecord(const QString& path, const DrawingRecord& record)
{
    RecordWriter w(path, OpenMode::Append);
    putRecord(w, record);
    return w.close();
}

bool writeDrawing(const QString& path, const Drawing& drawing)
{
    RecordWriter w(path, OpenMode::Write);
    w.f4(drawing.absappui);
    w.endRecord();
    for (const DrawingRecord& r : drawing.records)
        putRecord(w, r);
    return w.close();
}

bool readDrawing(const QString& path, int count, Drawing& out)
{
    out = Drawing{};
    RecordReader r(path);
    if (!r.isOpen() || !r.f4(out.absappui))
        return false;
    std::vector<float> items;
    out.records.reserve(std::size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        QString line;
        if (r.atEnd() || !r.line(line) || !lineNumbers(line, items))
            return false;
        DrawingRecord d;
        if (items.size() == 11) {
            d.bezier = true;
            for (int j = 0; j < 8; ++j)
                d.p[j] = items[std::size_t(3 + j)];
        } else if (items.size() != 3) {
            return false;
        }
        d.k = items[0];
        d.X = items[1];
        d.Y = items[2];
        out.records.push_back(d);
    }
    return true;
}

bool writePoints(const QString& path, const std::vector<KeyedPoint>& points, PointsWrite how)
{
    RecordWriter w(path, how == PointsWrite::Append ? OpenMode::Append : OpenMode::Write);
    for (const KeyedPoint& p : points) {
        w.f4(p.key).f4(p.X).f4(p.Y);
        w.endRecord();
    }
    return w.close();
}

bool readPoints(const QString& path, std::vector<KeyedPoint>& out)
{
    out.clear();
    RecordReader r(path);
    if (!r.isOpen())
        return false;
    while (!r.atEnd()) {
        KeyedPoint p;
        if (!r.f4(p.key) || !r.f4(p.X) || !r.f4(p.Y))
            return false;
        out.push_back(p);
    }
    return true;
}

bool writeOutline(const QString& path, const SupportOutline& outline)
{
    RecordWriter w(path, OpenMode::Write);
    w.f4(outline.absappui).f4(outline.numappui);
    w.endRecord();
    for (const OutlineLine& l : outline.lines) {
        w.f4(l.theta).f4(l.X).f4(l.Y);
        w.endRecord();
    }
    return w.close();
}

namespace {

// One number in the type of the value it goes into. Every number of the
// file is written as a 4-byte value: read into 8 bytes, it keeps that range.
bool number(RecordReader& r, float& v) { return r.f4(v); }
bool number(RecordReader& r, double& v) { return r.f4as8(v); }

// One number as the writer writes it, within a 4-byte value's range.
template <class Real> bool plainNumber(const char*& p, const char* end, Real& v)
{
    return records::plain::number(p, end, v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

// The outline as the writer leaves it, read straight: the section
// calculation reads thirty of them at every click. False (with `out`
// emptied) for anything else, which the records reader reads.
template <class Real> bool readOutlinePlain(const QByteArray& bytes, BasicSupportOutline<Real>& out)
{
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    bool ok = plainNumber(p, end, out.absappui) && plainNumber(p, end, out.numappui);
    out.lines.resize(ok ? kOutlineLines : 0);
    for (BasicOutlineLine<Real>& l : out.lines)
        if (!(ok = plainNumber(p, end, l.theta) && plainNumber(p, end, l.X) && plainNumber(p, end, l.Y)))
            break;
    while (ok && p < end && records::plain::isGap(*p))
        ++p;
    if (!ok || p < end) // something after the last line is for the records reader to judge
        out = BasicSupportOutline<Real>{};
    return ok && p == end;
}

// Each line carries its angle: line i + 2 holds θ = i, and the file ends
// with θ = 360. A doubled, missing or misnumbered line would shift every
// angle after it, so it is damage.
template <class Real> bool numberedByAngle(const BasicSupportOutline<Real>& o)
{
    if (o.lines.size() != size_t(kOutlineLines))
        return false;
    for (size_t i = 0; i < o.lines.size(); ++i)
        if (o.lines[i].theta != Real(i))
            return false;
    return true;
}

template <class Real> bool readOutlineItems(RecordReader& r, BasicSupportOutline<Real>& out)
{
    if (!r.isOpen() || !number(r, out.absappui) || !number(r, out.numappui))
        return false;
    out.lines.reserve(kOutlineLines);
    for (int i = 0; i < kOutlineLines; ++i) {
        BasicOutlineLine<Real> l;
        if (!number(r, l.theta) || !number(r, l.X) || !number(r, l.Y))
            return false;
        out.lines.push_back(l);
    }
    return r.atEnd(); // a line after θ = 360 is one too many
}

template <class Real>
bool readOutlineAs(const QString& path, BasicSupportOutline<Real>& out)
{
    out = BasicSupportOutline<Real>{};
    QByteArray bytes;
    if (!records::plain::wholeFile(path, bytes))
        return false;
    if (!readOutlinePlain(bytes, out)) {
        RecordReader r = records::plain::fallbackReader(path, bytes);
        if (!readOutlineItems(r, out))
            return false;
    }
    return numberedByAngle(out);
}

} // namespace

bool readOutline(const QString& path, SupportOutline& out) { return readOutlineAs(path, out); }

bool readOutline(const QString& path, SupportOutline8& out) { return readOutlineAs(path, out); }

} // namespace supportfiles
