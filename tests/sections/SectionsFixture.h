#pragma once
// A traced fuselage in the working folder, ready for the section
// calculation: straight contours between support sections with their
// handles at the thirds of each chord, and elliptic support outlines.
#include "common/Module1.h"
#include "common/records.h"
#include "common/tracefiles.h"
#include "platform/MessageBox.h"
#include "sections/calc/interpolation.h"
#include "support/TestEnv.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace sectiontest {

// One support section: position in mm from the nose, half-width a and
// heights b (up) and c (down) of its outline.
struct Support {
    double position;
    double a;
    double b;
    double c;
};

// A segment record for a straight chord from (x0, z0) to (x3, z3), its
// handles at the thirds, every coordinate an 8-byte item.
inline tracefiles::Segment chord(int k, double x0, double z0, double x3, double z3)
{
    tracefiles::Segment s;
    s.k = float(k);
    const double v[8] = {x0, z0, x0 + (x3 - x0) / 3, z0 + (z3 - z0) / 3, x0 + 2 * (x3 - x0) / 3,
                         z0 + 2 * (z3 - z0) / 3, x3, z3};
    for (int i = 0; i < 8; ++i)
        s.setItem(i, v[i]);
    return s;
}

// The three contour files through the support sections.
inline void writeContours(const QString& folder, const std::vector<Support>& supports)
{
    std::vector<tracefiles::Segment> sup, inf, cote;
    for (size_t n = 0; n < supports.size(); ++n) {
        const Support& to = supports[n];
        const Support& from = supports[n == 0 ? 0 : n - 1];
        sup.push_back(chord(int(n) + 1, from.position, from.b, to.position, to.b));
        inf.push_back(chord(int(n) + 1, from.position, -from.c, to.position, -to.c));
        cote.push_back(chord(int(n) + 1, from.position, from.a, to.position, to.a));
    }
    ASSERT_TRUE(tracefiles::writeSegments(records::workPath(folder, "ZSUP.tmp"), sup));
    ASSERT_TRUE(tracefiles::writeSegments(records::workPath(folder, "ZINF.tmp"), inf));
    ASSERT_TRUE(tracefiles::writeSegments(records::workPath(folder, "ZCOTE.tmp"), cote));
}

// The outline file of support section m: an ellipse, its points as 8-byte
// numbers so that a circle's radius is exact to rounding.
inline void writeOutline(const QString& folder, const QString& generic, int m, const Support& s)
{
    records::RecordWriter w(records::workPath(folder, records::outlineFileName(generic, float(m))),
                            records::OpenMode::Write);
    w.f4(float(s.position)).f4(float(m));
    w.endRecord();
    for (int j = 0; j <= 360; ++j) {
        const double t = double(interpolation::angleOf(j));
        const double y = std::sin(t) >= 0 ? s.b * std::sin(t) : s.c * std::sin(t);
        w.f4(float(j)).f8(s.a * std::cos(t)).f8(y);
        w.endRecord();
    }
    ASSERT_TRUE(w.close());
}

// Writes the whole fuselage and sets the project variables the
// calculation reads.
inline void writeFuselage(const QString& folder, const QString& generic, const std::vector<Support>& supports,
                          int stations, float pasmm)
{
    writeContours(folder, supports);
    for (size_t m = 0; m < supports.size(); ++m)
        writeOutline(folder, generic, int(m), supports[m]);
    Module1.nomgenerique = generic;
    Module1.nbsections = float(stations);
    Module1.pasmm = pasmm;
    Module1.dernierappui = float(supports.size()) - 1;
    Module1.calculfait = calculfait::Non;
}

// Circles of radius 10 at 0 mm and 20 at 100 mm.
inline std::vector<Support> twoCircles() { return {{0, 10, 10, 10}, {100, 20, 20, 20}}; }

// Lines of a text file (CR LF), the last line end giving no extra line.
inline QStringList fileLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace sectiontest
