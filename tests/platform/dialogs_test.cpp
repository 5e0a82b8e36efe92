// Message boxes and the open-file dialog answered without blocking.
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "support/TestEnv.h"

using namespace platform;

TEST(MessageBoxTest, RecorderAnswersQueuedAnswersFirstThenItsDefault)
{
    MessageRecorder rec(vbYes);
    rec.queued = {vbNo};
    EXPECT_EQ(msgBox("Voulez-vous le remplacer ?", MsgIcon::Exclamation, MsgButtons::YesNo), vbNo);
    EXPECT_EQ(msgBox("Et celui-ci ?", MsgIcon::Exclamation, MsgButtons::YesNo), vbYes);
    // An OK box is answered OK, and does not use up a queued answer.
    rec.queued = {vbNo};
    EXPECT_EQ(msgBox("Le format de l'imprimante n'a pas été défini", MsgIcon::Exclamation, MsgButtons::Ok,
                     "Format absent"),
              vbOK);
    EXPECT_EQ(msgBox("Encore ?", MsgIcon::None, MsgButtons::YesNo), vbNo);

    ASSERT_EQ(rec.messages.size(), 4u);
    EXPECT_EQ(rec.messages[0].text, "Voulez-vous le remplacer ?");
    EXPECT_EQ(rec.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(rec.messages[0].title.isEmpty()); // no title of its own
    EXPECT_EQ(rec.messages[2].title, "Format absent");
    EXPECT_EQ(rec.messages[2].icon, MsgIcon::Exclamation);
    EXPECT_EQ(programTitle(), "Fuselage tressanes");
}

TEST(MessageBoxTest, RecorderSaysNoByDefaultAndUninstallsItself)
{
    {
        MessageRecorder rec;
        EXPECT_EQ(msgBox("?", MsgIcon::Critical, MsgButtons::YesNo), vbNo);
        EXPECT_EQ(rec.messages.size(), 1u);
    }
    // With no responder, the offscreen test platform still never blocks.
    EXPECT_EQ(msgBox("?", MsgIcon::Critical, MsgButtons::YesNo), vbNo);
    EXPECT_EQ(msgBox("!", MsgIcon::Critical, MsgButtons::Ok), vbOK);
}

TEST(FileDialogTest, NameFiltersOfTheProgramsFilterForm)
{
    EXPECT_EQ(qtNameFilters("*.jpg|*.jpg|*.bmp|*.bmp|*.gif|*.gif"), QStringList({"*.jpg", "*.bmp", "*.gif"}));
    EXPECT_EQ(qtNameFilters("Images|*.jpg;*.gif|Tous|*.*"), QStringList({"Images (*.jpg *.gif)", "Tous (*.*)"}));
    EXPECT_EQ(qtNameFilters("*.sct"), QStringList({"*.sct"})); // a lone pattern
    EXPECT_TRUE(qtNameFilters("").isEmpty());
}

class FileDialogResponderTest : public WorkFolderTest {
protected:
    void TearDown() override
    {
        clearFileDialogResponder();
        WorkFolderTest::TearDown();
    }
};

TEST_F(FileDialogResponderTest, ResponderSeesTheRequestAndCancelGivesAnEmptyName)
{
    FileDialogRequest seen;
    const QString elsewhere = QDir::tempPath();
    setFileDialogResponder([&](const FileDialogRequest& r) {
        seen = r;
        QDir::setCurrent(elsewhere); // a dialog that wanders off
        return tmp.path() + "/profil.jpg";
    });
    OpenFileDialog dlg;
    dlg.DialogTitle = "Importer l'image";
    dlg.InitDir = tmp.path();
    dlg.Flags = 8;
    dlg.Filter = "*.jpg|*.jpg";
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName, tmp.path() + "/profil.jpg");
    EXPECT_EQ(seen.title, "Importer l'image");
    EXPECT_EQ(seen.initialFolder, tmp.path());
    EXPECT_EQ(seen.filter, "*.jpg|*.jpg");
    EXPECT_EQ(seen.flags, 8);
    // The current folder is kept.
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(tmp.path()).canonicalPath());

    setFileDialogResponder([](const FileDialogRequest&) { return QString(); });
    dlg.ShowOpen();
    EXPECT_TRUE(dlg.FileName.isEmpty());

    // No responder on the offscreen platform: cancelled, never blocking.
    clearFileDialogResponder();
    dlg.FileName = "stale";
    dlg.ShowOpen();
    EXPECT_TRUE(dlg.FileName.isEmpty());
}
