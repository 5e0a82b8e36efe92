/*
 * Works out how one section goes on one sheet at scale 1/N. sheetFormat gives the drawing area in
 * mm, fitsAtScale compares the reduced frame with it, and scaleLayout converts the result to the
 * twips that pageX and pageY use. N is a divisor, so it must be above zero.
 */
#include "printing/calc/scalelayout.h"

#include "common/modes.h"

#include <utility>

namespace sectionprint {

SheetFormat sheetFormat(bool a4Printer, const QString& printformat, int orientation)
{
    // A key that matches no branch keeps H and W at 0, so a frame with any size then fails
    // fitsAtScale.
    SheetFormat s;
    if (a4Printer || printformat == printformat::SectionA4) {
        s = {250, 195, 10, a4Printer ? QString() : QStringLiteral("A4 portait/papier en continu"), true};
    } else if (printformat == printformat::SectionA3) {
        s = {410, 290, 20, QStringLiteral("A3 portait"), true};
    } else if (printformat == printformat::SectionA2) {
        s = {590, 410, 20, QStringLiteral("A2 portait"), true};
    } else if (printformat == printformat::SectionA1) {
        s = {830, 590, 20, QStringLiteral("A1 portait"), true};
    } else if (printformat == printformat::SectionA0) {
        // The A0 sheet's 1189 mm rounded up to whole tens: 1 mm more than the sheet.
        s = {1190, 830, 20, QStringLiteral("A0 portait"), true};
    }
    // Only the sides are exchanged: the A4 area becomes 195 high and 250 wide, while m still
    // counts from the bottom edge.
    if (orientation == 2)
        std::swap(s.H, s.W);
    return s;
}

bool fitsAtScale(const Frame& frame, float N, const SheetFormat& sheet)
{
    const float h = frame.height() / N;
    const float w = frame.width() / N;
    // Touching the edge still fits: 2500 mm at N = 10 gives exactly the 250 mm of A4.
    return h <= sheet.H && w <= sheet.W;
}

ScaleLayout scaleLayout(const Frame& frame, float N, const SheetFormat& sheet)
{
    const float k0 = kTwipsPerMmF;
    ScaleLayout l;
    l.k = k0 / N;
    const float hN = frame.height() / N;
    const float margin = (sheet.H - hN) / 2; // mm of paper above the drawing
    l.xc = (sheet.W / 2) * k0;
    // Centres the drawing's height, not its origin. With H = 250, N = 10, top = 1200 and bottom =
    // -800, the margin is 25 mm and the origin lies 25 + 120 = 145 mm down, which leaves 25 mm
    // below.
    l.yc = margin * k0 + frame.top * l.k;
    l.yText = (sheet.H - sheet.m) * k0;
    return l;
}

QString tooLargeMessage(bool a4Printer, bool series, const SheetFormat& sheet)
{
    const QString tail = QStringLiteral("\rOu adopter le mode d'impression multifeuilles");
    if (a4Printer)
        return QStringLiteral("Les dimensions de la section de fuselage dépassent le cadre de la feuille A4. "
                              "Choisir une échelle adaptée")
            + tail;
    // The series message has two blanks before "Choisir": the program's own text.
    return QStringLiteral("Les dimensions de la section de fuselage dépassent le cadre de la feuille ") + sheet.name
        + (series ? QStringLiteral("  Choisir une échelle adaptée") : QStringLiteral(" Choisir une échelle adaptée"))
        + tail;
}

} // namespace sectionprint
