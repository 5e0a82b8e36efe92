#pragma once
// Drive, folder and file lists. On this system a drive is a mounted volume's
// root; the current drive and folder are those of the process's current
// directory. Changing the path emits change(), as when the user picks it.
#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace platform {

// Error numbers the program tests: disk full, device unavailable, disk not
// ready; and those of a folder that is denied or missing.
enum FsError {
    FsOk = 0,
    FsDiskFull = 61,
    FsDeviceUnavailable = 68,
    FsPermissionDenied = 70,
    FsDiskNotReady = 71,
    FsPathNotFound = 76
};

// The volume root that holds `path` ("/" on a plain Linux system).
QString driveOf(const QString& path);
// The current folder of a drive: the process's current folder when it lies
// on that drive, else the drive's root.
QString driveCurrentFolder(const QString& drive);
// Whether the folder can be listed, and whether files can be created in it.
FsError checkReadable(const QString& folder);
bool isWritableFolder(const QString& folder);

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);
    QString Drive() const { return drive_; }
    // Chooses a drive; emits change(). Returns FsOk or the error of a drive
    // that cannot be read (the choice is then kept as asked; the handler
    // decides whether to return to the previous drive).
    int setDrive(const QString& drive);
    void refresh();

signals:
    void change();

private:
    QString drive_;
    bool filling_ = false;
};

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    // Shows the folder; emits change() when it differs. Returns FsOk, or an
    // error (and keeps the previous folder) when it cannot be listed.
    int setPath(const QString& path);

signals:
    void change();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fill();
    void open(QListWidgetItem* item);
    QString path_;
};

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    void setPath(const QString& path);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern); // "*.sct", several separated by ';'
    QString FileName() const;                // the selected file, empty when none
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i);
    int ListCount() const { return count(); }
    QString List(int i) const;
    void Refresh();

signals:
    void click();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString path_;
    bool changedByPress_ = false;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace platform
