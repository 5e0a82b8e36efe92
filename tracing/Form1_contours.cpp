// Tracing the upper, lower and side contours with one click per support
// section, and drawing a contour's Bézier chain.
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/bezier.h"
#include "common/records.h"
#include "common/tracefiles.h"
#include "tracing/Form1_contour.h"
#include "tracing/calc/contours.h"
#include "tracing/calc/supports.h"

using namespace platform;

namespace {
// Builds each contour from one click per support section and draws it as a chain of cubic Bézier
// segments. startContour empties the files and the counter and sets the mode; contourClick then
// appends one segment and one point per click, and the last click switches to shaping and enables
// the next button. drawChain reads the segment file back, so the file and not memory decides what
// is drawn. The three contours share this code through ContourSpec, whose member pointers select
// the Module1 fields of each.
constexpr int red = RGB(255, 0, 0);
constexpr int blue = RGB(0, 0, 255);

// The order must match the enum Contour, whose value is the index: Sup 0, Inf 1, Cote 2. A step of
// 0.005 gives about 200 dots per curve, 0.001 about 1000.
const ContourSpec specs[] = {
    {"SUP.tmp", "lgnsup.dat", "ZSUP.tmp", &Module1Vars::nsup, &Module1Vars::xprecsup, &Module1Vars::yprecsup,
     modeforme::MFSUP, 0.005, false},
    {"INF.tmp", "lgninf.dat", "ZINF.tmp", &Module1Vars::ninf, &Module1Vars::xprecinf, &Module1Vars::yprecinf,
     modeforme::MFINF, 0.001, false},
    {"COTE.tmp", "lgncote.dat", "ZCOTE.tmp", &Module1Vars::ncote, &Module1Vars::xpreccote, &Module1Vars::ypreccote,
     modeforme::MFCOTE, 0.005, true},
};
} // namespace

const ContourSpec& contourSpec(Form1::Contour c) { return specs[int(c)]; }

void Form1::startContour(Contour c)
{
    Module1Vars& m = Module1;
    const ContourSpec& s = contourSpec(c);
    // A restart begins with empty files, so they hold this tracing only.
    records::deleteFile(workFile(s.segmentFile));
    records::deleteFile(workFile(s.pointFile));
    m.*s.counter = 0;
    switch (c) {
    case Contour::Sup:
        m.modetrace = modetrace::Sup;
        m.etatsup = etatsup::Fait;
        break;
    case Contour::Inf:
        m.modetrace = modetrace::Inf;
        m.etatinf = etatinf::Fait;
        // Ends the shaping mode that completing the upper contour had set; the side contour does
        // the same for the lower one.
        m.modeforme.clear();
        break;
    case Contour::Cote:
        m.modedessus = modedessus::Cote;
        m.etatcote = etatcote::Fait;
        m.modeforme.clear();
        Command1[2]->setEnabled(false);
        break;
    }
}

