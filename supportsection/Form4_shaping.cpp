// The support-section editor: "Valider le tracé", which shapes a closed
// Bézier outline into the support section's 361-point outline file and hands
// back to the main window.
#include "supportsection/Form4.h"

#include "common/Module1.h"
#include "common/records.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "supportsection/calc/outlineediting.h"
#include "supportsection/calc/outlineshaping.h"

class Form1; // the main window, reached through the window registry alone

#include <QFileInfo>

using namespace platform;
using namespace supportsection;

void Form4::Command3_Click()
{
    const Module1Vars& m = Module1;
    if (m.etatforme != etatforme::Misenforme) {
        if (m.interpolation == interpolation::Lineaire) {
            msgBox(QStringLiteral("Seul un contour tracé en courbes de Bézier et fermé par la touche z donne à la "
                                  "section d'appui son fichier de contour : le tracé linéaire n'en crée aucun."),
                   MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Tracé linéaire"));
            leaveToMainWindow(m.numappui == m.dernierappui);
            return;
        }
    }
    if (m.etatforme != etatforme::Misenforme || !outlineClosed_ || m.nbpoints < 2) {
        msgBox(QStringLiteral("Le contour de la section d'appui n'est pas fermé : tracez-le en courbes de Bézier "
                              "et appuyez sur la touche z pour le terminer avant de le valider."),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Contour non fermé"));
        return;
    }
    QString problem;
    if (!shapeOutline(problem)) {
        msgBox(problem, MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Contour non enregistré"));
        return;
    }
    leaveToMainWindow(m.numappui == m.dernierappui);
}

bool Form4::shapeOutline(QString& problem)
{
    Module1Vars& m = Module1;
    m.pasboucle = kShapingStep;
    const QString sampleFile = records::workPath(m.repertoire, QString::fromLatin1(supportfiles::sampleFile));
    const QString pickedFile = records::workPath(m.repertoire, QString::fromLatin1(supportfiles::pickedFile));
    const QString outlineName = records::outlineFileName(m.nomgenerique, m.numappui);
    auto removeTemporaries = [&] {
        records::deleteFile(pickedFile);
        records::deleteFile(sampleFile);
    };

    supportfiles::Drawing d;
    if (!supportfiles::readDrawing(drawingPath(), int(m.nbpoints), d)) {
        problem = QStringLiteral("Le fichier de dessin %1 est absent ou incomplet : le contour n'a pas été "
                                 "enregistré.")
                      .arg(records::drawingFileName(m.numappui));
        return false;
    }
    for (const DrawingRecord& r : d.records) {
        if (!r.bezier) {
            problem = QStringLiteral("Le fichier de dessin %1 ne contient pas de courbes de Bézier : le contour n'a "
                                     "pas été enregistré.")
                          .arg(records::drawingFileName(m.numappui));
            return false;
        }
    }
    m.absappui = d.absappui;
    m.compteur = m.nbpoints;

    // A temporary file that could not be written, or does not read back
    // what was written, gives nothing to shape from.
    auto temporaryProblem = [&](const char* file) {
        removeTemporaries();
        problem = QStringLiteral("Le fichier temporaire %1 n'a pas pu être écrit dans le dossier de travail : le "
                                 "contour n'a pas été enregistré.")
                      .arg(QString::fromLatin1(file));
        return false;
    };

    // The curves sampled densely, through temporaire.dat.
    const std::vector<Sample> sampled = sampleOutline(d.records, m.echellesection, m.hsup, m.pasboucle);
    std::vector<Sample> samples;
    if (!supportfiles::writePoints(sampleFile, sampled, supportfiles::PointsWrite::Create)
        || !supportfiles::readPoints(sampleFile, samples) || samples.size() != sampled.size())
        return temporaryProblem(supportfiles::sampleFile);

    // One sample per degree, through temporaire1.dat, which starts empty:
    // one that cannot be removed would be read back with the new lines.
    DegreePicks picks = pickDegrees(samples, searchBound(m.nbpoints, m.pasboucle), m.hsup, m.hinf, m.pi);
    records::deleteFile(pickedFile);
    const std::vector<AnglePoint> picked = pickedLines(picks);
    std::vector<AnglePoint> lines;
    if (QFileInfo::exists(pickedFile)
        || !supportfiles::writePoints(pickedFile, picked, supportfiles::PointsWrite::Append)
        || !supportfiles::readPoints(pickedFile, lines) || lines.size() != picked.size())
        return temporaryProblem(supportfiles::pickedFile);
    applyReadBack(picks, lines);

    // Degrees that no sample fell in get their point on the curve.
    const DrawingRecord& closing = d.records.back();
    fillMissingDegrees(picks, samples, toMmX(closing.px(3), m.echellesection),
                       toMmY(closing.py(3), m.hsup, m.echellesection));

    supportfiles::SupportOutline outline;
    outline.absappui = m.absappui;
    outline.numappui = m.numappui;
    outline.lines = assembleOutline(picks);
    const bool written = supportfiles::writeOutline(records::workPath(m.repertoire, outlineName), outline);
    removeTemporaries();
    if (!written) {
        problem = QStringLiteral("Le fichier de contour %1 n'a pas pu être écrit dans le dossier de travail.")
                      .arg(outlineName);
        return false;
    }
    return true;
}

void Form4::leaveToMainWindow(bool lastSupportDone)
{
    // A main window the user closed meanwhile is not loaded anew: its
    // start-up would delete the tracing files.
    const bool mainOpen = forms::loadedWindow<Form1>() != nullptr;
    if (mainOpen)
        forms::show<Form1>();
    forms::unloadLater<Form4>();
    if (mainOpen && lastSupportDone)
        hideMainWindowHint();
}
