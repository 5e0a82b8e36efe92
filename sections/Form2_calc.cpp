// "Calculer les sections": the section of every station, its file and the
// drawing of all stations superimposed.
#include "sections/Form2.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/records_plain.h"
#include "common/sectionfile.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "platform/vectorstate.h"
#include "sections/calc/drawingscale.h"
#include "sections/calc/interpolation.h"
#include "sections/calcinputs.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <vector>

using platform::msgBox;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

const QString kMissingTitle = QStringLiteral("Donnée manquante");
const QString kOutOfBoundsTitle = QStringLiteral("Valeur hors limites");

// The inputs the calculation cannot go without; an empty text when they fit.
QString checkProject()
{
    if (Module1.nbsections < 2 || Module1.nbsections > 26)
        return QStringLiteral("Le nombre de sections doit être compris entre 2 et 26 pour calculer les "
                              "sections du fuselage.");
    if (Module1.dernierappui < 1)
        return QStringLiteral("Le fuselage doit compter au moins deux sections d'appui, le nez et la "
                              "queue, pour calculer les sections.");
    return {};
}

// Writes the file of every station; the name of the first file that could
// not be written, or an empty text.
QString writeStations(const std::vector<interpolation::StationPoints>& stations)
{
    for (size_t s = 0; s < stations.size(); ++s) {
        const QString name = records::sectionFileName(Module1.nomgenerique, int(s) + 1);
        if (!sectionfile::write(records::workPath(Module1.repertoire, name),
                                sectionfile::headerLine(Module1.commentaire, name), Module1.pasmm, stations[s].x,
                                stations[s].y, sectionfile::Replace::InPlace))
            return name;
    }
    return {};
}

// The points of a station as read back. A file that reads short leaves the
// values it did not reach as they were, from the station before.
struct Table {
    std::array<double, 361> x{}, y{};
};

// A station's file as read back for the drawing's extent. The drawing reads
// it again and takes its numbers anew only when its bytes changed meanwhile.
struct ReadBack {
    QByteArray bytes;
    sectionfile::Section8 file;
};

QByteArray stationBytes(int station)
{
    QByteArray bytes;
    records::plain::wholeFile(records::workPath(Module1.repertoire, records::sectionFileName(Module1.nomgenerique, station)),
                              bytes);
    return bytes;
}

void readBack(int station, ReadBack& r, Table& t)
{
    QByteArray bytes = stationBytes(station);
    if (bytes != r.bytes || r.bytes.isNull()) {
        r.bytes = std::move(bytes);
        sectionfile::readBytes(r.bytes, r.file); // a missing or short file gives what it holds
    }
    for (int j = 0; j < r.file.count() && j <= 360; ++j) {
        t.x[size_t(j)] = r.file.x[size_t(j)];
        t.y[size_t(j)] = r.file.y[size_t(j)];
    }
}

} // namespace

void Form2::Command2_Click()
{
    platform::setAutoSizeCaption(Label2, QStringLiteral("Patientez pendant le calcul des sections"));
    Label2->show();
    Label2->repaint();

    QDir::setCurrent(Module1.repertoire);
    Module1.pi = interpolation::projectPi();

    QString problem = checkProject();
    interpolation::Inputs in;
    if (problem.isEmpty())
        problem = calcinputs::read(Module1.repertoire, Module1.nomgenerique, Module1.dernierappui, in);
    if (!problem.isEmpty())
        return refuseCalculation(problem, kMissingTitle);
    // Before any station file is written: values that would not be finite,
    // then results that no section file reader would take.
    problem = calcinputs::checkFinite(in, Module1.nomgenerique);
    if (!problem.isEmpty())
        return refuseCalculation(problem, kOutOfBoundsTitle);
    in.pasmm = Module1.pasmm;
    in.nbsections = int(Module1.nbsections);
    // The toolkit's painter (the busy text above) can leave the AVX upper
    // halves in use; cleared, the calculation runs about 1.1 times faster.
    platform::vectorstate::clearUpper();
    const std::vector<interpolation::StationPoints> stations = interpolation::computeSections(in);
    problem = calcinputs::checkWritable(in, stations, Module1.nomgenerique);
    if (!problem.isEmpty())
        return refuseCalculation(problem, kOutOfBoundsTitle);

    const QString unwritten = writeStations(stations);
    Module1.enregistrement.clear();
    savedFiles.clear();
    Module1.nappui = float(in.supports.size()) + 1;
    if (!unwritten.isEmpty()) {
        Label2->hide();
        msgBox(QStringLiteral("Le fichier de section %1 n'a pas pu être écrit dans le répertoire de travail %2. "
                              "Vérifier le disque puis relancer le calcul.")
                   .arg(unwritten, QDir::toNativeSeparators(Module1.repertoire)),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Ecriture impossible"));
        return;
    }

    Module1.calculfait = calculfait::Oui;
    setOutputMenusEnabled(true);
    Module1.debutserie = records::sectionFileName(Module1.nomgenerique, 1);
    Module1.finserie = records::sectionFileName(Module1.nomgenerique, int(Module1.nbsections));
    Module1.choixserie = choixserie::Serie;

    drawSections();

    Module1.choixserie = choixserie::Serie;
    Label2->hide();
}

void Form2::refuseCalculation(const QString& problem, const QString& title)
{
    Label2->hide();
    msgBox(problem, MsgIcon::Exclamation, MsgButtons::Ok, title);
}

void Form2::drawSections()
{
    // The log holds what this calculation draws; the earlier drawings stay on the area.
    Picture1->startNewLog();
    const int count = int(Module1.nbsections);
    Table t;
    std::vector<ReadBack> files(size_t(std::max(0, count)));
    drawingscale::Extent extent;
    for (int k = 1; k <= count; ++k) {
        readBack(k, files[size_t(k - 1)], t);
        drawingscale::include(extent, k == 1, t.x[0], t.y[90], t.y[270]);
    }

    const float W = Picture1->ScaleWidth();
    const float H = Picture1->ScaleHeight();
    const drawingscale::Frame frame = drawingscale::fit(extent, W, H);
    if (!frame.usable)
        return; // every station reduced to a point or a line: nothing to scale
    Module1.echellesection = frame.echellesection;
    const double e = frame.echellesection;

    Picture1->DrawWidth = 1;
    Picture1->DrawStyle = platform::DashDot;
    const int red = platform::RGB(255, 0, 0);
    Picture1->Line(float(frame.x0), 0, float(frame.x0), H, red);
    Picture1->Line(0, float(frame.y0), W, float(frame.y0), red);
    Picture1->DrawStyle = platform::Solid;
    Picture1->DrawWidth = 1;

    const int blue = platform::RGB(0, 0, 255);
    std::array<float, 361> px{}, py{};
    for (int k = 1; k <= count; ++k) {
        readBack(k, files[size_t(k - 1)], t);
        // The line from each point to the next, as the area takes them.
        for (size_t j = 0; j <= 360; ++j) {
            px[j] = float(frame.x0 + t.x[j] * e);
            py[j] = float(frame.y0 - t.y[j] * e);
        }
        Picture1->Polyline(px.data(), py.data(), px.size(), blue);
    }
}
