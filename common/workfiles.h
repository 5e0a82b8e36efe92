#pragma once
// The program's own working files, deleted by name (never by a pattern) by
// the main window's start-up, "Effacer tout" and "Quitter".
#include <QString>
#include <QStringList>

namespace workfiles {

// Tracing files an earlier run may have left, deleted at start-up.
QStringList startupFiles();
// Every working file of the program for a generic name and a last support
// section index: the fixed files, then the drawing and outline file of each
// support section 0 to `dernierappui`.
QStringList programFiles(const QString& nomgenerique, float dernierappui);
// The drawing files "Z 0.dat" to "Z n.dat".
QStringList drawingFiles(float dernierappui);
// Deletes each name in the folder, ignoring every failure.
void deleteAll(const QString& folder, const QStringList& names);

} // namespace workfiles
