// "Imprimer" and "Annuler" of the multi-sheet print window: each section at
// full size, cut into a grid of pages with grid labels, the centre mark
// (single section) or the axes (series), registration marks on every page
// and the section's name line on its first page.
#include "printing/Form12.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/ui/printpage.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "printing/calc/tiling.h"
#include "printing/printwindow.h"
#include "printing/sectionsource.h"

#include <QLabel>
#include <cmath>

using namespace sectionprint;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RGB;

namespace {

// "feuille  1- 2" for row 1, column 2: each number with its leading blank.
QString gridLabel(int r, int c)
{
    return QStringLiteral("feuille ") + records::numberText(float(r)) + QStringLiteral("-")
        + records::numberText(float(c));
}

// A single section: blue circle and cross at (x of point 90, y of point 0).
void centreMark(platform::Printer& p, const PrintedSection& s)
{
    const float cx = float(planePoint(s.data.x[kTop], 0).x);
    const float cy = float(planePoint(0, s.data.y[kRight]).y);
    const int blue = RGB(0, 0, 255);
    p.Circle(cx, cy, 250, blue);
    p.Line(cx - 1000, cy, cx + 1000, cy, blue);
    p.Line(cx, cy - 1000, cx, cy + 1000, blue);
}

// A series: blue dash-dot chords 180 to 0 and 90 to 270.
void axes(platform::Printer& p, const PrintedSection& s)
{
    auto at = [&s](int i) { return planePoint(s.data.x[i], s.data.y[i]); };
    p.DrawStyle = platform::DashDot;
    p.DrawWidth = 1;
    const int blue = RGB(0, 0, 255);
    p.Line(float(at(kLeft).x), float(at(kLeft).y), float(at(kRight).x), float(at(kRight).y), blue);
    p.Line(float(at(kTop).x), float(at(kTop).y), float(at(kBottom).x), float(at(kBottom).y), blue);
}

// Circle and cross at each corner of the printable area, in the printer's
// own colour, so the sheets can be laid edge to edge.
void registrationMarks(platform::Printer& p, double left, double top, std::int32_t width, std::int32_t height)
{
    p.DrawWidth = 3;
    p.DrawStyle = platform::Dash; // drawn solid at this width
    const float l = float(left), t = float(top);
    const float r = float(left + width), b = float(top + height);
    p.Circle(l, t, 250);
    p.Line(l, t, l + 500, t);
    p.Line(l, t - 500, l, t + 500);
    p.Circle(r, t, 250);
    p.Line(r - 500, t, r, t);
    p.Line(r, t - 500, r, t + 500);
    p.Circle(l, b, 250);
    p.Line(l, b, l + 500, b);
    p.Line(l, b + 500, l, b - 500);
    p.Circle(r, b, 250);
    p.Line(r, b, r - 500, b);
    p.Line(r, b - 500, r, b + 500);
}

} // namespace

void Form12::Commande2_Click(int Index)
{
    const std::optional<bool> chosen = printedSeries();
    if (Index != 0 || !chosen)
        return finish();
    const bool series = *chosen;

    // This window's own width, whatever the other print window did to the
    // shared settings since; its prints are black.
    Module1.epaisseurtrait = chosenWidth_;
    Module1.rgbtrait = RGB(0, 0, 0);
    printpage::preparePrinter(QPageSize::A4, 1, nbcopies, qualiteimpression, Module1.repertoire);
    showClock(Image1);

    std::vector<PrintedSection> sections;
    if ((series ? readSeries(sections) : readSingle(sections))
        && printTiled(sections, series) == Outcome::StayOpen) {
        Image1->hide();
        return;
    }
    finish();
}

Form12::Outcome Form12::printTiled(const std::vector<PrintedSection>& sections, bool series)
{
    platform::Printer& p = platform::printer();
    Frame frame;
    if (!commonFrame(sections, series, frame))
        return Outcome::Done;
    // The grid steps by the printable area, so nothing falls between sheets.
    const auto printableW = std::int32_t(std::lround(p.ScaleWidth()));
    const auto printableH = std::int32_t(std::lround(p.ScaleHeight()));
    const PageGrid grid = pageGrid(frame, printableW, printableH);
    if (grid.pages() == 0) {
        platform::msgBox(QStringLiteral("La section ") + Module1.fichiersection.toUpper()
                             + QStringLiteral(" demanderait plus de ") + QString::number(kMaxPagesPerSection)
                             + QStringLiteral(" feuilles : elle n'est pas imprimée"),
                         MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Dessin trop grand"));
        return Outcome::Done;
    }
    // Asked right before the pages go: a queue that is stopped or refuses
    // jobs would keep or drop them without a word.
    if (!printpage::printerReady())
        return Outcome::StayOpen;

    // Every label of the print in the same face (only its size is the program's).
    p.FontName = QStringLiteral("Arial");
    p.FontBold = false;
    for (const PrintedSection& s : sections) {
        Module1.fichiersection = s.name;
        for (int c = 1; c <= grid.columns; ++c) {
            for (int r = 1; r <= grid.rows; ++r) {
                const double left = grid.left(c);
                const double top = grid.top(r);
                p.ScaleLeft = float(left);
                p.ScaleTop = float(top);
                p.CurrentX = float(left + 1000);
                p.CurrentY = float(top + 500);
                p.FontSize = 8;
                p.Print(gridLabel(r, c));
                outline(
                    p,
                    [&s](int i) {
                        const PlanePoint q = planePoint(s.data.x[i], s.data.y[i]);
                        return PagePoint{float(q.x), float(q.y)};
                    },
                    chosenWidth_, 0);
                if (series)
                    axes(p, s);
                else
                    centreMark(p, s);
                if (c == 1 && r == 1) {
                    p.FontName = QStringLiteral("Arial");
                    p.FontSize = 14;
                    p.FontBold = false;
                    p.CurrentX = float(left + 1000);
                    p.CurrentY = float(top + 10);
                    p.Print(s.data.header);
                }
                registrationMarks(p, left, top, grid.stepX, grid.stepY);
                p.NewPage();
            }
        }
    }
    // A document the print system did not take has been reported.
    if (!p.EndDoc()) {
        p.ScaleLeft = 0;
        p.ScaleTop = 0;
        return Outcome::StayOpen;
    }
    return Outcome::Done;
}

void Form12::finish()
{
    Module1.epaisseurtrait = 1;
    Image1->hide();
    forms::unload<Form12>(); // deletes this window: nothing of it may follow
    platform::printer().ScaleLeft = 0;
    platform::printer().ScaleTop = 0;
}
