// "Valider les contours": the three contour files turned into millimetres
// from the nose and the axes, then both views repainted without the chains.
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/tracefiles.h"
#include "platform/Twips.h"
#include "tracing/Form1_contour.h"
#include "tracing/calc/contours.h"

using namespace platform;

void Form1::Command5_Click()
{
    Module1Vars& m = Module1;
    const Contour contours[] = {Contour::Sup, Contour::Inf, Contour::Cote};

    // Everything is read first: a missing or short file changes nothing.
    std::vector<tracefiles::Segment> chains[3];
    for (int i = 0; i < 3; ++i) {
        const ContourSpec& s = contourSpec(contours[i]);
        if (!tracefiles::readSegments(workFile(s.segmentFile), int(m.nbsup), chains[i])) {
            reportMissingFile(s.segmentFile);
            return;
        }
    }
    std::vector<tracefiles::SupportPos> supports;
    if (!readSupportFile(supports))
        return;

    Command2[1]->setEnabled(false);
    bool written = true;
    for (int i = 0; i < 3; ++i) {
        const ContourSpec& s = contourSpec(contours[i]);
        const float axisY = s.topView ? m.yaxedessus : m.yaxe;
        std::vector<tracefiles::Segment> mm;
        mm.reserve(chains[i].size());
        for (const tracefiles::Segment& r : chains[i])
            mm.push_back(tracing::toMillimetres(r, m.xaxe, axisY, m.echelle));
        if (!tracefiles::writeSegments(workFile(s.mmFile), mm)) {
            reportWriteFailure(s.mmFile);
            written = false;
        }
    }
    m.compteur = m.nbsup + 1;

    Picture1->Cls();
    Picture2->Cls();
    // Each image is painted on its own: a profile view without an image
    // still leaves the top view its image.
    Picture1->PaintPicture(Picture3->Picture(), 0, 0, m.largimage, m.hautimage);
    Picture2->PaintPicture(Picture4->Picture(), 0, 0, m.largimagedessus, m.hautimagedessus);

    drawAxisLine(Picture1, m.yaxe);
    drawStations(Picture1, 10, 10, false);
    drawSupports(Picture1, m.yaxe, supports);
    drawAxisLine(Picture2, m.yaxedessus);
    drawStations(Picture2, 0, 30, false);
    drawSupports(Picture2, m.yaxedessus, supports);

    setAutoSizeCaption(Label12, QStringLiteral("Cliquez maintenant sur les différentes sections d'appui pour "
                                               "dessiner leurs contours en débutant par la section Z0"));
    Label12->show();
    Label12->raise();

    // The contours as validated are the ones the calculation reads: no more shaping.
    m.modeforme.clear();
    contoursValidated_ = contoursValidated_ || written;
}
