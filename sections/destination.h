#pragma once
// The skeleton shared by the save dialog and the DXF dialog: visible drive,
// folder and file lists that choose the destination, hidden drive and folder
// lists that hold the working drive and folder, the refusal of the working
// folder as destination, the overwrite question and the return to the
// working folder at the end.
#include "platform/FileLists.h"
#include "platform/Form.h"

#include <QString>

namespace destination {

// Messages of the skeleton.
QString workingFolderRefusal();
// "Attention un fichier C:\PLANS\PROTO_A.SCT existe déjà. ..." with the
// second sentence of a single file or of a series.
QString overwriteQuestion(const QString& folder, const QString& name, bool single);
// Asks it: true for Yes.
bool askOverwrite(const QString& folder, const QString& name, bool single);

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

// Puts a fixed-size dialog of the given client size at (left, top) twips.
void placeDialog(platform::Form* dialog, float left, float top, float clientWidth, float clientHeight);

// Switches on the persistent drawing of the calculation window's drawing
// area (`onForm` also that of the window itself).
void keepCalculationDrawing(bool onForm);

} // namespace destination
