#pragma once
// The open-file dialog: title, initial folder, filter in the program's form
// ("*.jpg|*.jpg|*.bmp|*.bmp": description and pattern pairs) and the flag 8
// that keeps the current folder unchanged. A cancelled dialog gives an empty
// file name. Tests answer it through a responder.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

struct FileDialogRequest {
    QString title;
    QString initialFolder;
    QString filter;
    int flags = 0;
};

class OpenFileDialog {
public:
    QString DialogTitle;
    QString InitDir;
    QString Filter;
    int Flags = 0;
    QString FileName; // the chosen file, empty when cancelled

    // Shows the dialog modally over `parent`; sets FileName.
    void ShowOpen(QWidget* parent = nullptr);
};

// The Qt name filters of a filter in the program's form.
QStringList qtNameFilters(const QString& filter);

using FileDialogResponder = std::function<QString(const FileDialogRequest&)>;
void setFileDialogResponder(FileDialogResponder responder);
void clearFileDialogResponder();

} // namespace platform
