// Drive, folder and file lists, and the folder checks.
#include "platform/FileLists.h"
#include "support/TestEnv.h"

#include <unistd.h>

using namespace platform;

namespace {
// Resolves symbolic links, so two spellings of one folder compare equal. A folder that does not
// exist gives an empty string.
QString canonical(const QString& p) { return QDir(p).canonicalPath(); }

// Counts the emissions of a signal with no arguments.
struct Count {
    // Open to any sender and signal, so one counter serves the folder, drive and file lists.
    // Emissions before its construction are not counted.
    template <class Sender, class Signal> Count(Sender* s, Signal signal)
    {
        // The guard is the context of the connection: when it is destroyed Qt drops the
        // connection, and the lambda cannot touch a counter that is gone. Being the last member,
        // it goes before n does.
        QObject::connect(s, signal, &guard, [this] { ++n; });
    }
    int count() const { return n; }
    int n = 0;
    QObject guard; // ends the connection with the counter
};
} // namespace

class FileListsTest : public WorkFolderTest {};

TEST_F(FileListsTest, DirListBoxOpensFoldersAndRefusesWhatCannotBeListed)
{
    QDir(tmp.path()).mkpath("beta/inner");
    QDir(tmp.path()).mkpath("Alpha");
    writeAll("plain.txt", "x");

    DirListBox dir;
    EXPECT_EQ(canonical(dir.Path()), canonical(tmp.path())); // starts at the current folder
    // Ancestors down to the folder, then its subfolders in name order.
    ASSERT_GE(dir.count(), 3);
    // Counted from the end, because the number of ancestors depends on where the work folder lies.
    // The texts are trimmed as they may be indented, and plain.txt does not show up among them.
    EXPECT_EQ(dir.item(dir.count() - 2)->text().trimmed(), "Alpha");
    EXPECT_EQ(dir.item(dir.count() - 1)->text().trimmed(), "beta");
    EXPECT_EQ(dir.item(0)->text(), "/");

    Count changes(&dir, &DirListBox::change);
    ASSERT_EQ(dir.setPath(path("beta")), FsOk);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(dir.setPath(path("beta")), FsOk); // the same folder: no change
    EXPECT_EQ(changes.count(), 1);

    // Double-click on a subfolder opens it.
    QListWidgetItem* inner = dir.item(dir.count() - 1);
    ASSERT_EQ(inner->text().trimmed(), "inner");
    // Emitting the list's own signal stands in for the mouse.
    emit dir.itemDoubleClicked(inner);
    EXPECT_EQ(dir.Path(), path("beta/inner"));
    EXPECT_EQ(changes.count(), 2);

    const QString before = dir.Path();
    // A missing folder and a plain file get the same refusal, and neither moves the path nor emits
    // a change.
    EXPECT_EQ(dir.setPath(path("nowhere")), FsPathNotFound);
    EXPECT_EQ(dir.setPath(path("plain.txt")), FsPathNotFound);
    EXPECT_EQ(dir.Path(), before);
    EXPECT_EQ(changes.count(), 2);

    if (geteuid() != 0) { // root lists every folder whatever its rights
        QDir(tmp.path()).mkdir("locked");
        QFile::setPermissions(path("locked"), QFileDevice::Permissions());
        EXPECT_EQ(checkReadable(path("locked")), FsPermissionDenied);
        EXPECT_EQ(dir.setPath(path("locked")), FsPermissionDenied);
        EXPECT_EQ(dir.Path(), before);
        // Gives the rights back so the folder can be entered again when the work folder is
        // removed.
        QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(FileListsTest, FolderChecksAndDrives)
{
    EXPECT_EQ(checkReadable(tmp.path()), FsOk);
    EXPECT_EQ(checkReadable(""), FsPathNotFound);
    EXPECT_TRUE(isWritableFolder(tmp.path()));
    EXPECT_FALSE(isWritableFolder(path("nowhere")));
    // Hidden entries are included, so a leftover probe file with a dot name would be counted too.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0)
        << "the write probe leaves nothing behind";
    // Run where /proc exists, which is not so on every system.
    if (QFileInfo("/proc/self").isDir()) {
        EXPECT_FALSE(isWritableFolder("/proc/self")) << "a folder no file can be created in";
    }

    EXPECT_EQ(driveOf("/"), "/");
    const QString drive = driveOf(tmp.path());
    EXPECT_TRUE(tmp.path().startsWith(drive));
    // Holds because the work folder is the current folder and this is its drive.
    EXPECT_EQ(driveCurrentFolder(drive), QDir::currentPath());

    DriveListBox drives;
    EXPECT_EQ(drives.Drive(), driveOf(QDir::currentPath()));
    EXPECT_GE(drives.findData(QString("/")), 0);
    Count changes(&drives, &DriveListBox::change);
    // Choosing the drive already selected succeeds without a change signal.
    EXPECT_EQ(drives.setDrive(drives.Drive()), FsOk);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(FileListsTest, FileListBoxShowsMatchingFilesSortedAndClicks)
{
    for (const char* name : {"b_b.sct", "a_a.sct", "C_c.SCT", "notes.txt"})
        writeAll(name, "x");
    // A folder whose name matches the pattern; the count of 3 below shows that it is left out.
    QDir(tmp.path()).mkdir("dossier.sct");

    FileListBox files;
    files.setPath(tmp.path());
    files.setPattern("*.sct");
    ASSERT_EQ(files.ListCount(), 3);
    EXPECT_EQ(files.List(0), "a_a.sct");
    EXPECT_EQ(files.List(1), "b_b.sct");
    // Case is ignored both in matching, as .SCT passes *.sct, and in sorting, as plain character
    // order would put the capital C first.
    EXPECT_EQ(files.List(2), "C_c.SCT");
    EXPECT_TRUE(files.FileName().isEmpty());

    Count clicks(&files, &FileListBox::click);
    // Selecting from code emits click as well, so handlers run without a mouse.
    files.setListIndex(1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(files.FileName(), "b_b.sct");

    // A refresh keeps the selection and says nothing.
    writeAll("a_0.sct", "x");
    // a_0.sct sorts first and pushes b_b.sct from index 1 to 2, so the selection has to follow the
    // name, not the index.
    files.Refresh();
    EXPECT_EQ(files.ListCount(), 4);
    EXPECT_EQ(files.FileName(), "b_b.sct");
    EXPECT_EQ(clicks.count(), 1);

    // Patterns are separated by semicolons: four .sct files and notes.txt make five.
    files.setPattern("*.txt;*.sct");
    EXPECT_EQ(files.ListCount(), 5);
}
