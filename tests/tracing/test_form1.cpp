// The main window's start-up, layout, parameter boxes, main commands and
// image import.
#include "support/Gif.h"
#include "support/TestEnv.h"

#include "common/Module1.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "sections/Form2.h"
#include "tracing/Form1.h"

#include <QCoreApplication>
#include <QImage>

using namespace platform;

namespace {

// Drives the main window through its own handlers, in a temporary working folder, and checks the
// outcome in the controls, the shared Module1 state, the files on disk and the recorded messages.
// A test calls load() to get a window of known size, then types into boxes or calls click
// handlers. File dialogs are answered from nextFile and logged in requests, so an import test must
// set nextFile before the click. Files that start-up should delete have to be written before
// load(), since that is where the window comes up.
class Form1Test : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        // The responder reads nextFile when a dialog asks, not when it is installed, so a test can
        // change the answer between two clicks.
        setFileDialogResponder([this](const FileDialogRequest& r) {
            requests.push_back(r);
            return nextFile;
        });
    }
    void TearDown() override
    {
        forms::unloadAll();
        // The responder holds a pointer to this fixture, so it must not outlive the test.
        clearFileDialogResponder();
        WorkFolderTest::TearDown();
    }
    Form1* load()
    {
        Form1* f = forms::get<Form1>();
        resizeOuter(f, 1200, 900);
        // Called directly so that the layout is up to date on return, without waiting for a resize
        // event.
        f->Form_Resize();
        return f;
    }
    // Gives the window an outer (frame) size in pixels.
    static void resizeOuter(QWidget* w, int width, int height)
    {
        // QWidget::resize sets the size without the frame, so the frame's share is taken off
        // first.
        const int dw = w->frameGeometry().width() - w->width();
        const int dh = w->frameGeometry().height() - w->height();
        w->resize(width - dw, height - dh);
    }
    // Sends one character at a time, so a box checks its content after each key; setText hands it
    // the whole text at once.
    void type(TextBox* box, const QString& keys)
    {
        for (QChar c : keys)
            box->typeChar(c.unicode());
    }
    void makeImage(const QString& name, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(path(name)));
    }

    MessageRecorder messages;
    std::vector<FileDialogRequest> requests;
    // An empty name stands for a cancelled dialog.
    QString nextFile;
};

