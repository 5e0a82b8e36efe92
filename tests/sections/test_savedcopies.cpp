// What the user keeps when a save goes wrong: copies and drawings on a disk
// that fills up part way, the dialogs after the calculation window was
// closed, and section files that are there but cannot be taken.
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "sections/Feuille1.h"
#include "sections/Form2.h"
#include "sections/Form8.h"
#include "sections/SectionsFixture.h"
#include "support/FileSizeLimit.h"
#include "view3d/Form7.h"

#include <QCoreApplication>
#include <QFile>

using platform::MessageRecorder;
using namespace sectiontest;

namespace {

class SavedCopiesTest : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        ASSERT_TRUE(QDir(tmp.path()).mkdir("plans"));
        dest = QDir(tmp.path() + "/plans").canonicalPath();
        writeFuselage(tmp.path(), "avion", twoCircles(), 3, 50);
        forms::get<Form2>()->Command2_Click();
    }
    void TearDown() override
    {
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WorkFolderTest::TearDown();
    }
    // Every file of the destination, hidden ones too (a temporary file left behind).
    QStringList destFiles() const { return QDir(dest).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QByteArray destBytes(const QString& name) const
    {
        QFile f(dest + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeDest(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dest + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    template <class Dialog> Dialog* openTo(const QString& folder)
    {
        Dialog* d = forms::get<Dialog>();
        EXPECT_EQ(d->Répertoire1->setPath(folder), platform::FsOk);
        return d;
    }

    QString dest;
};

TEST_F(SavedCopiesTest, AWriteThatFailsPartWayLeavesTheOldCopyAndDrawingAsTheyWere)
{
    const QByteArray oldCopy = "\xA7" "ancienne copie=>>avion_b.sct\r\n 50 \r\n";
    const QByteArray oldDrawing = QByteArray(" 0 \r\nSECTION\r\n").repeated(200) + " 0 \r\nEOF\r\n";
    writeDest("avion_b.sct", oldCopy);
    writeDest("avion_b.dxf", oldDrawing);
    Module1.choixserie = "unique";
    Module1.fichiersection = "avion_b.sct";
    const QString refusal = QStringLiteral("Le fichier %1 n'a pas pu être écrit dans le répertoire %2.");

    MessageRecorder rec(platform::vbYes); // replace the old files
    {
        FileSizeLimit full(4096); // both new files are larger
        openTo<Form8>(dest)->Commande1_Click(0);
        openTo<Feuille1>(dest)->Commande1_Click(0);
    }
    ASSERT_EQ(rec.messages.size(), 4u); // each: the overwrite question, then the refusal
    EXPECT_EQ(rec.messages[1].text, refusal.arg("avion_b.sct", QDir::toNativeSeparators(dest)));
    EXPECT_EQ(rec.messages[1].title, QStringLiteral("Ecriture impossible"));
    EXPECT_EQ(rec.messages[3].text, refusal.arg("avion_b.dxf", QDir::toNativeSeparators(dest)));
    EXPECT_EQ(rec.messages[3].title, QStringLiteral("Ecriture impossible"));
    EXPECT_EQ(destBytes("avion_b.sct"), oldCopy);
    EXPECT_EQ(destBytes("avion_b.dxf"), oldDrawing);
    EXPECT_EQ(destFiles(), (QStringList{"avion_b.dxf", "avion_b.sct"}));
    EXPECT_TRUE(forms::loaded<Form8>() && forms::loaded<Feuille1>()); // open for another try
    EXPECT_EQ(QDir::currentPath(), tmp.path());

    // With room on the disk, the same clicks replace both.
    forms::get<Form8>()->Commande1_Click(0);
    forms::get<Feuille1>()->Commande1_Click(0);
    EXPECT_EQ(rec.messages.size(), 6u);
    EXPECT_EQ(fileLines(destBytes("avion_b.sct")).size(), 363);
    EXPECT_EQ(fileLines(destBytes("avion_b.dxf")).size(), 6524);
    EXPECT_EQ(destFiles(), (QStringList{"avion_b.dxf", "avion_b.sct"}));
}

TEST_F(SavedCopiesTest, ADialogNeverBringsBackTheCalculationWindowTheUserClosed)
{
    MessageRecorder rec;
    openTo<Form8>(dest);
    forms::unload<Form2>(); // its close box: nothing asked, nothing deleted
    forms::get<Form8>()->Commande1_Click(0);
    EXPECT_FALSE(forms::loaded<Form8>());
    EXPECT_FALSE(forms::loaded<Form2>());

    openTo<Feuille1>(dest)->Commande1_Click(0);
    EXPECT_FALSE(forms::loaded<Feuille1>());
    EXPECT_FALSE(forms::loaded<Form2>());
    EXPECT_TRUE(rec.messages.empty()) << rec.messages[0].text.toStdString();
    EXPECT_EQ(destFiles(), (QStringList{"avion_a.dxf", "avion_a.sct", "avion_b.dxf", "avion_b.sct", "avion_c.dxf",
                                        "avion_c.sct"}));
}

TEST_F(SavedCopiesTest, ASectionFileThereButUnusableIsRefusedForWhatItIs)
{
    Module1.choixserie = "unique";
    Module1.fichiersection = "avion_b.sct";
    MessageRecorder rec;
    const auto refusal = [&](const QString& why) {
        return QStringLiteral("Le fichier de section avion_b.sct %1 : rien n'a été enregistré.").arg(why);
    };

    // Cut short, or holding an infinity: not missing, and not a point.
    QStringList lines = fileLines(readAll("avion_b.sct"));
    writeAll("avion_b.sct", lines.mid(0, 100).join("\r\n").toLatin1() + "\r\n");
    openTo<Form8>(dest)->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, refusal("est incomplet ou illisible"));
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Fichier illisible"));

    lines[102] = " Inf  1 ";
    writeAll("avion_b.sct", lines.join("\r\n").toLatin1() + "\r\n");
    forms::get<Form8>()->Commande1_Click(0);
    openTo<Feuille1>(dest)->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 3u);
    EXPECT_EQ(rec.messages[1].text, rec.messages[0].text);
    EXPECT_EQ(rec.messages[1].title, QStringLiteral("Fichier illisible"));
    EXPECT_EQ(rec.messages[2].text,
              QStringLiteral("Le fichier de section avion_b.sct est incomplet ou illisible (il faut les 361 points "
                             "d'une section) : aucun fichier DXF n'a été écrit."));
    EXPECT_EQ(rec.messages[2].title, QStringLiteral("Fichier illisible"));
    EXPECT_TRUE(destFiles().isEmpty());

    Form7* view = forms::get<Form7>();
    view->Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(rec.messages.size(), 4u);
    EXPECT_EQ(rec.messages[3].text,
              QStringLiteral("Le fichier de section avion_b.sct est absent, incomplet ou illisible dans le dossier "
                             "de travail : le dessin 3D est impossible. Calculer à nouveau les sections."));
    forms::unload<Form7>();

    // Gone: only then is it missing.
    QFile::remove(path("avion_b.sct"));
    forms::get<Form8>()->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 5u);
    EXPECT_EQ(rec.messages[4].text, refusal("est absent du répertoire de travail"));
    EXPECT_EQ(rec.messages[4].title, QStringLiteral("Fichier introuvable"));
    EXPECT_TRUE(destFiles().isEmpty());
}

} // namespace
