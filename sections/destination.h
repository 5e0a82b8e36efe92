#pragma once
// The skeleton shared by the save dialog and the DXF dialog: visible drive,
// folder and file lists that choose the destination, hidden drive and folder
// lists that hold the working drive and folder, the refusal of the working
// folder as destination, the overwrite question and the return to the
// working folder at the end.
#include "common/Module1.h"
#include "common/sectionfile.h"
#include "platform/FileLists.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace destination {

// Messages of the skeleton.
QString workingFolderRefusal();
// "Attention un fichier C:\PLANS\PROTO_A.SCT existe déjà. ..." with the
// second sentence of a single file or of a series.
QString overwriteQuestion(const QString& folder, const QString& name, bool single);
// Asks it: true for Yes.
bool askOverwrite(const QString& folder, const QString& name, bool single);
// An OK box with the exclamation icon.
void exclamation(const QString& text, const QString& title);
// A section file of the working folder that a read refused. A file that is
// not there is missing; one that is there but cannot be opened (a folder in
// its place, no right to read it) is unreadable; otherwise `damaged` says
// what is wrong with its content. `consequence` says what was not done.
void refuseSection(const QString& folder, const QString& name, sectionfile::ReadStatus status,
                   const QString& damaged, const QString& consequence);
// A file that could not be written into the destination folder: whether the
// file already there was kept, and in a series every file left unwritten.
void refuseWrite(const QString& folder, const QString& name, bool oldKept, const QStringList& notWritten);
// A series with no first or no last file chosen.
void refuseMissingSeries();
// A first and a last file of two different series.
void refuseMixedSeries();

// The folder and a file name as the dialogs show them.
QString pathText(const QString& folder, const QString& name);

// The handler of the visible drive list: the folder list follows the drive;
// a drive that cannot be read is reported and the drive list returns to the
// folder list's drive; once a copy was made (`unitedest`), the list goes back
// to that destination drive.
void driveChanged(platform::DriveListBox* drive, platform::DirListBox* folder);

// Takes the working drive and folder from the hidden lists into
// `unitetravail` and `chemintravail`.
void takeWorking(const platform::DriveListBox* drive, const platform::DirListBox* folder);
// Takes the destination into `unitedest` and `chemindest` and makes it the
// current folder; false (with a message) when the folder cannot be entered.
bool enterDestination(const platform::DriveListBox* drive, const platform::DirListBox* folder);
// Whether the destination is the working folder (exact text comparison).
bool destinationIsWorking();
// Makes the folder current, ignoring failures.
void makeCurrent(const QString& folder);

// Whether the folder holds something of that name, shown in a list or not
// (a hidden file, one written since the list was read, a folder).
bool existsIn(const QString& folder, const QString& name);

// Goes back to the working folder held by the hidden lists and takes it
// into `unitetravail` and `chemintravail`.
void returnToWorking(const platform::DriveListBox* drive, const platform::DirListBox* folder);

// Enters the destination chosen in the visible lists; the working folder is
// refused with its message, shown with that icon and title. On false the
// working folder is current again.
bool chooseDestination(const platform::DriveListBox* drive, const platform::DirListBox* folder,
                       platform::MsgIcon refusalIcon, const QString& refusalTitle);

// Reads every file of a series (each named in turn in `fichiersection`)
// before anything is written; false as soon as one cannot be read.
template <class File, class Read>
bool readSeries(const std::vector<QString>& names, std::vector<File>& files, Read read)
{
    files.assign(names.size(), File{});
    for (size_t i = 0; i < names.size(); ++i) {
        Module1.fichiersection = names[i];
        if (!read(names[i], files[i]))
            return false;
    }
    return true;
}

// Notes sections as saved on the calculation window, when it is loaded: a
// window the user closed is not brought back for it.
void noteSaved(const std::vector<QString>& sectionNames);

// Writes the single file `name` into the destination folder, asking first
// when something of that name is there. Notes the section as saved; on a No
// or a failed write (reported) the working folder is current again and
// false comes back.
bool writeSingle(const QString& folder, const QString& name, const std::function<bool()>& write);

// Writes each file of a series under its destination name, asking before
// replacing one that is there (a No skips that file only). What was written
// is noted as saved; a failed write is reported with the files left
// unwritten, and false comes back (the working folder is current again).
bool writeSeries(const std::vector<QString>& names, const QString& folder,
                 const std::function<QString(const QString&)>& destinationName,
                 const std::function<bool(size_t index, const QString& name)>& write);

// The end of a dialog's work: the file list is read again and the working
// folder is current.
void finish(platform::FileListBox* list, const platform::DirListBox* workingFolder);

// Switches on the persistent drawing of the calculation window's drawing
// area (`onForm` also that of the window itself).
void keepCalculationDrawing(bool onForm);

} // namespace destination