void Form1::contourClick(Contour c, float Y)
{
    Module1Vars& m = Module1;
    const ContourSpec& s = contourSpec(c);
    PictureBox* view = s.topView ? Picture2 : Picture1;
    m.rayon = 75;
    std::vector<tracefiles::SupportPos> supports;
    if (!readSupportFile(supports))
        return;
    // k is the one-based number of this click and stays local until the files are written; on a
    // reported failure the counter has not moved.
    const float k = m.*s.counter + 1;
    if (k > float(supports.size()))
        return; // the contour is complete already
    m.nappui = k - 1;
    // The click gives only the height; x is the support section's own position, converted to view
    // units.
    const double xs = tracing::supportX(supports[std::size_t(k) - 1].position, m.echelle, m.xaxe);
    const float px = float(xs);

    // The first point has no predecessor, so it gets a start record; later ones join the previous
    // point to this one.
    const tracefiles::Segment record =
        k == 1 ? tracing::startRecord(px, Y) : tracing::chordSegment(k, m.*s.xprec, m.*s.yprec, xs, Y);
    if (!tracefiles::appendSegment(workFile(s.segmentFile), record)
        || !tracefiles::appendTracedPoint(workFile(s.pointFile), {k, xs, Y})) {
        reportWriteFailure(s.segmentFile);
        return;
    }
    m.*s.counter = k;

    view->DrawWidth = 2;
    view->DrawStyle = Solid;
    view->Circle(px, Y, m.rayon, blue);
    if (k > 1)
        view->Line(m.*s.xprec, m.*s.yprec, px, Y, blue);
    // Replaced only now, because the segment record and the line above still need the previous
    // point.
    m.*s.xprec = px;
    m.*s.yprec = Y;
    if (c == Contour::Sup)
        m.nbsup = k;
    else if (c == Contour::Inf)
        m.nbinf = k;

    // dernierappui counts from zero and k from one: with dernierappui at 4 there are five support
    // sections, and the fifth click completes the contour.
    if (k != m.dernierappui + 1)
        return;
    // The contour is complete: its chain can now be shaped.
    m.modeforme = s.shapingMode;
    m.*s.counter = 0;
    // The buttons lead from the upper contour to the lower, then to the side contour and last to
    // the validation.
    switch (c) {
    case Contour::Sup:
        Command5->setEnabled(false);
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(true);
        m.modetrace.clear();
        break;
    case Contour::Inf:
        Command5->setEnabled(false);
        Command1[2]->setEnabled(false);
        Command2[1]->setEnabled(true);
        m.modetrace.clear();
        break;
    case Contour::Cote:
        Command5->setEnabled(true);
        Command2[1]->setEnabled(false);
        m.modedessus.clear();
        break;
    }
    // Cleared before drawing, so that a problem with this contour's file is reported even if an
    // earlier one was.
    shapingWarned_ = false;
    drawChain(c);
}

void Form1::tracesup() { drawChain(Contour::Sup); }
void Form1::traceinf() { drawChain(Contour::Inf); }
void Form1::tracecote() { drawChain(Contour::Cote); }

// For every record: the two handle arms, a box on each handle (none on the
// start record), the curve as dots from t = 0 while t <= 1 and a circle on
// each end point.
bool Form1::drawChain(Contour c)
{
    Module1Vars& m = Module1;
    const ContourSpec& s = contourSpec(c);
    PictureBox* view = s.topView ? Picture2 : Picture1;
    std::vector<tracefiles::Segment> chain;
    if (!tracefiles::readSegments(workFile(s.segmentFile), int(m.dernierappui) + 1, chain)) {
        if (!shapingWarned_)
            reportMissingFile(s.segmentFile);
        shapingWarned_ = true;
        return false;
    }
    m.*s.counter = 1;
    std::vector<float> dotsX, dotsY; // one curve's dots, drawn in one call
    for (const tracefiles::Segment& r : chain) {
        m.*s.counter = r.k;
        const float p0x = float(r.x(0)), p0y = float(r.y(0));
        const float p1x = float(r.x(1)), p1y = float(r.y(1));
        const float p2x = float(r.x(2)), p2y = float(r.y(2));
        const float p3x = float(r.x(3)), p3y = float(r.y(3));
        view->DrawWidth = 2;
        view->DrawStyle = Solid;
        view->Line(p0x, p0y, p1x, p1y, red);
        view->Line(p3x, p3y, p2x, p2y, red);
        if (r.k > 1) {
            view->Box(p1x, p1y, p1x + 100, p1y + 100, red);
            view->Box(p2x, p2y, p2x + 100, p2y + 100, red);
        }
        // The coefficients come from the record's doubles; the floats above serve only the drawing
        // calls.
        const auto kx = bezier::coeffs<double>(r.x(0), r.x(1), r.x(2), r.x(3));
        const auto ky = bezier::coeffs<double>(r.y(0), r.y(1), r.y(2), r.y(3));
        dotsX.clear();
        dotsY.clear();
        bezier::sampleParameter<double>(s.step, 1.0, [&](double t) {
            dotsX.push_back(float(bezier::eval<double>(kx, t)));
            dotsY.push_back(float(bezier::eval<double>(ky, t)));
        });
        view->Points(dotsX.data(), dotsY.data(), dotsX.size(), blue);
        view->Circle(p0x, p0y, 75, blue);
        view->Circle(p3x, p3y, 75, blue);
        // Leaves the counter one past the last record: 6 after five records numbered 1 to 5.
        m.*s.counter += 1;
    }
    return true;
}
