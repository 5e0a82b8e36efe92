// The comment typed in the main window reaches every section file's
// header, which the save, the DXF export and the 3D views read back.
#include "platform/Forms.h"
#include "sections/Feuille1.h"
#include "sections/Form2.h"
#include "sections/Form8.h"
#include "sections/SectionsFixture.h"
#include "tracing/Form1.h"
#include "view3d/Form7.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

using platform::MessageRecorder;
using namespace sectiontest;

namespace {

class CommentHeaderTest : public WorkFolderTest {
protected:
    void TearDown() override
    {
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WorkFolderTest::TearDown();
    }
};

TEST_F(CommentHeaderTest, APastedLineBreakLeavesEverySectionHeaderOneLine)
{
    ASSERT_TRUE(QDir(tmp.path()).mkdir("plans"));
    const QString dest = QDir(tmp.path() + "/plans").canonicalPath();
    MessageRecorder rec;
    Form1* main = forms::get<Form1>();
    writeFuselage(tmp.path(), "avion", twoCircles(), 3, 50);
    main->Text4->setText("avion");
    main->Text2->setText("3");
    main->Text3->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("ligne un\r\n 999 \r\nligne trois"));
    main->Text3->paste();
    const QString line = QStringLiteral("ligne un  999  ligne trois"); // each break one blank
    EXPECT_EQ(main->Text3->text(), line);
    EXPECT_EQ(Module1.commentaire, line);
    main->Text3->insert(QStringLiteral("\tfin")); // a tab, as an input method may give it
    EXPECT_EQ(Module1.commentaire, line + QStringLiteral(" fin"));

    main->Command6_Click(); // "Sections du fuselage"
    forms::get<Form2>()->Command2_Click(); // "Calculer les sections"
    EXPECT_TRUE(rec.messages.empty()) << rec.messages[0].text.toStdString();
    for (const char* name : {"avion_a.sct", "avion_b.sct", "avion_c.sct"}) {
        const QStringList lines = fileLines(readAll(name));
        ASSERT_EQ(lines.size(), 363) << name;
        EXPECT_EQ(lines[0], QStringLiteral("§") + line + QStringLiteral(" fin=>>") + name) << name;
    }

    // Every reader takes the files: the series saved, exported and drawn in 3D.
    Form8* save = forms::get<Form8>();
    ASSERT_EQ(save->Répertoire1->setPath(dest), platform::FsOk);
    save->Commande1_Click(0);
    Feuille1* dxf = forms::get<Feuille1>();
    ASSERT_EQ(dxf->Répertoire1->setPath(dest), platform::FsOk);
    dxf->Commande1_Click(0);
    forms::get<Form7>()->Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(rec.messages.empty()) << rec.messages[0].text.toStdString();
    EXPECT_FALSE(forms::loaded<Form8>() || forms::loaded<Feuille1>());
    EXPECT_EQ(QDir(dest).entryList(QDir::Files, QDir::Name),
              (QStringList{"avion_a.dxf", "avion_a.sct", "avion_b.dxf", "avion_b.sct", "avion_c.dxf",
                           "avion_c.sct"}));
    EXPECT_EQ(Module1.enregistrement, enregistrement::Enregistre);
    EXPECT_EQ(Module1.fichiersection, "avion_c.sct"); // the 3D view read the whole series
}

} // namespace
