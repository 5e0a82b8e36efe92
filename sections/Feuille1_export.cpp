// The exports of the DXF dialog: the single section, or the whole series.
#include "sections/Feuille1.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "sections/Form2.h"
#include "sections/calc/dxf.h"
#include "sections/destination.h"

#include <QDir>

using platform::msgBox;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

void exclamation(const QString& text, const QString& title)
{
    msgBox(text, MsgIcon::Exclamation, MsgButtons::Ok, title);
}

// Reads a section file of the working folder for the export; a file that
// is missing or holds fewer than 361 points is refused with a message.
bool readForExport(const QString& name, sectionfile::ReadCount count, sectionfile::Section& out)
{
    const sectionfile::ReadStatus status =
        sectionfile::read(records::workPath(Module1.chemintravail, name), out, count);
    if (status == sectionfile::ReadStatus::Ok && out.count() >= dxf::kOutlinePoints)
        return true;
    const QString why = status == sectionfile::ReadStatus::Missing   ? QStringLiteral("est absent du répertoire de travail")
                        : status == sectionfile::ReadStatus::TooLong ? QStringLiteral("contient plus de 400 points")
                                                                     : QStringLiteral("ne contient pas les 361 points d'une section");
    exclamation(QStringLiteral("Le fichier de section %1 %2 : aucun fichier DXF n'a été écrit.").arg(name, why),
                QStringLiteral("Fichier introuvable"));
    return false;
}

bool writeDrawing(const QString& folder, const QString& name, const sectionfile::Section& s)
{
    records::RecordWriter out(records::workPath(folder, name), records::OpenMode::Write);
    for (const QString& line : dxf::drawingLines(s.x, s.y)) {
        out.text(line);
        out.endRecord();
    }
    if (out.close())
        return true;
    exclamation(QStringLiteral("Le fichier %1 n'a pas pu être écrit dans le répertoire %2.")
                    .arg(name, QDir::toNativeSeparators(folder)),
                QStringLiteral("Ecriture impossible"));
    return false;
}

bool listed(const platform::FileListBox* list, const QString& name)
{
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == name)
            return true;
    return false;
}

} // namespace

void Feuille1::Commande1_Click(int index)
{
    destination::takeWorking(unité2, Répertoire2);
    if (index == 1) {
        Module1.enregistrement = QStringLiteral("pas enregistre");
        destination::keepCalculationDrawing(false);
        endDialog();
        return;
    }
    if (Module1.choixserie == QLatin1String("unique"))
        exportSingle();
    else if (Module1.choixserie == QLatin1String("serie"))
        exportSeries();
    else
        endDialog();
}

void Feuille1::exportSingle()
{
    const QString name = sectionfile::dxfName(Module1.fichiersection);
    destination::makeCurrent(Répertoire2->Path());
    destination::takeWorking(unité2, Répertoire2);
    if (Module1.fichiersection.isEmpty()) {
        exclamation(QStringLiteral("Aucune section n'a été choisie dans la fenêtre d'enregistrement."),
                    QStringLiteral("Absence de sélection"));
        return;
    }
    sectionfile::Section s;
    if (!readForExport(Module1.fichiersection, sectionfile::ReadCount::Exactly361, s))
        return;
    if (!destination::enterDestination(unité1, Répertoire1)) {
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    if (destination::destinationIsWorking()) {
        exclamation(destination::workingFolderRefusal(), QStringLiteral("Répertoire interdit"));
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    if (listed(Fichier1, name) && !destination::askOverwrite(Fichier1->Path(), name, true)) {
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    if (!writeDrawing(Répertoire1->Path(), name, s)) {
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    forms::get<Form2>()->noteSaved({Module1.fichiersection});
    endDialog();
}

void Feuille1::exportSeries()
{
    if (Module1.finserie.isEmpty() || Module1.debutserie.isEmpty()) {
        exclamation(QStringLiteral("Absence de sélection des fichiers section définissant le début et/ou la fin "
                                   "de la série"),
                    QStringLiteral("Absence de sélection"));
        return;
    }
    const QString prefix = sectionfile::seriesPrefix(Module1.debutserie);
    if (Module1.finserie.left(prefix.size()) != prefix) {
        exclamation(QStringLiteral("Les sections sélectionnées n'appartiennent pas à la même série"),
                    QStringLiteral("sélection erronée"));
        Etiquette1[0]->setText(QString());
        Etiquette1[1]->setText(QString());
        return;
    }

    // Every file is read before anything is written: a series with a
    // missing or short file gives no DXF file at all.
    destination::makeCurrent(Répertoire2->Path());
    destination::takeWorking(unité2, Répertoire2);
    const std::vector<QString> names = sectionfile::seriesFiles(Module1.debutserie, Module1.finserie);
    std::vector<sectionfile::Section> files(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        Module1.fichiersection = names[i];
        if (!readForExport(names[i], sectionfile::ReadCount::ToEnd, files[i]))
            return;
    }

    if (!destination::enterDestination(unité1, Répertoire1)) {
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    if (destination::destinationIsWorking()) {
        msgBox(destination::workingFolderRefusal(), MsgIcon::Critical, MsgButtons::Ok);
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    std::vector<QString> written;
    for (size_t i = 0; i < names.size(); ++i) {
        Module1.fichiersection = names[i];
        const QString name = sectionfile::dxfName(names[i]);
        if (listed(Fichier1, name) && !destination::askOverwrite(Fichier1->Path(), name, false))
            continue; // this file only is skipped
        if (!writeDrawing(Répertoire1->Path(), name, files[i])) {
            forms::get<Form2>()->noteSaved(written);
            destination::makeCurrent(Module1.chemintravail);
            return;
        }
        written.push_back(names[i]);
    }
    forms::get<Form2>()->noteSaved(written);
    endDialog();
}

void Feuille1::endDialog()
{
    Fichier1->Refresh();
    destination::makeCurrent(Répertoire2->Path());
    forms::unloadLater<Feuille1>(); // from inside its own handler
}
