// Shaping a completed contour by dragging its handles and on-curve points
// with the left button: every move reads the contour file, moves the point
// under the cursor, rewrites the file and repaints the whole view.
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/tracefiles.h"
#include "tracing/Form1_contour.h"
#include "tracing/calc/contours.h"

using namespace platform;

void Form1::shapeMove(Contour c, int Button, float X, float Y)
{
    Module1Vars& m = Module1;
    const ContourSpec& s = contourSpec(c);
    PictureBox* view = s.topView ? Picture2 : Picture1;

    std::vector<tracefiles::Segment> chain;
    std::vector<tracefiles::SupportPos> supports;
    const bool chainRead = tracefiles::readSegments(workFile(s.segmentFile), int(m.nbsup), chain);
    if (!chainRead || !tracefiles::readSupports(workFile(tracefiles::supportFile), int(m.dernierappui) + 1, supports)) {
        // Said once, not at every move of the mouse.
        if (!shapingWarned_)
            reportMissingFile(chainRead ? QString::fromLatin1(tracefiles::supportFile)
                                        : QString::fromLatin1(s.segmentFile));
        shapingWarned_ = true;
        return;
    }

    const tracing::Grab grab = tracing::hitTest(chain, X, Y);
    if (grab.point != 0)
        m.numlasso = float(grab.record);
    m.compteur = m.nbsup + 1;
    if (grab.point != 0 && Button == 1) {
        tracing::drag(chain, grab, X, Y);
        if (!tracefiles::writeSegments(workFile(s.segmentFile), chain) && !shapingWarned_) {
            reportWriteFailure(s.segmentFile);
            shapingWarned_ = true;
        }
    }

    // Cleared at every move, so the drawing (and its log) holds one repaint.
    view->Cls();
    if (s.topView)
        view->PaintPicture(Picture4->Picture(), 0, 0, m.largimagedessus, m.hautimagedessus);
    else
        view->PaintPicture(Picture3->Picture(), 0, 0, m.largimage, m.hautimage);
    const float axisY = s.topView ? m.yaxedessus : m.yaxe;
    drawAxisLine(view, axisY);
    drawStations(view, 10, 10, true);
    drawSupports(view, axisY, supports);
    drawChain(c);
}
