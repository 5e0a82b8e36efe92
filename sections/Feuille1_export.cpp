// The exports of the DXF dialog: the single section, or the whole series.
#include "sections/Feuille1.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "sections/calc/dxf.h"
#include "sections/destination.h"

using platform::MsgIcon;

namespace {

// Reads a section file of the working folder for the export; a file that
// is missing, damaged or holds fewer than 361 points is refused with a message.
bool readForExport(const QString& name, sectionfile::ReadCount count, sectionfile::Section& out)
{
    sectionfile::ReadStatus status = sectionfile::read(records::workPath(Module1.chemintravail, name), out, count);
    if (status == sectionfile::ReadStatus::Ok && out.count() >= dxf::kOutlinePoints)
        return true;
    if (status == sectionfile::ReadStatus::Ok)
        status = sectionfile::ReadStatus::Short;
    const QString damaged = status == sectionfile::ReadStatus::TooLong
                                ? QStringLiteral("contient plus de 400 points")
                                : QStringLiteral("est incomplet ou illisible (il faut les 361 points d'une section)");
    destination::refuseSection(Module1.chemintravail, name, status, damaged,
                               QStringLiteral("aucun fichier DXF n'a été écrit."));
    return false;
}

// The drawing takes the place of an older one of the same name only once
// it is whole on the disk.
bool writeDrawing(const QString& folder, const QString& name, const sectionfile::Section& s)
{
    records::RecordWriter out(records::workPath(folder, name), records::OpenMode::SaveCopy);
    for (const QString& line : dxf::drawingLines(s.x, s.y)) {
        out.text(line);
        out.endRecord();
    }
    return out.close();
}

} // namespace

void Feuille1::Commande1_Click(int index)
{
    destination::takeWorking(unité2, Répertoire2);
    if (index == 1) {
        Module1.enregistrement = enregistrement::PasEnregistre;
        destination::keepCalculationDrawing(false);
        endDialog();
        return;
    }
    if (Module1.choixserie == choixserie::Unique)
        exportSingle();
    else if (Module1.choixserie == choixserie::Serie)
        exportSeries();
    else
        endDialog();
}

void Feuille1::exportSingle()
{
    const QString name = sectionfile::dxfName(Module1.fichiersection);
    destination::returnToWorking(unité2, Répertoire2);
    if (Module1.fichiersection.isEmpty()) {
        destination::exclamation(
            QStringLiteral("Aucune section n'a été choisie dans la fenêtre d'enregistrement."),
            QStringLiteral("Absence de sélection"));
        return;
    }
    sectionfile::Section s;
    if (!readForExport(Module1.fichiersection, sectionfile::ReadCount::Exactly361, s))
        return;
    if (!destination::chooseDestination(unité1, Répertoire1, MsgIcon::Exclamation,
                                        QStringLiteral("Répertoire interdit")))
        return;
    const QString folder = Répertoire1->Path();
    if (destination::writeSingle(folder, name, [&] { return writeDrawing(folder, name, s); }))
        endDialog();
}

void Feuille1::exportSeries()
{
    if (Module1.finserie.isEmpty() || Module1.debutserie.isEmpty()) {
        destination::refuseMissingSeries();
        return;
    }
    const QString prefix = sectionfile::seriesPrefix(Module1.debutserie);
    if (Module1.finserie.left(prefix.size()) != prefix) {
        destination::refuseMixedSeries();
        Etiquette1[0]->setText(QString());
        Etiquette1[1]->setText(QString());
        return;
    }

    // A series with a missing or short file gives no DXF file at all.
    destination::returnToWorking(unité2, Répertoire2);
    const std::vector<QString> names = sectionfile::seriesFiles(Module1.debutserie, Module1.finserie);
    std::vector<sectionfile::Section> files;
    if (!destination::readSeries(names, files, [](const QString& name, sectionfile::Section& out) {
            return readForExport(name, sectionfile::ReadCount::ToEnd, out);
        }))
        return;
    if (!destination::chooseDestination(unité1, Répertoire1, MsgIcon::Critical, QString()))
        return;
    const QString folder = Répertoire1->Path();
    if (destination::writeSeries(names, folder, sectionfile::dxfName, [&](size_t i, const QString& name) {
            return writeDrawing(folder, name, files[i]);
        }))
        endDialog();
}

void Feuille1::endDialog()
{
    destination::finish(Fichier1, Répertoire2);
    forms::unloadLater<Feuille1>(); // from inside its own handler
}
