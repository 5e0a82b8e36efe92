#pragma once
// A calculated fuselage and an empty folder beside the working files, for
// the dialogs that copy its sections out (the save dialog, the DXF export).
#include "platform/Forms.h"
#include "sections/Form2.h"
#include "sections/SectionsFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace sectiontest {

class SectionCopyTest : public WorkFolderTest {
protected:
    void TearDown() override
    {
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WorkFolderTest::TearDown();
    }

    // Writes the fuselage, makes the folder `destination` in the working
    // folder and calculates the stations, the comment typed beforehand.
    void calculateWithDestination(const QString& destination, const QString& generic,
                                  const std::vector<Support>& supports, int stations, float pasmm,
                                  const QString& comment = QString())
    {
        ASSERT_TRUE(QDir(tmp.path()).mkdir(destination));
        dest = QDir(tmp.path() + "/" + destination).canonicalPath();
        writeFuselage(tmp.path(), generic, supports, stations, pasmm);
        Module1.commentaire = comment;
        forms::get<Form2>()->Command2_Click();
    }

    // The dialog opened on `folder` (an empty one: where it opens by itself).
    template <class Dialog> Dialog* openTo(const QString& folder)
    {
        Dialog* d = forms::get<Dialog>();
        if (!folder.isEmpty()) {
            EXPECT_EQ(d->Répertoire1->setPath(folder), platform::FsOk);
        }
        return d;
    }

    // Every file of the destination, hidden ones too (a temporary file left behind).
    QStringList destFiles() const { return QDir(dest).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QByteArray destBytes(const QString& name) const
    {
        QFile f(dest + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList destLines(const QString& name) const { return fileLines(destBytes(name)); }
    void writeDest(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dest + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString dest;
};

} // namespace sectiontest
