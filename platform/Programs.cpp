#include "platform/Programs.h"

#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
// The folders of the system's search path, without the current or working
// folder: a relative entry ("", ".") or one naming the current folder would
// let a file lying there pass for a program of the system.
QStringList systemSearchPath()
{
    const QString current = QFileInfo(QDir::currentPath()).canonicalFilePath();
    QStringList out;
    for (const QString& entry : qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isRelativePath(entry))
            continue;
        const QString canonical = QFileInfo(entry).canonicalFilePath();
        if (canonical.isEmpty() || canonical == current || out.contains(canonical))
            continue;
        out << canonical;
    }
    return out;
}
} // namespace

QStringList programCandidates(ProgramKind kind)
{
    switch (kind) {
    case ProgramKind::Magnifier:
        return {QStringLiteral("kmag"), QStringLiteral("magnus"), QStringLiteral("xzoom"), QStringLiteral("xmag")};
    case ProgramKind::Paint:
        return {QStringLiteral("kolourpaint"), QStringLiteral("pinta"), QStringLiteral("mtpaint"),
                QStringLiteral("drawing"), QStringLiteral("gimp"), QStringLiteral("krita")};
    }
    return {};
}

QString findProgram(ProgramKind kind)
{
    const QStringList paths = systemSearchPath();
    if (paths.isEmpty())
        return {};
    for (const QString& name : programCandidates(kind)) {
        const QString found = QStandardPaths::findExecutable(name, paths);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool startProgram(ProgramKind kind, const QStringList& arguments)
{
    const QString title = QStringLiteral("Programme absent");
    const QString program = findProgram(kind);
    if (program.isEmpty()) {
        msgBox(kind == ProgramKind::Magnifier
                   ? QStringLiteral("Aucune loupe d'écran n'est installée sur ce système.")
                   : QStringLiteral("Aucun programme de dessin n'est installé sur ce système."),
               MsgIcon::Exclamation, MsgButtons::Ok, title);
        return false;
    }
    // No shell: the program and its arguments go to the system as they are.
    if (!QProcess::startDetached(program, arguments)) {
        msgBox(QStringLiteral("Le programme %1 n'a pas pu être démarré.").arg(QFileInfo(program).fileName()),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Démarrage impossible"));
        return false;
    }
    return true;
}

} // namespace platform
