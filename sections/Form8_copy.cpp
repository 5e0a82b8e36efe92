// The copies of the save dialog: one section, or the whole series.
#include "sections/Form8.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "sections/Form2.h"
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

// Reads a section file of the working folder for a copy; a message names
// it when it is missing or cannot be read whole.
bool readForCopy(const QString& name, sectionfile::ReadCount count, sectionfile::Section& out)
{
    const sectionfile::ReadStatus status =
        sectionfile::read(records::workPath(Module1.chemintravail, name), out, count);
    if (status == sectionfile::ReadStatus::Ok)
        return true;
    const QString why = status == sectionfile::ReadStatus::Missing
                            ? QStringLiteral("est absent du répertoire de travail")
                            : QStringLiteral("est incomplet ou illisible");
    exclamation(QStringLiteral("Le fichier de section %1 %2 : rien n'a été enregistré.").arg(name, why),
                QStringLiteral("Fichier introuvable"));
    return false;
}

bool writeCopy(const QString& folder, const QString& name, const sectionfile::Section& s)
{
    if (sectionfile::write(records::workPath(folder, name), s))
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

void Form8::Commande1_Click(int index)
{
    destination::takeWorking(Unité2, Répertoire2);
    destination::keepCalculationDrawing(false);
    if (index == 1) {
        Module1.enregistrement = QStringLiteral("pas enregistre");
        endDialog();
        return;
    }
    if (Option1[0]->isChecked())
        copySingle();
    else if (Option1[1]->isChecked())
        copySeries();
}

void Form8::copySingle()
{
    destination::makeCurrent(Répertoire2->Path());
    destination::takeWorking(Unité2, Répertoire2);
    if (Texte1[0]->Text().size() > 12) {
        exclamation(QStringLiteral("Le nom du fichier comporte trop de caractères"), QStringLiteral("Nom incorrect"));
        Texte1[0]->setTextValue(QString());
        return;
    }
    if (Module1.fichiersection.isEmpty() || Texte1[0]->Text().isEmpty()) {
        exclamation(QStringLiteral("Aucune section n'a été choisie : cliquer sur un fichier de la liste pour "
                                   "choisir la section à enregistrer."),
                    QStringLiteral("Absence de sélection"));
        return;
    }
    sectionfile::Section s;
    if (!readForCopy(Module1.fichiersection, sectionfile::ReadCount::Exactly361, s))
        return;

    if (!destination::enterDestination(Unité1, Répertoire1)) {
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    if (destination::destinationIsWorking()) {
        exclamation(destination::workingFolderRefusal(), QStringLiteral("Répertoire interdit"));
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    if (listed(Fichier1, Module1.fichiersection) &&
        !destination::askOverwrite(Fichier1->Path(), Texte1[0]->Text(), true)) {
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    if (!writeCopy(Répertoire1->Path(), Module1.fichiersection, s)) {
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    forms::get<Form2>()->noteSaved({Module1.fichiersection});
    endDialog();
}

void Form8::copySeries()
{
    if (Texte1[0]->Text() != Module1.finserie || Texte1[1]->Text() != Module1.debutserie) {
        exclamation(QStringLiteral("On ne peut pas changer le nom des séries de sections à ce niveau. Pour "
                                   "modifier les noms a posteriori utiliser le gestionnaire de fichier Windows"),
                    QStringLiteral("Modification refusée"));
        Texte1[1]->setTextValue(Module1.debutserie);
        Texte1[0]->setTextValue(Module1.finserie);
        return;
    }
    if (Module1.debutserie.isEmpty() || Module1.finserie.isEmpty()) {
        exclamation(QStringLiteral("Absence de sélection des fichiers section définissant le début et/ou la fin "
                                   "de la série"),
                    QStringLiteral("Absence de sélection"));
        return;
    }
    if (sectionfile::seriesPrefix(Module1.debutserie) != sectionfile::seriesPrefix(Module1.finserie)) {
        exclamation(QStringLiteral("Les sections sélectionnées n'appartiennent pas à la même série"),
                    QStringLiteral("sélection erronée"));
        Texte1[0]->setTextValue(QString());
        Texte1[1]->setTextValue(QString());
        return;
    }

    // Every file is read before anything is written: a series with a
    // missing file is not copied in part.
    destination::makeCurrent(Répertoire2->Path());
    destination::takeWorking(Unité2, Répertoire2);
    const std::vector<QString> names = sectionfile::seriesFiles(Module1.debutserie, Module1.finserie);
    std::vector<sectionfile::Section> files(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        Module1.fichiersection = names[i];
        if (!readForCopy(names[i], sectionfile::ReadCount::ToEnd, files[i]))
            return;
    }

    if (!destination::enterDestination(Unité1, Répertoire1)) {
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    if (destination::destinationIsWorking()) {
        exclamation(destination::workingFolderRefusal(), QStringLiteral("Répertoire interdit"));
        destination::makeCurrent(Module1.chemintravail);
        return;
    }
    std::vector<QString> written;
    for (size_t i = 0; i < names.size(); ++i) {
        Module1.fichiersection = names[i];
        if (listed(Fichier1, names[i]) && !destination::askOverwrite(Fichier1->Path(), names[i], false))
            continue; // this file only is skipped
        if (!writeCopy(Répertoire1->Path(), names[i], files[i])) {
            // What was copied counts; the dialog stays open for another folder.
            forms::get<Form2>()->noteSaved(written);
            destination::makeCurrent(Module1.chemintravail);
            return;
        }
        written.push_back(names[i]);
    }
    forms::get<Form2>()->noteSaved(written);
    endDialog();
}

void Form8::endDialog()
{
    Fichier1->Refresh();
    destination::makeCurrent(Répertoire2->Path());
    destination::keepCalculationDrawing(false);
    forms::unloadLater<Form8>(); // from inside its own handler
}
