#pragma once
// Starting an external program without waiting for it and without a shell.
// The layer looks for an installed program that does the job; when there is
// none it says so in a French message box.
#include <QString>
#include <QStringList>

namespace platform {

enum class ProgramKind { Magnifier, Paint };

// The candidates looked for on the search path, in order.
QStringList programCandidates(ProgramKind kind);
// The full path of the first installed candidate, empty when none.
QString findProgram(ProgramKind kind);
// Starts it detached; false (after a French message) when none is installed
// or it could not start.
bool startProgram(ProgramKind kind, const QStringList& arguments = {});

} // namespace platform
