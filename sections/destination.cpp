/*
 * Carries a dialog from the choice of a destination folder to the written files, keeping its state
 * in the Module1 globals. The working drive and folder must be taken first, since the comparison
 * with the destination and each return to the working folder rely on them. chooseDestination then
 * enters the chosen folder, and writeSingle or writeSeries asks before replacing, runs the
 * caller's write function, reports a failure and notes the saved sections on the calculation
 * window. A refused choice or a failed write makes the working folder current again; after a
 * success, finish does so.
 */
#include "sections/destination.h"

#include "common/Module1.h"
#include "common/records.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "sections/Form2.h"

#include <QDir>
#include <QFileInfo>

using platform::msgBox;
using platform::MsgButtons;
using platform::MsgIcon;

namespace destination {

QString workingFolderRefusal()
{
    return QStringLiteral("Interdiction d'enregistrer le fichier dans le répertoire de travail ! Choisir un "
                          "répertoire approprié différent");
}

QString pathText(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(records::workPath(folder, name));
}

QString overwriteQuestion(const QString& folder, const QString& name, bool single)
{
    // Upper case is for display only; the file is looked up and written under the name as given.
    return QStringLiteral("Attention un fichier ") + pathText(folder, name).toUpper() +
           QStringLiteral(" existe déjà. Voulez-vous le remplacer ?") + QStringLiteral("\n\r") +
           (single ? QStringLiteral("Si NON choisir un autre répertoire pour l'enregistrement")
                   : QStringLiteral("Si NON choisir un autre répertoire"));
}

// Only an explicit Yes allows the replacement; whatever else the box returns counts as a refusal.
bool askOverwrite(const QString& folder, const QString& name, bool single)
{
    return msgBox(overwriteQuestion(folder, name, single), MsgIcon::Exclamation, MsgButtons::YesNo) ==
           platform::vbYes;
}

void exclamation(const QString& text, const QString& title)
{
    msgBox(text, MsgIcon::Exclamation, MsgButtons::Ok, title);
}

namespace {

// Why a section file that could not be opened was not taken.
QString unopenedFault(const QFileInfo& file)
{
    // Tested before existence, because a folder also exists and would otherwise be described as an
    // unreadable file.
    if (file.isDir())
        return QStringLiteral("est un dossier et non un fichier dans le répertoire de travail");
    // exists() follows links, so a link whose target is gone answers false; isSymLink still shows
    // that something of that name is there.
    if (file.exists() || file.isSymLink())
        return QStringLiteral("est présent dans le répertoire de travail mais ne peut pas être lu");
    return QStringLiteral("est absent du répertoire de travail");
}

} // namespace

void refuseSection(const QString& folder, const QString& name, sectionfile::ReadStatus status,
                   const QString& damaged, const QString& consequence)
{
    const QFileInfo file(records::workPath(folder, name));
    // The title says "introuvable" only when the open failed and nothing bears the name. A folder
    // in the file's place also comes with the Missing status, yet gets the "illisible" title.
    const bool missing = status == sectionfile::ReadStatus::Missing && !file.exists() && !file.isSymLink();
    // `damaged` is used only for a file that was opened; otherwise the disk is asked why the
    // opening failed.
    const QString why = status == sectionfile::ReadStatus::Missing ? unopenedFault(file) : damaged;
    exclamation(QStringLiteral("Le fichier de section %1 %2 : %3").arg(name, why, consequence),
                missing ? QStringLiteral("Fichier introuvable") : QStringLiteral("Fichier illisible"));
}

void refuseWrite(const QString& folder, const QString& name, bool oldKept, const QStringList& notWritten)
{
    QString text = QStringLiteral("Le fichier %1 n'a pas pu être écrit dans le répertoire %2 (disque saturé ou "
                                  "écriture refusée).")
                       .arg(name, QDir::toNativeSeparators(folder));
    if (oldKept)
        text += QStringLiteral(" L'ancien fichier %1 est conservé tel qu'il était.").arg(name);
    // Empty for a single file, so the sentence about the series appears only when writeSeries
    // supplies names.
    if (!notWritten.isEmpty())
        text += QStringLiteral(" Fichiers de la série non écrits : %1.").arg(notWritten.join(QStringLiteral(", ")));
    exclamation(text, QStringLiteral("Ecriture impossible"));
}

void refuseMissingSeries()
{
    exclamation(QStringLiteral("Absence de sélection des fichiers section définissant le début et/ou la fin "
                               "de la série"),
                QStringLiteral("Absence de sélection"));
}

void refuseMixedSeries()
{
    exclamation(QStringLiteral("Les sections sélectionnées n'appartiennent pas à la même série"),
                QStringLiteral("sélection erronée"));
}

void driveChanged(platform::DriveListBox* drive, platform::DirListBox* folder)
{
    // Setting the drive list back runs this handler again, as a user's
    // choice would; the depth stays at two.
    static int depth = 0;
    if (depth > 2)
        return;
    // Must be matched by the decrement at the end: a return added in between would leave the
    // counter raised for the rest of the run and finally block the handler.
    ++depth;
    const int error = folder->setPath(platform::driveCurrentFolder(drive->Drive()));
    if (error == platform::FsDiskFull) {
        msgBox(QStringLiteral(" disque saturé"), MsgIcon::Exclamation, MsgButtons::Ok);
        // The folder list is the reference here: the drive shown is derived again from the path it
        // holds.
        drive->setDrive(platform::driveOf(folder->Path()));
    } else if (error != platform::FsOk) {
        // A drive that cannot be shown is one that is not ready.
        msgBox(QStringLiteral("Périphérique non prêt ou lecteur de disquette vide "), MsgIcon::Critical,
               MsgButtons::Ok, QStringLiteral("Lecteur indisponible"));
        drive->setDrive(platform::driveOf(folder->Path()));
    }
    // Runs after a success as well as after an error, so a destination drive once recorded wins
    // over the drive just picked.
    if (!Module1.unitedest.isEmpty())
        drive->setDrive(Module1.unitedest);
    --depth;
}

void takeWorking(const platform::DriveListBox* drive, const platform::DirListBox* folder)
{
    Module1.unitetravail = drive->Drive();
    Module1.chemintravail = folder->Path();
}

bool enterDestination(const platform::DriveListBox* drive, const platform::DirListBox* folder)
{
    // Recorded before the folder is entered, so on false both globals already hold the refused
    // choice.
    Module1.unitedest = drive->Drive();
    Module1.chemindest = folder->Path();
    if (QDir::setCurrent(folder->Path()))
        return true;
    msgBox(QStringLiteral("Le répertoire %1 n'est pas accessible. Choisir un autre répertoire.")
               .arg(QDir::toNativeSeparators(folder->Path())),
           MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Répertoire inaccessible"));
    return false;
}

// Meaningful only after takeWorking and enterDestination have filled the four globals; drive and
// folder must both match.
bool destinationIsWorking()
{
    return Module1.unitetravail == Module1.unitedest && Module1.chemintravail == Module1.chemindest;
}

void makeCurrent(const QString& folder) { QDir::setCurrent(folder); }

// The link test makes a dangling link count as present, so the overwrite question is asked for it
// too.
bool existsIn(const QString& folder, const QString& name)
{
    const QFileInfo file(records::workPath(folder, name));
    return file.exists() || file.isSymLink();
}

void returnToWorking(const platform::DriveListBox* drive, const platform::DirListBox* folder)
{
    makeCurrent(folder->Path());
    takeWorking(drive, folder);
}

bool chooseDestination(const platform::DriveListBox* drive, const platform::DirListBox* folder,
                       MsgIcon refusalIcon, const QString& refusalTitle)
{
    // Entering comes first because it records the destination that destinationIsWorking compares
    // just after. Both refusals undo the change of current folder.
    if (!enterDestination(drive, folder)) {
        makeCurrent(Module1.chemintravail);
        return false;
    }
    if (destinationIsWorking()) {
        msgBox(workingFolderRefusal(), refusalIcon, MsgButtons::Ok, refusalTitle);
        makeCurrent(Module1.chemintravail);
        return false;
    }
    return true;
}

void noteSaved(const std::vector<QString>& sectionNames)
{
    if (forms::loaded<Form2>())
        forms::get<Form2>()->noteSaved(sectionNames);
}

namespace {

// Writes one file, reporting a failure; `notWritten` lists, for a series,
// the files skipped so far, this one and every later one.
bool writeOne(const QString& folder, const QString& name, const QStringList& notWritten,
              const std::function<bool()>& write)
{
    // A file already there is replaced only once the new one is whole.
    const bool oldFile = QFileInfo(records::workPath(folder, name)).isFile();
    // The caller's function does the writing and must return false on failure; the message is
    // given here.
    if (write())
        return true;
    // The old file is announced as kept only if a regular file was there before the attempt and
    // one is still there after it.
    refuseWrite(folder, name, oldFile && QFileInfo(records::workPath(folder, name)).isFile(), notWritten);
    return false;
}

} // namespace

bool writeSingle(const QString& folder, const QString& name, const std::function<bool()>& write)
{
    // The order of the tests matters: the question is asked only if the name is taken, and a No
    // ends the test before anything is written.
    if ((existsIn(folder, name) && !askOverwrite(folder, name, true)) || !writeOne(folder, name, {}, write)) {
        makeCurrent(Module1.chemintravail);
        return false;
    }
    // Notes the section named in `fichiersection`, not the destination name, so the caller must
    // have set that global beforehand.
    noteSaved({Module1.fichiersection});
    return true;
}

bool writeSeries(const std::vector<QString>& names, const QString& folder,
                 const std::function<QString(const QString&)>& destinationName,
                 const std::function<bool(size_t index, const QString& name)>& write)
{
    // Holds section names, for the calculation window, whereas `skipped` holds destination names,
    // for the failure message.
    std::vector<QString> written;
    QStringList skipped;
    for (size_t i = 0; i < names.size(); ++i) {
        // Set before the question and the write, so the global names the section in hand; after
        // the loop it keeps the last one.
        Module1.fichiersection = names[i];
        const QString name = destinationName(names[i]);
        if (existsIn(folder, name) && !askOverwrite(folder, name, false)) {
            skipped << name; // this file only is skipped
            continue;
        }
        // Prepared before the write in case it fails. With four files, the second declined and the
        // third failing, the message lists the second, third and fourth, and only the first is
        // noted as saved.
        QStringList notWritten = skipped;
        for (size_t j = i; j < names.size(); ++j)
            notWritten << destinationName(names[j]);
        if (!writeOne(folder, name, notWritten, [&] { return write(i, name); })) {
            // What was written counts; the dialog stays open for another folder.
            noteSaved(written);
            makeCurrent(Module1.chemintravail);
            return false;
        }
        written.push_back(names[i]);
    }
    // Also reached when each file was declined: the list is then empty and the series still counts
    // as completed.
    noteSaved(written);
    return true;
}

void finish(platform::FileListBox* list, const platform::DirListBox* workingFolder)
{
    list->Refresh();
    makeCurrent(workingFolder->Path());
}

void keepCalculationDrawing(bool onForm)
{
    if (!forms::loaded<Form2>())
        return;
    // Fetched only after the loaded test, so a closed calculation window is left closed.
    Form2* f = forms::get<Form2>();
    f->Picture1->AutoRedraw = true;
    if (onForm)
        f->surface()->AutoRedraw = true;
}

} // namespace destination
