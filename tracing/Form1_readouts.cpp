// The mouse moves over the two views: the position read-outs in mm, then
// the shaping of the contour of that view.
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/readout.h"
#include "platform/Twips.h"
#include "tracing/calc/stations.h"

using namespace platform;

namespace {
bool isOneOf(const QString& mode, std::initializer_list<QLatin1String> values)
{
    for (QLatin1String v : values)
        if (mode == v)
            return true;
    return false;
}

// The height label follows the cursor vertically beside the view, the
// abscissa label horizontally above it.
void showReadouts(PictureBox* view, QLabel* height, QLabel* abscissa, float axisY, float X, float Y)
{
    const Module1Vars& m = Module1;
    height->show();
    setTopTw(height, topTw(view) + Y - heightTw(height) / 2);
    height->setText(readout::twoDecimals(tracing::readoutMm(axisY, Y, m.echelle)));
    abscissa->show();
    setTopTw(abscissa, topTw(view) - heightTw(abscissa) - 20);
    setLeftTw(abscissa, leftTw(view) + X - widthTw(abscissa) / 2);
    abscissa->setText(readout::twoDecimals(tracing::readoutMm(X, m.xaxe, m.echelle)));
}
} // namespace

void Form1::Picture1_MouseMove(int Button, int /*Shift*/, float X, float Y)
{
    const Module1Vars& m = Module1;
    Label5->hide();
    if (m.modetrace.isEmpty())
        Label4->hide();
    if (isOneOf(m.modetrace, {modetrace::Sup, modetrace::Axe, modetrace::Inf, modetrace::Y0}))
        showReadouts(Picture1, Label4, Label10, m.yaxe, X, Y);

    if (m.modeforme == modeforme::MFSUP)
        shapeMove(Contour::Sup, Button, X, Y);
    else if (m.modeforme == modeforme::MFINF)
        shapeMove(Contour::Inf, Button, X, Y);
}

void Form1::Picture2_MouseMove(int Button, int /*Shift*/, float X, float Y)
{
    const Module1Vars& m = Module1;
    Label4->hide();
    if (m.modedessus.isEmpty())
        Label5->hide();
    if (isOneOf(m.modedessus, {modedessus::Cote, modedessus::Topaxe}))
        showReadouts(Picture2, Label5, Label11, m.yaxedessus, X, Y);

    if (m.modeforme == modeforme::MFCOTE)
        shapeMove(Contour::Cote, Button, X, Y);
}
