// The copies of the save dialog: one section, or the whole series.
#include "sections/Form8.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "sections/destination.h"

#include <algorithm>

using platform::MsgIcon;

namespace {

// Reads a section file of the working folder for a copy; a message says
// why when it cannot be taken whole.
bool readForCopy(const QString& name, sectionfile::ReadCount count, sectionfile::Section& out)
{
    const sectionfile::ReadStatus status =
        sectionfile::read(records::workPath(Module1.chemintravail, name), out, count);
    if (status == sectionfile::ReadStatus::Ok)
        return true;
    // Both callers read before they ask for a destination, which is why the message can say that
    // nothing was saved.
    destination::refuseSection(Module1.chemintravail, name, status, QStringLiteral("est incomplet ou illisible"),
                               QStringLiteral("rien n'a été enregistré."));
    return false;
}

// Writes the copy from the section held in memory, under its own name in the chosen folder. The
// result goes back through the lambdas to destination::writeSingle or writeSeries.
bool writeCopy(const QString& folder, const QString& name, const sectionfile::Section& s)
{
    return sectionfile::write(records::workPath(folder, name), s);
}

void refuseName(const QString& text)
{
    destination::exclamation(text, QStringLiteral("Nom incorrect"));
}

} // namespace

void Form8::Commande1_Click(int index)
{
    // Both calls stand before the test of the index, so they run for Annuler as well as for OK.
    destination::takeWorking(Unité2, Répertoire2);
    destination::keepCalculationDrawing(false);
    if (index == 1) {
        Module1.enregistrement = enregistrement::PasEnregistre;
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
    destination::returnToWorking(Unité2, Répertoire2);
    const QString shown = Texte1[0]->Text();
    // A name of 12 characters passes, one of 13 is refused and the box emptied.
    if (shown.size() > 12) {
        refuseName(QStringLiteral("Le nom du fichier comporte trop de caractères"));
        Texte1[0]->setTextValue(QString());
        return;
    }
    // The form of the name is checked before it is compared with picked_, so a malformed name gets
    // its own message and not the one about a missing selection.
    if (records::hidesFiles(shown) || std::any_of(shown.begin(), shown.end(), records::badFileNameChar)) {
        refuseName(QStringLiteral("Le nom du fichier ne doit pas commencer par un point ni comporter l'un des "
                                  "caractères / \\ : * ? \" < > |"));
        Texte1[0]->setTextValue(QString());
        return;
    }
    // Only the section picked in the list is copied, never a name typed or
    // one that another window left in `fichiersection` meanwhile.
    if (shown.isEmpty() || shown != picked_) {
        destination::exclamation(QStringLiteral("Aucune section n'a été choisie : cliquer sur un fichier de la "
                                                "liste pour choisir la section à enregistrer."),
                                 QStringLiteral("Absence de sélection"));
        return;
    }
    // The choice and the mode are recorded before the file is read, and they stay recorded if the
    // reading or the choice of folder then fails.
    Module1.fichiersection = picked_;
    Module1.choixserie = choixserie::Unique;
    sectionfile::Section s;
    if (!readForCopy(picked_, sectionfile::ReadCount::Exactly361, s))
        return;

    // Asked only once the section is in memory. A refusal returns without endDialog, so the dialog
    // stays open for another choice.
    if (!destination::chooseDestination(Unité1, Répertoire1, MsgIcon::Exclamation,
                                        QStringLiteral("Répertoire interdit")))
        return;
    const QString folder = Répertoire1->Path();
    // The lambda refers to locals of this method and must not be kept beyond the call. Only a true
    // result closes the dialog.
    if (destination::writeSingle(folder, picked_, [&] { return writeCopy(folder, picked_, s); }))
        endDialog();
}

void Form8::copySeries()
{
    // Box 0 holds the last name and box 1 the first. If either was edited, both are put back from
    // Module1 and nothing is copied.
    if (Texte1[0]->Text() != Module1.finserie || Texte1[1]->Text() != Module1.debutserie) {
        destination::exclamation(QStringLiteral("On ne peut pas changer le nom des séries de sections à ce niveau. "
                                                "Pour modifier les noms a posteriori utiliser le gestionnaire de "
                                                "fichier Windows"),
                                 QStringLiteral("Modification refusée"));
        Texte1[1]->setTextValue(Module1.debutserie);
        Texte1[0]->setTextValue(Module1.finserie);
        return;
    }
    // Empty boxes pass the comparison above when the names in Module1 are empty too, so that case
    // is stopped here.
    if (Module1.debutserie.isEmpty() || Module1.finserie.isEmpty()) {
        destination::refuseMissingSeries();
        return;
    }
    // The list of files is built from these two names alone, so both must belong to the same
    // series.
    if (sectionfile::seriesPrefix(Module1.debutserie) != sectionfile::seriesPrefix(Module1.finserie)) {
        destination::refuseMixedSeries();
        Texte1[0]->setTextValue(QString());
        Texte1[1]->setTextValue(QString());
        return;
    }

    // A series with a missing file is not copied in part.
    destination::returnToWorking(Unité2, Répertoire2);
    const std::vector<QString> names = sectionfile::seriesFiles(Module1.debutserie, Module1.finserie);
    std::vector<sectionfile::Section> files;
    // The whole series is read into `files` before a folder is asked for; a false result ends the
    // copy there.
    if (!destination::readSeries(names, files, [](const QString& name, sectionfile::Section& out) {
            return readForCopy(name, sectionfile::ReadCount::ToEnd, out);
        }))
        return;
    if (!destination::chooseDestination(Unité1, Répertoire1, MsgIcon::Exclamation,
                                        QStringLiteral("Répertoire interdit")))
        return;
    // writeSeries takes a function that names each copy; this one keeps the source name.
    const auto sameName = [](const QString& name) { return name; };
    const QString folder = Répertoire1->Path();
    // Index i must select the section that was read under this name, so `names` and `files` have
    // to stay in the same order.
    if (destination::writeSeries(names, folder, sameName, [&](size_t i, const QString& name) {
            return writeCopy(folder, name, files[i]);
        }))
        endDialog();
}

// The common way out for Annuler and for a copy that succeeded; a refused or failed copy does not
// come here.
void Form8::endDialog()
{
    destination::finish(Fichier1, Répertoire2);
    destination::keepCalculationDrawing(false);
    forms::unloadLater<Form8>(); // from inside its own handler
}