TEST_F(Form1Test, StartUpEnablesOnlyTheProfileAxisAndDeletesTheTracingFilesOfAnEarlierRun)
{
    const QStringList leftovers = {"trace.dat", "topaxe.dat", "lgnsup.dat", "lgninf.dat", "lgncote.dat",
                                   "appui.dat", "SUP.tmp",    "INF.tmp",    "COTE.tmp"};
    for (const QString& n : leftovers)
        writeAll(n, " 1 \r\n");
    // Calculated sections are results of an earlier run, and start-up must not touch them.
    writeAll("avion_a.sct", "keep");
    writeAll("ZSUP.tmp", "keep"); // not a start-up file

    Form1* f = load();
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    for (QPushButton* b : {f->Command1[1], f->Command1[2], f->Command2[0], f->Command2[1], f->Command5, f->Command7})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(f->Command3->isEnabled());
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(f->Command6->isEnabled());
    EXPECT_EQ(f->windowTitle(), "Fuselage tressanes");
    EXPECT_EQ(Module1.repertoire, tmp.path());
    EXPECT_EQ(f->Label9->text(), tmp.path());
    EXPECT_EQ(Module1.longueur, 0.f);
    EXPECT_TRUE(f->Text1->text().isEmpty() && f->Text4->text().isEmpty());
    for (const QString& n : leftovers)
        EXPECT_FALSE(exists(n)) << n.toStdString();
    EXPECT_TRUE(exists("avion_a.sct"));
    EXPECT_TRUE(exists("ZSUP.tmp"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Form1Test, LayoutFollowsTheWindowSize)
{
    Form1* f = load(); // 1200 x 900 pixels: W = 18000, H = 13500 twips at 96 dpi
    const float W = f->Width(), H = f->Height();
    // Guards the figures below: they presume the outer size of 1200 x 900 was really obtained.
    ASSERT_FLOAT_EQ(W / H, 4.f / 3.f) << W << " x " << H;
    EXPECT_FLOAT_EQ(widthTw(f->Picture1), 0.8f * W);
    EXPECT_FLOAT_EQ(heightTw(f->Picture1), 0.3f * H);
    // The view's width to height ratio: 0.8 * 18000 = 14400 over 0.3 * 13500 = 4050 is 3.556,
    // shown with two decimals.
    EXPECT_TRUE(f->Label8->text().endsWith(" 3.56")) << f->Label8->text().toStdString();
    EXPECT_FLOAT_EQ(topTw(f->Picture2), heightTw(f->Picture1) + 4000);
    EXPECT_FLOAT_EQ(Module1.largeurecran, W);
    EXPECT_FLOAT_EQ(Module1.hauteurecran, H);
    EXPECT_FLOAT_EQ(Module1.hauteurvue, heightTw(f->Picture1));
    // The title starts at W - 1500 where it fits, and is shown whole where it does not.
    EXPECT_LE(leftTw(f->Label1), W - 1500);
    // The right edge stays 300 twips inside the window, with one twip of slack for rounding.
    EXPECT_LE(leftTw(f->Label1) + widthTw(f->Label1), W - 300 + 1);
    EXPECT_GT(widthTw(f->Label1), 1500.f) << "too long for its place at W - 1500";
    EXPECT_FLOAT_EQ(leftTw(f->Text1), leftTw(f->Label2) + widthTw(f->Label2) + 50);
    EXPECT_FLOAT_EQ(leftTw(f->Frame1), 150 + 0.8f * W + 800);
    // With H = 13500 this is 12005, and Command3 above it lands at 11360.
    EXPECT_FLOAT_EQ(topTw(f->Command4), H - 495 - 1000);
    EXPECT_FLOAT_EQ(topTw(f->Command3), topTw(f->Command4) - 495 - 150);
    EXPECT_FLOAT_EQ(leftTw(f->Command1[0]), leftTw(f->Frame1) + 200);
    EXPECT_FALSE(f->Label12->isVisibleTo(f));

    // A later resize leaves the tracing buttons as the tracing left them.
    f->Command7->setEnabled(true);
    f->resize(1000, 800);
    f->Form_Resize();
    EXPECT_TRUE(f->Command7->isEnabled());
}

TEST_F(Form1Test, LengthBoxAcceptsDigitsOnly)
{
    Form1* f = load();
    type(f->Text1, "12");
    EXPECT_EQ(Module1.longueur, 12.f);
    EXPECT_TRUE(messages.messages.empty());

    // Removing the 2 from "12" leaves 1, and the value follows at once.
    type(f->Text1, QString(QChar(8))); // backspace: accepted, no message
    EXPECT_EQ(Module1.longueur, 1.f);
    EXPECT_TRUE(messages.messages.empty());

    // One wrong key empties the whole box and resets the length to 0. Emptying it must not raise a
    // message of its own, hence exactly one.
    type(f->Text1, ".");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "La longueur du fuselage est un nombre entier");
    EXPECT_EQ(messages.messages[0].title, "Frappe incorecte");
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_EQ(Module1.longueur, 0.f);

    type(f->Text1, "7"); // the next digit starts a new number
    EXPECT_EQ(Module1.longueur, 7.f);
    EXPECT_EQ(f->Text1->text(), "7");

    // 45 nines are close to 1E45, while a 4-byte float ends near 3.4E38. The digits themselves are
    // valid, so this refusal comes from the size alone.
    f->Text1->setText(QString(45, '9')); // beyond a 4-byte float
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_EQ(Module1.longueur, 0.f);
}

TEST_F(Form1Test, NumberOfSectionsAndGenericNameBoxes)
{
    Form1* f = load();
    struct Case {
        const char* text;
        float nbsections;
        bool refused;
    };
    // The box refuses only what exceeds 26: 2.5 passes here, although checkAxis refuses it as a
    // section count. "12abc" is read up to its first non-numeric character.
    for (const Case& c : {Case{"26", 26, false}, Case{"27", 0, true}, Case{"2.5", 2.5f, false},
                          Case{"1E39", 0, true}, Case{"12abc", 12, false}}) {
        messages.messages.clear();
        f->Text2->setText(c.text);
        EXPECT_EQ(Module1.nbsections, c.nbsections) << c.text;
        EXPECT_EQ(messages.messages.size(), c.refused ? 1u : 0u) << c.text;
        EXPECT_EQ(f->Text2->text().isEmpty(), c.refused) << c.text;
    }
    // The loop's last row was accepted and left no message, so a refusal is provoked again to
    // check its wording.
    f->Text2->setText("27");
    EXPECT_EQ(messages.messages.back().title, "Nombre de sections de fuselage inapproprié");
    EXPECT_EQ(messages.messages.back().text, "le nombre de sections du fuselage doit être au maximum de 26");

    // "avion1" has exactly the six characters allowed and "abcdefg" one more. The others are short
    // enough but hold a slash, a colon or a quote, which cannot go into a file name.
    for (const char* name : {"avion1", "abcdefg", "a/b", "x:y", "q\"z"}) {
        messages.messages.clear();
        f->Text4->setText(name);
        const bool refused = QString(name) != "avion1";
        EXPECT_EQ(Module1.nomgenerique, refused ? QString() : QString(name)) << name;
        ASSERT_EQ(messages.messages.size(), refused ? 1u : 0u) << name;
        if (refused) {
            EXPECT_EQ(messages.messages[0].title, "Nom inapproprié");
        }
    }
    f->Text4->setText("abcdefg");
    EXPECT_EQ(messages.messages.back().text, "le nom du fichier fuselage ne doit pas comporter plus de 6 caractères");
    f->Text3->setText("mon fuselage, v2");
    // The comment is free text: spaces and a comma are kept as typed.
    EXPECT_EQ(Module1.commentaire, "mon fuselage, v2");
}

TEST_F(Form1Test, QuitterAndEffacerToutDeleteExactlyTheProgramsFilesByName)
{
    Form1* f = load();
    f->Text4->setText("avion");
    // The last support index bounds the numbered files: with 2, the drawings Z 0 to Z 2 belong to
    // the program, with and without the generic name in front.
    Module1.dernierappui = 2;
    const QStringList own = {"appui.dat", "trace.dat", "topaxe.dat", "lgnsup.dat", "lgninf.dat", "lgncote.dat",
                             "SUP.tmp", "INF.tmp", "COTE.tmp", "ZSUP.tmp", "ZINF.tmp", "ZCOTE.tmp",
                             "temporaire.dat", "temporaire1.dat", "persp.tmp", "Z 0.dat", "Z 1.dat", "Z 2.dat",
                             "avion_Z 0.dat", "avion_Z 1.dat", "avion_Z 2.dat"};
    // Near misses that a wildcard would catch: an index past the last support, another generic
    // name, a number without the space before it.
    const QStringList others = {"Z 3.dat", "avion_a.sct", "autre_Z 0.dat", "Z0.dat", "notes.txt"};
    for (const QString& n : own + others)
        writeAll(n, "x");
    f->Command3_Click(); // "Effacer tout"
    for (const QString& n : own)
        EXPECT_FALSE(exists(n)) << n.toStdString();
    for (const QString& n : others)
        EXPECT_TRUE(exists(n)) << n.toStdString();
    EXPECT_TRUE(f->Text4->text().isEmpty());
    EXPECT_TRUE(Module1.nomgenerique.isEmpty());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_FALSE(f->Command7->isEnabled());

    // "Quitter" with files already missing is no error, and closes the main window only.
    f->Text4->setText("avion");
    // The name was typed again because "Effacer tout" had emptied it, and this file is found
    // through that name. The program's other files are already gone.
    writeAll("avion_Z 1.dat", "x");
    f->Command4_Click();
    EXPECT_FALSE(exists("avion_Z 1.dat"));
    for (const QString& n : others)
        EXPECT_TRUE(exists(n)) << n.toStdString();
    // No event loop runs in the test, so pending deferred deletions are delivered by hand before
    // asking whether the window is still loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(forms::loaded<Form1>());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Form1Test, SectionsDuFuselageDeletesTheDrawingFilesAndOpensTheCalculationWindow)
{
    Form1* f = load();
    // With 0 as last support index, only Z 0 is deleted. The generic name is empty here, so "_Z
    // 0.dat" is what a prefixed outline would be called, and it must survive.
    Module1.dernierappui = 0;
    writeAll("Z 0.dat", "x");
    writeAll("Z 1.dat", "x");
    writeAll("_Z 0.dat", "outline");
    f->Command6_Click();
    EXPECT_FALSE(exists("Z 0.dat"));
    EXPECT_TRUE(exists("Z 1.dat"));
    EXPECT_TRUE(exists("_Z 0.dat"));
    EXPECT_EQ(Module1.calculfait, calculfait::Non);
    // Has to come before forms::get, which could itself bring up the window and hide that the
    // click had not.
    ASSERT_TRUE(forms::loaded<Form2>());
    EXPECT_EQ(forms::get<Form2>()->windowTitle(), "Calcul des sections");
}

TEST_F(Form1Test, WorkingFolderFollowsTheFolderListAndRefusesAFolderThatCannotBeWritten)
{
    Form1* f = load();
    ASSERT_TRUE(QDir(tmp.path()).mkdir("projet"));
    ASSERT_EQ(f->Dir1->setPath(path("projet")), FsOk);
    EXPECT_EQ(Module1.repertoire, path("projet"));
    EXPECT_EQ(f->Label9->text(), path("projet")); // shown at once, not only after an import
    EXPECT_TRUE(messages.messages.empty());

    // /proc exists on Linux but takes no new files. The refusal must put the folder list, the
    // label and Module1 back on the previous folder, without a second message.
    f->Dir1->setPath("/proc");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, "Dossier de travail inapproprié");
    EXPECT_EQ(Module1.repertoire, path("projet"));
    EXPECT_EQ(f->Dir1->Path(), path("projet"));
    EXPECT_EQ(f->Label9->text(), path("projet"));
}

TEST_F(Form1Test, ProfileImageSetsTheCommonFitFactor)
{
    Form1* f = load();
    // A fixed 12000 x 3000 view makes the fit exact: 12000 / 6000 = 2 and 3000 / 750 = 4. The
    // smaller ratio wins, so the picture fills the width and is 1500 high.
    setGeometryTw(f->Picture1, 150, 2000, 12000, 3000);
    makeImage("profil.bmp", 400, 50); // 6000 x 750 twips
    ASSERT_TRUE(writeTestGif(path("dessus.gif"), 1600, 8)); // twice the view's width
    nextFile = path("profil.bmp");
    f->profil_Click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Importer la vue de profil");
    EXPECT_EQ(requests[0].initialFolder, tmp.path());
    EXPECT_EQ(requests[0].filter, "*.jpg|*.jpg|*.bmp|*.bmp|*.gif|*.gif");
    EXPECT_FLOAT_EQ(Module1.rapport, 2.f); // width ratio 2 is smaller than height ratio 4
    EXPECT_FLOAT_EQ(Module1.largimage, 12000.f);
    EXPECT_FLOAT_EQ(Module1.hautimage, 1500.f);
    ASSERT_FALSE(f->Picture1->ops().empty());
    const DrawOp& op = f->Picture1->ops().back();
    EXPECT_EQ(op.kind, DrawOp::Kind::Picture);
    EXPECT_FLOAT_EQ(op.w, 12000.f);
    EXPECT_FLOAT_EQ(op.h, 1500.f);

    nextFile = path("dessus.gif");
    f->dessus_Click();
    // The top view takes over the profile's factor instead of being fitted itself: 1600 pixels are
    // 24000 twips, drawn 48000 wide although the view has 12000. Both views thus keep one scale.
    EXPECT_FLOAT_EQ(Module1.largimagedessus, 2.f * 24000);
    EXPECT_FLOAT_EQ(Module1.hautimagedessus, 2.f * 120);
    EXPECT_TRUE(messages.messages.empty());

    // The first top view used up the profile import. The refusal comes before any dialog opens, so
    // requests stays at 2.
    f->dessus_Click(); // a second top view needs a profile import first
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Importer d'abord la vue de profil");
    EXPECT_EQ(messages.messages[0].title, "Vue de profil absente");
    EXPECT_EQ(requests.size(), 2u);

    // A cancelled profile dialog still allows the next top-view import and changes nothing.
    nextFile.clear();
    f->profil_Click();
    EXPECT_FLOAT_EQ(Module1.rapport, 2.f);
    EXPECT_EQ(Module1.vueprofil, vueprofil::Profil);
    // The dialog is answered this time, but the file does not decode: the earlier top-view size
    // stays and no message is added.
    nextFile = path("notes.txt");
    writeAll("notes.txt", "not a picture");
    f->dessus_Click();
    EXPECT_FLOAT_EQ(Module1.largimagedessus, 48000.f);
    EXPECT_EQ(messages.messages.size(), 1u);
}

} // namespace
