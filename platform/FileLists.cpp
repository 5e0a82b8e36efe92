/*
 * Probes volumes and folders, and builds the drive, folder and file lists on those probes. Each
 * list keeps its choice in a field of its own and does not call the others, so their owner must
 * carry a new drive or path across when change() arrives. Fields are updated before a signal goes
 * out, so a handler reads the new value. Refilling a list moves its current row, and each class
 * has its own means of keeping that from looking like a user's choice.
 */
#include "platform/FileLists.h"

#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace platform {

namespace {
// Gives one absolute spelling without ".." or doubled slashes, so that paths can be compared as
// strings; symbolic links are not resolved.
QString cleanAbsolute(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

bool canList(const QString& folder)
{
#ifdef Q_OS_UNIX
    // Opening the folder asks the system itself, which also takes account of rules that permission
    // bits do not show.
    DIR* d = ::opendir(QFile::encodeName(folder).constData());
    if (!d)
        return false;
    ::closedir(d);
    return true;
#else
    return QFileInfo(folder).isReadable();
#endif
}
} // namespace

QString driveOf(const QString& path)
{
    const QStorageInfo info(path.isEmpty() ? QDir::currentPath() : path);
    // A path that lies on no valid volume, such as a missing one, falls back to the system root,
    // so the result is never empty.
    return info.isValid() ? info.rootPath() : QDir::rootPath();
}

QString driveCurrentFolder(const QString& drive)
{
    const QString current = QDir::currentPath();
    // Both sides go through driveOf, so `drive` may be any path on the volume, not just its root.
    if (!drive.isEmpty() && driveOf(current) == driveOf(drive))
        return current;
    return drive.isEmpty() ? current : drive;
}

FsError checkReadable(const QString& folder)
{
    if (folder.isEmpty())
        return FsPathNotFound;
    const QFileInfo fi(folder);
    // Tested before the volume, because a missing folder has no valid volume either and would be
    // reported as an unavailable device.
    if (!fi.exists() || !fi.isDir())
        return FsPathNotFound;
    const QStorageInfo volume(folder);
    if (!volume.isValid())
        return FsDeviceUnavailable;
    if (!volume.isReady())
        return FsDiskNotReady;
    if (!canList(folder))
        return FsPermissionDenied;
    return FsOk;
}

bool isWritableFolder(const QString& folder)
{
    if (checkReadable(folder) != FsOk)
        return false;
    // Permission bits do not tell about read-only volumes or quotas: try it.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".fuselage-XXXXXX")));
    if (!probe.open())
        return false;
    // write() may only fill a buffer; flush() brings out a full disk or an exceeded quota.
    const bool written = probe.write("x", 1) == 1 && probe.flush();
    probe.close();
    // A folder where the probe can be created but not deleted counts as not writable. If the write
    // failed, the QTemporaryFile destructor removes the probe.
    return written && probe.remove();
}

// ---- DriveListBox

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    // Set before refresh(), which selects the entry matching this field.
    drive_ = driveOf(QDir::currentPath());
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Filling the list also changes the index, and clear() sets it to -1; neither is a user's
        // choice.
        if (filling_ || index < 0)
            return;
        const QString root = itemData(index).toString();
        if (root == drive_)
            return;
        drive_ = root;
        emit change();
    });
}

void DriveListBox::refresh()
{
    filling_ = true;
    clear();
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // A volume mounted on a single file is skipped, and a root mounted more than once is
        // listed once.
        if (!v.isValid() || !QFileInfo(v.rootPath()).isDir() || roots.contains(v.rootPath()))
            continue;
        roots << v.rootPath();
        QString label = QDir::toNativeSeparators(v.rootPath());
        if (!v.name().isEmpty())
            label += QStringLiteral("  [%1]").arg(v.name());
        // The root travels as item data, since the label may also carry the volume's name.
        addItem(label, v.rootPath());
    }
    // A chosen drive that is no longer mounted keeps an entry, so the selection below still finds
    // it.
    if (!drive_.isEmpty() && findData(drive_) < 0)
        addItem(QDir::toNativeSeparators(drive_), drive_);
    setCurrentIndex(findData(drive_));
    filling_ = false;
}

int DriveListBox::setDrive(const QString& drive)
{
    const QString root = drive.isEmpty() ? driveOf(QDir::currentPath()) : driveOf(drive);
    const QStorageInfo volume(root);
    int error = FsOk;
    if (!volume.isValid())
        error = FsDeviceUnavailable;
    else if (!volume.isReady() || !canList(root))
        error = FsDiskNotReady;
    // Compared before drive_ is overwritten; afterwards the two would always be equal.
    const bool differs = root != drive_;
    drive_ = root;
    // Silences the index handler, so change() goes out once, from the end of this method.
    filling_ = true;
    if (findData(root) < 0)
        addItem(QDir::toNativeSeparators(root), root);
    setCurrentIndex(findData(root));
    filling_ = false;
    if (differs)
        emit change();
    return error;
}

