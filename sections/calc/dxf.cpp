/*
 * Turns the points of an outline into the text lines of a DXF drawing, collected in one list.
 * drawingLines writes the opening, a LINE for each pair of neighbouring points, the two axes found
 * by axesOf, and the closing. Every LINE goes through addLine, which alternates group codes and
 * values, so the order of its items matters.
 */
#include "sections/calc/dxf.h"

#include "common/records.h"

#include <cstdint>

namespace dxf {

namespace {

QString integerLine(std::int16_t v) { return records::numberText(v) + QLatin1Char(' '); }
QString floatLine(float v) { return records::numberText(v) + QLatin1Char(' '); }

struct Coordinate {
    bool literalZero; // written as the integer 0
    float value;
};
Coordinate number(float v) { return {false, v}; }
Coordinate zero() { return {true, 0}; }

void addCoordinate(QStringList& out, const Coordinate& c)
{
    out << (c.literalZero ? integerLine(0) : floatLine(c.value));
}

void addLine(QStringList& out, Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2)
{
    out << integerLine(0) << QStringLiteral("LINE") << integerLine(8) << QStringLiteral("10")
        << QStringLiteral("62") << QStringLiteral("7") << integerLine(10);
    addCoordinate(out, x1);
    out << integerLine(20);
    addCoordinate(out, y1);
    // Codes 30 and 31 carry the Z of the two ends, 0 because the drawing is flat.
    out << integerLine(30) << integerLine(0) << integerLine(11);
    addCoordinate(out, x2);
    out << integerLine(21);
    addCoordinate(out, y2);
    out << integerLine(31) << integerLine(0);
}

} // namespace

Axes axesOf(const std::vector<float>& x, const std::vector<float>& y)
{
    Axes a;
    // Each rise replaces the one before, so the last one counts and not the largest x: 0, 50, 40,
    // 45 gives 55.
    for (size_t n = 1; n < x.size(); ++n)
        if (x[n] > x[n - 1])
            a.xr = x[n] + 10.0f;
    // Without an index 270 both ends of the vertical axis stay 0.
    if (y.size() > 270) {
        a.ytop = y[90] + 10.0f;
        a.ybot = y[270] - 10.0f;
    }
    return a;
}

QStringList drawingLines(const std::vector<float>& x, const std::vector<float>& y)
{
    QStringList out;
    if (x.size() < size_t(kOutlinePoints) || y.size() < size_t(kOutlinePoints))
        return out;
    out.reserve(kLineCount);
    out << integerLine(0) << QStringLiteral("SECTION") << integerLine(2) << QStringLiteral("ENTITIES");
    for (size_t i = 1; i < size_t(kOutlinePoints); ++i)
        addLine(out, number(x[i - 1]), number(y[i - 1]), number(x[i]), number(y[i]));
    const Axes a = axesOf(x, y);
    // 0 − xr rather than −xr: a zero-length axis ends at 0, not at −0.
    addLine(out, number(a.xr), zero(), number(0.0f - a.xr), zero());
    addLine(out, zero(), number(a.ytop), zero(), number(a.ybot));
    out << integerLine(0) << QStringLiteral("ENDSEC") << integerLine(0) << QStringLiteral("EOF");
    return out;
}

} // namespace dxf
