/*
 * Runs the open-file dialog, or replaces it by a registered responder, and leaves the result in
 * FileName. The responder is process-wide and wins over every other route, even on the offscreen
 * platform.
 */
#include "platform/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>

namespace platform {

namespace {
FileDialogResponder& responder()
{
    static FileDialogResponder r;
    return r;
}
} // namespace

void setFileDialogResponder(FileDialogResponder r) { responder() = std::move(r); }
void clearFileDialogResponder() { responder() = nullptr; }

QStringList qtNameFilters(const QString& filter)
{
    // "description|pattern|description|pattern", patterns separated by ';'.
    const QStringList parts = filter.split(QLatin1Char('|'));
    // "Images|*.jpg;*.bmp" gives "Images (*.jpg *.bmp)", and "*.jpg|*.jpg" gives just "*.jpg".
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString desc = parts.at(i).trimmed();
        // A last description without a partner serves as its own pattern.
        const QString pattern = (i + 1 < parts.size() ? parts.at(i + 1) : desc).trimmed();
        if (pattern.isEmpty())
            continue;
        QStringList globs = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& g : globs)
            g = g.trimmed();
        const QString joined = globs.join(QLatin1Char(' '));
        if (desc.isEmpty() || desc == pattern)
            out << joined;
        else
            out << QStringLiteral("%1 (%2)").arg(desc, joined);
    }
    return out;
}

void OpenFileDialog::ShowOpen(QWidget* parent)
{
    // Whatever the dialog does, the process's current folder stays as it was.
    const QString current = QDir::currentPath();
    const FileDialogRequest request{DialogTitle, InitDir, Filter, Flags};
    if (responder()) {
        // Called through a copy, so a responder that clears or replaces itself does not destroy
        // the function being run.
        FileDialogResponder r = responder();
        FileName = r(request);
    } else if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // Nobody can answer a dialog here: it counts as cancelled.
        FileName.clear();
    } else {
        const QString folder = InitDir.isEmpty() ? current : InitDir;
        FileName = QFileDialog::getOpenFileName(parent, DialogTitle, folder,
                                                qtNameFilters(Filter).join(QStringLiteral(";;")));
    }
    // Reached on all three routes, so a responder that changes the folder is undone too.
    if (QDir::currentPath() != current)
        QDir::setCurrent(current);
}

} // namespace platform