// ---- DirListBox

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    path_ = cleanAbsolute(QDir::currentPath());
    fill();
    connect(this, &QListWidget::itemDoubleClicked, this, &DirListBox::open);
}

int DirListBox::setPath(const QString& path)
{
    const QString p = cleanAbsolute(path.isEmpty() ? QDir::currentPath() : path);
    // Checked before anything is touched, so a refused folder leaves both the path and the list as
    // they were.
    const FsError error = checkReadable(p);
    if (error != FsOk)
        return error;
    if (p == path_) {
        // Asking for the open folder again rereads its subfolders without emitting change().
        fill();
        return FsOk;
    }
    path_ = p;
    fill();
    emit change();
    return FsOk;
}

void DirListBox::fill()
{
    clear();
    // The chain of folders from the root down to the open one, then its subfolders.
    QStringList chain;
    // Climbs by cdUp() and prepends, so the root ends up first. For /home/user the rows are "/",
    // "home" indented by 2 and "user" by 4; its subfolders follow, indented by 6.
    for (QDir d(path_);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int level = 0;
    for (const QString& folder : chain) {
        // fileName() of a root is empty, so the root shows its path instead.
        const QString name = QDir(folder).isRoot() ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(QString(level * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, folder);
        ++level;
    }
    // Must come before the subfolders are added: at this point the last row is the open folder.
    setCurrentRow(count() - 1);
    const QDir here(path_);
    const QStringList subs = here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) {
        auto* item = new QListWidgetItem(QString(level * 2, QLatin1Char(' ')) + sub, this);
        item->setData(Qt::UserRole, here.filePath(sub));
    }
}

void DirListBox::open(QListWidgetItem* item)
{
    if (!item)
        return;
    // Copied out first, because a successful setPath() refills the list and deletes `item`.
    const QString folder = item->data(Qt::UserRole).toString();
    if (setPath(folder) != FsOk)
        msgBox(QStringLiteral("Le dossier %1 ne peut pas être ouvert.").arg(QDir::toNativeSeparators(folder)),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Dossier inaccessible"));
}

void DirListBox::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // currentItem() may be null, which open() ignores.
        open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(e);
}

// ---- FileListBox

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    path_ = cleanAbsolute(QDir::currentPath());
    Refresh();
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Marks that this row change has already emitted click(), so the itemClicked that ends the
        // same mouse click stays silent. Moves by keyboard come through here as well.
        changedByPress_ = true;
        if (row >= 0)
            emit click();
    });
    // A click on the entry already selected is a click too.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        if (!changedByPress_)
            emit click();
        changedByPress_ = false;
    });
}

void FileListBox::mousePressEvent(QMouseEvent* e)
{
    // Cleared before the base class handles the press, since that call may change the row and set
    // the flag again.
    changedByPress_ = false;
    QListWidget::mousePressEvent(e);
}

void FileListBox::setPath(const QString& path)
{
    path_ = cleanAbsolute(path.isEmpty() ? QDir::currentPath() : path);
    Refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern.isEmpty() ? QStringLiteral("*.*") : pattern;
    Refresh();
}

QString FileListBox::FileName() const
{
    const QListWidgetItem* item = currentItem();
    return item && currentRow() >= 0 ? item->text() : QString();
}

// An index out of range clears the selection. A valid one that changes the row emits click(), just
// as a user's choice does.
void FileListBox::setListIndex(int i) { setCurrentRow(i >= 0 && i < count() ? i : -1); }

QString FileListBox::List(int i) const
{
    const QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

void FileListBox::Refresh()
{
    // Kept by name, because the row of a file can shift when others appear or vanish.
    const QString selected = FileName();
    QStringList patterns;
    // Qt would take "*.*" literally and miss names without a dot, so it becomes "*".
    for (const QString& p : pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << (p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : p.trimmed());
    // Patterns match without regard to case, as on the system the files come from.
    const QStringList names =
        QDir(path_).entryList(patterns, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Clearing and reselecting would otherwise emit click() for a file nobody picked.
    const bool blocked = blockSignals(true);
    clear();
    addItems(names);
    // A file that is gone gives -1, so nothing is selected.
    setCurrentRow(selected.isEmpty() ? -1 : int(names.indexOf(selected)));
    blockSignals(blocked);
}

} // namespace platform
