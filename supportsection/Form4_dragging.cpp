// The support-section editor: the pointer's read-outs and the dragging of
// the handles and end points of a closed Bézier outline.
#include "supportsection/Form4.h"

#include "common/Module1.h"
#include "common/readout.h"
#include "platform/Twips.h"
#include "supportsection/calc/outlineediting.h"

using namespace platform;
using namespace supportsection;

namespace {
constexpr int kRed = RGB(255, 0, 0);
constexpr float kReadoutWidth = 500;
constexpr float kReadoutHeight = 300;
} // namespace

// Every move refreshes the read-outs, but points can be grabbed only once the outline is closed
// and no interpolation mode is selected. Each drag step is a full read, change and write of the
// drawing file, which alone holds the points between two moves.
void Form4::Picture1_MouseMove(int Button, int, float X, float Y)
{
    Module1Vars& m = Module1;
    if (!geometryReady_)
        return;

    setGeometryTw(Label1, leftTw(Picture1) + widthTw(Picture1) + 50, m.marge + Y - kReadoutHeight / 2,
                  kReadoutWidth, kReadoutHeight);
    Label1->setText(readout::twoDecimals(toMmY(Y, m.hsup, m.echellesection)));
    Label1->show();
    setGeometryTw(Label2, m.marge + X - kReadoutWidth / 2, topTw(Picture1) - 250, kReadoutWidth, kReadoutHeight);
    Label2->setText(readout::twoDecimals(toMmX(X, m.echellesection)));
    Label2->show();

    if (!m.interpolation.isEmpty() || m.etatforme != etatforme::Misenforme || !outlineClosed_)
        return;

    supportfiles::Drawing d;
    if (!readClosedOutline(d))
        return;
    m.absappui = d.absappui;
    const Grab g = hitTest(d.records, X, Y);
    // Set on mere hovering too, before the button test below; a miss leaves the previous number in
    // place.
    if (g.point != GrabPoint::None)
        m.numlasso = float(g.record);
    if (g.point == GrabPoint::None || Button != 1)
        return;

    dragPoint(d.records, g, X, Y);
    if (!supportfiles::writeDrawing(drawingPath(), d)) {
        drawingFileProblem();
        return;
    }
    // Redrawn from the file just written, so a failed write leaves the old curve on screen.
    repaintOutline();
}

void Form4::paintBackground()
{
    const Module1Vars& m = Module1;
    Picture1->Cls();
    if (!Picture3->Picture().isNull())
        Picture1->PaintPicture(Picture3->Picture(), 0, 0, m.largimagesection, m.hautimagesection);
    // Heights run up while y runs down from hsup, so height 0 lies at hsup times the scale: 500 mm
    // at 10 twips per mm gives y = 5000.
    const float a = m.echellesection * m.hsup;
    Picture1->DrawWidth = 1;
    Picture1->DrawStyle = DashDot;
    Picture1->Line(0, a, m.demilargeur * m.echellesection, a, kRed);
}

void Form4::repaintOutline()
{
    // Must come first: it clears the area, and would wipe the curves.
    paintBackground();
    tracebezier();
}
