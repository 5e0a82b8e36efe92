// Message boxes and the open-file dialog answered without blocking.
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Translation.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QScreen>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace platform;

// Checks that message boxes and the open-file dialog can be answered by code, and that what they
// show is right. A MessageRecorder takes over msgBox for as long as it lives, while a file dialog
// responder stays in place until it is cleared; with neither, the offscreen platform gives the
// refusing or cancelling answer at once. The remaining tests cover the conversion of filter
// strings, the French texts of the toolkit and the width of real message boxes, which are shown
// without waiting for an answer.
TEST(MessageBoxTest, RecorderAnswersQueuedAnswersFirstThenItsDefault)
{
    MessageRecorder rec(vbYes);
    rec.queued = {vbNo};
    EXPECT_EQ(msgBox("Voulez-vous le remplacer ?", MsgIcon::Exclamation, MsgButtons::YesNo), vbNo);
    // The first call emptied the queue, so the recorder's default, vbYes, answers this one.
    EXPECT_EQ(msgBox("Et celui-ci ?", MsgIcon::Exclamation, MsgButtons::YesNo), vbYes);
    // An OK box is answered OK, and does not use up a queued answer.
    rec.queued = {vbNo};
    EXPECT_EQ(msgBox("Le format de l'imprimante n'a pas été défini", MsgIcon::Exclamation, MsgButtons::Ok,
                     "Format absent"),
              vbOK);
    // Gets the vbNo queued before the OK box. Had that box used it up, the default vbYes would
    // come back here.
    EXPECT_EQ(msgBox("Encore ?", MsgIcon::None, MsgButtons::YesNo), vbNo);

    // OK boxes are recorded too, in call order, which puts the "Format absent" box at index 2.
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
        // The block sets the recorder's lifetime: once it closes, the calls below run without one.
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
    // The filter is a row of description|pattern pairs. Where the two are equal the pattern stands
    // alone; otherwise the result is "description (patterns)", with semicolons turned into spaces,
    // as "Images|*.jpg;*.gif" gives "Images (*.jpg *.gif)".
    EXPECT_EQ(qtNameFilters("*.jpg|*.jpg|*.bmp|*.bmp|*.gif|*.gif"), QStringList({"*.jpg", "*.bmp", "*.gif"}));
    EXPECT_EQ(qtNameFilters("Images|*.jpg;*.gif|Tous|*.*"), QStringList({"Images (*.jpg *.gif)", "Tous (*.*)"}));
    EXPECT_EQ(qtNameFilters("*.sct"), QStringList({"*.sct"})); // a lone pattern
    EXPECT_TRUE(qtNameFilters("").isEmpty());
}

class FileDialogResponderTest : public WorkFolderTest {
protected:
    void TearDown() override
    {
        // The responder outlives the test body, and the one set there holds references to its
        // local variables. Clearing it here also covers a test that stops early on a failed
        // assertion.
        clearFileDialogResponder();
        WorkFolderTest::TearDown();
    }
};

TEST_F(FileDialogResponderTest, ResponderSeesTheRequestAndCancelGivesAnEmptyName)
{
    FileDialogRequest seen;
    // A folder other than the work folder, so a change of current folder left in place after
    // ShowOpen would be noticed.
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
    // The request is made from the properties, so they are set before this call.
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName, tmp.path() + "/profil.jpg");
    EXPECT_EQ(seen.title, "Importer l'image");
    EXPECT_EQ(seen.initialFolder, tmp.path());
    EXPECT_EQ(seen.filter, "*.jpg|*.jpg");
    EXPECT_EQ(seen.flags, 8);
    // The current folder is kept.
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(tmp.path()).canonicalPath());

    // An empty name stands for a cancelled dialog. FileName still holds the earlier choice at this
    // point, so ShowOpen has to clear it.
    setFileDialogResponder([](const FileDialogRequest&) { return QString(); });
    dlg.ShowOpen();
    EXPECT_TRUE(dlg.FileName.isEmpty());

    // No responder on the offscreen platform: cancelled, never blocking.
    clearFileDialogResponder();
    // With a name already in place, an empty result can come only from ShowOpen itself.
    dlg.FileName = "stale";
    dlg.ShowOpen();
    EXPECT_TRUE(dlg.FileName.isEmpty());
}

// With the toolkit's French translation installed, what the toolkit itself
// writes in the open-file dialog and on standard buttons is French.
TEST(TranslationTest, ToolkitDialogsAndStandardButtonsSpeakFrench)
{
    // Must come before the widgets below are built, as they take their texts when created. Without
    // the translation the other checks mean nothing, so the test stops here.
    ASSERT_TRUE(installFrenchTranslation()) << "qt6-translations-l10n is installed by the setup script";

    QFileDialog dialog(nullptr, QStringLiteral("Ouvrir la vue de profil"));
    // A native dialog would have no child widgets to search; this makes Qt build its own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Looks a label up by the object name Qt gives it. A missing label yields an empty text, so
    // the check fails instead of following a null pointer.
    const auto label = [&](const char* name) {
        auto* l = dialog.findChild<QLabel*>(QLatin1String(name));
        return l ? l->text() : QString();
    };
    EXPECT_EQ(label("lookInLabel"), QStringLiteral("Voir dans :"));
    // The ampersand marks the shortcut letter and is part of the text.
    EXPECT_EQ(label("fileNameLabel"), QStringLiteral("&Nom de fichier :"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Ouvrir"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));

    QMessageBox box;
    box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Non"));
}

// A message naming a file shows its path on one line, not broken in its middle.
TEST(MessageBoxTest, APathInAMessageIsShownWhole)
{
    const QString path = QStringLiteral("/home/utilisateur/Modèles/Planeurs/Fuselage_2026/impressions/avion_sections.pdf");
    QMessageBox box;
    setUpMessageBox(box, QStringLiteral("Le document a été écrit dans le fichier ") + path, MsgIcon::Exclamation,
                    QStringLiteral("Impression"));
    box.show();
    // The label gets its real width when the box is shown and laid out, so measuring earlier would
    // tell nothing.
    QCoreApplication::processEvents();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    // The label must be at least as wide as the path set on one line. Only the path is measured,
    // since the sentence before it may wrap.
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(path));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Impression"));
    // Widening for a long path must still leave the box within the screen.
    EXPECT_LE(box.width(), box.screen()->availableGeometry().width());

    // A short message still shows on one line, whole.
    const QString text = QStringLiteral("Aucun programme de dessin trouvé");
    QMessageBox shortBox;
    setUpMessageBox(shortBox, text, MsgIcon::Exclamation, QStringLiteral("Programme absent"));
    shortBox.show();
    QCoreApplication::processEvents();
    auto* shortLabel = shortBox.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(shortLabel, nullptr);
    // Here the whole message is measured, because it has to fit on one line.
    EXPECT_GE(shortLabel->contentsRect().width(), shortLabel->fontMetrics().horizontalAdvance(text));
}
