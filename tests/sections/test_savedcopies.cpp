// What the user keeps when a save goes wrong: copies and drawings on a disk
// that fills up part way, the dialogs after the calculation window was
// closed, and section files that are there but cannot be taken.
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "sections/Feuille1.h"
#include "sections/Form2.h"
#include "sections/Form8.h"
#include "sections/SectionCopyFixture.h"
#include "support/FileSizeLimit.h"
#include "tracing/Form1.h"
#include "view3d/Form7.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using platform::MessageRecorder;
using namespace sectiontest;

namespace {

// Drives the save dialog Form8 (section copies, .sct) and the drawing dialog Feuille1 (.dxf)
// through their click handlers, then compares the recorded messages and the bytes left in the
// destination folder with what is expected. The tests share the global Module1, whose fields
// select a single section or a series, and the registry of open forms. A MessageRecorder stands
// before the first click of each test, to supply the answers and collect the texts. Whether a step
// calls openTo or forms::get matters: get goes on with the dialog that is still open, so its state
// carries over from the previous click.
class SavedCopiesTest : public SectionCopyTest {
protected:
    void SetUp() override
    {
        SectionCopyTest::SetUp();
        // Three stations give the series avion_a to avion_c that the file names in the tests rely
        // on.
        calculateWithDestination("plans", "avion", twoCircles(), 3, 50);
    }
};

TEST_F(SavedCopiesTest, AWriteThatFailsOnAFullDiskKeepsTheOldFilesAndSaysWhichWereNotWritten)
{
    // The literal is split after \xA7 because a hex escape takes every hex digit that follows: the
    // "a" of "ancienne" would otherwise become part of it.
    const QByteArray oldCopy = "\xA7" "ancienne copie=>>avion_b.sct\r\n 50 \r\n";
    // 200 times 14 bytes plus 10 make 2810 bytes, fewer than the 4096 allowed below, so a drawing
    // cut at the limit could not pass for this one.
    const QByteArray oldDrawing = QByteArray(" 0 \r\nSECTION\r\n").repeated(200) + " 0 \r\nEOF\r\n";
    writeDest("avion_b.sct", oldCopy);
    writeDest("avion_b.dxf", oldDrawing);
    const QString native = QDir::toNativeSeparators(dest);
    // The three-argument form of arg() fills all the places in one pass, so a percent sign in the
    // folder's path or in the added text is not taken for another place.
    const auto refusal = [&](const QString& name, const QString& more) {
        return QStringLiteral("Le fichier %1 n'a pas pu être écrit dans le répertoire %2 (disque saturé ou écriture "
                              "refusée).%3")
            .arg(name, native, more);
    };
    // Begins with a space because it is appended straight after the closing full stop of the
    // refusal.
    const auto kept = [](const QString& name) {
        return QStringLiteral(" L'ancien fichier %1 est conservé tel qu'il était.").arg(name);
    };

    // The series: a declined, b fails on the full disk; the message keeps
    // the old b and names every file of the series left unwritten.
    writeDest("avion_a.sct", "ancienne a");
    writeDest("avion_a.dxf", "ancien a");
    MessageRecorder rec(platform::vbYes);
    // Four answers for four questions: no to avion_a.sct, yes to avion_b.sct, then the same for
    // the two drawings. Once they are used up, the default yes answers the questions of the
    // single-section part.
    rec.queued = {platform::vbNo, platform::vbYes, platform::vbNo, platform::vbYes};
    {
        // The limit holds only inside this block; the checks and file operations after it run
        // without it.
        FileSizeLimit full(4096); // every new file is larger
        openTo<Form8>(dest)->Commande1_Click(0);
        openTo<Feuille1>(dest)->Commande1_Click(0);
    }
    ASSERT_EQ(rec.messages.size(), 6u); // each: the questions for a and b, then the refusal
    // All three names are listed for different reasons: a was declined, b failed, and c was given
    // up with the series, since there is a single refusal and no avion_c in the folder afterwards.
    EXPECT_EQ(rec.messages[2].text,
              refusal("avion_b.sct", kept("avion_b.sct") +
                                         " Fichiers de la série non écrits : avion_a.sct, avion_b.sct, avion_c.sct."));
    EXPECT_EQ(rec.messages[2].title, QStringLiteral("Ecriture impossible"));
    EXPECT_EQ(rec.messages[5].text,
              refusal("avion_b.dxf", kept("avion_b.dxf") +
                                         " Fichiers de la série non écrits : avion_a.dxf, avion_b.dxf, avion_c.dxf."));
    // No avion_c appears: the series leaves nothing new behind when one of its files fails.
    EXPECT_EQ(destFiles(), (QStringList{"avion_a.dxf", "avion_a.sct", "avion_b.dxf", "avion_b.sct"}));
    EXPECT_EQ(destBytes("avion_b.sct"), oldCopy);
    EXPECT_EQ(destBytes("avion_b.dxf"), oldDrawing);
    // A failed save must not mark the sections as saved.
    EXPECT_NE(Module1.enregistrement, enregistrement::Enregistre);
    forms::unloadAll();
    // Qt carries out deleteLater only when the DeferredDelete event is delivered. No event loop is
    // running here, so the posted events are sent by hand before new dialogs are opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the two avion_a files gone, the file list checked below holds the avion_b pair only.
    QFile::remove(dest + "/avion_a.sct");
    QFile::remove(dest + "/avion_a.dxf");

    // One section: the old copy and drawing are kept and said to be.
    rec.messages.clear();
    // From here the dialogs work on the one file named in fichiersection, so the refusals carry no
    // list of unwritten series files.
    Module1.choixserie = choixserie::Unique;
    Module1.fichiersection = "avion_b.sct";
    {
        FileSizeLimit full(4096);
        openTo<Form8>(dest)->Commande1_Click(0);
        openTo<Feuille1>(dest)->Commande1_Click(0);
    }
    // One question and one refusal from each dialog, which puts the refusals at 1 and 3.
    ASSERT_EQ(rec.messages.size(), 4u);
    EXPECT_EQ(rec.messages[1].text, refusal("avion_b.sct", kept("avion_b.sct")));
    EXPECT_EQ(rec.messages[3].text, refusal("avion_b.dxf", kept("avion_b.dxf")));
    EXPECT_EQ(rec.messages[3].title, QStringLiteral("Ecriture impossible"));
    EXPECT_EQ(destBytes("avion_b.sct"), oldCopy);
    EXPECT_EQ(destBytes("avion_b.dxf"), oldDrawing);
    EXPECT_EQ(destFiles(), (QStringList{"avion_b.dxf", "avion_b.sct"}));
    EXPECT_TRUE(forms::loaded<Form8>() && forms::loaded<Feuille1>()); // open for another try
    // The process's current folder is still the temporary one, not the destination the dialogs
    // were opened to.
    EXPECT_EQ(QDir::currentPath(), tmp.path());

    // With room on the disk, the same clicks replace both.
    forms::get<Form8>()->Commande1_Click(0);
    forms::get<Feuille1>()->Commande1_Click(0);
    // The four earlier messages plus one question per dialog: no refusal this time.
    EXPECT_EQ(rec.messages.size(), 6u);
    // 363 lines are the header, the spacing and the 361 points.
    EXPECT_EQ(fileLines(destBytes("avion_b.sct")).size(), 363);
    EXPECT_EQ(fileLines(destBytes("avion_b.dxf")).size(), 6524);
    EXPECT_EQ(destFiles(), (QStringList{"avion_b.dxf", "avion_b.sct"}));
}

TEST_F(SavedCopiesTest, ADialogNeverBringsBackTheCalculationWindowTheUserClosed)
{
    MessageRecorder rec;
    openTo<Form8>(dest);
    forms::unload<Form2>(); // its close box: nothing asked, nothing deleted
    // forms::get creates a form that is not loaded, as the Form7 step of the next test shows, so a
    // dialog that reached for Form2 that way would open it again. The save has to succeed and
    // close the dialog without doing so.
    forms::get<Form8>()->Commande1_Click(0);
    EXPECT_FALSE(forms::loaded<Form8>());
    EXPECT_FALSE(forms::loaded<Form2>());

    openTo<Feuille1>(dest)->Commande1_Click(0);
    EXPECT_FALSE(forms::loaded<Feuille1>());
    EXPECT_FALSE(forms::loaded<Form2>());
    // The streamed part is evaluated only when the check fails, so messages[0] is not read from an
    // empty list.
    EXPECT_TRUE(rec.messages.empty()) << rec.messages[0].text.toStdString();
    // Both series are complete, so the dialogs did their work without the calculation window and
    // did not merely close.
    EXPECT_EQ(destFiles(), (QStringList{"avion_a.dxf", "avion_a.sct", "avion_b.dxf", "avion_b.sct", "avion_c.dxf",
                                        "avion_c.sct"}));
}

TEST_F(SavedCopiesTest, ASectionFileThereButUnusableIsRefusedForWhatItIs)
{
    Module1.choixserie = choixserie::Unique;
    Module1.fichiersection = "avion_b.sct";
    MessageRecorder rec;
    const auto refusal = [&](const QString& why) {
        return QStringLiteral("Le fichier de section avion_b.sct %1 : rien n'a été enregistré.").arg(why);
    };

    // Cut short, or holding an infinity: not missing, and not a point.
    QStringList lines = fileLines(readAll("avion_b.sct"));
    // The first 100 lines are the header, the spacing and 98 points, each line still properly
    // ended: only the number of points is wrong.
    writeAll("avion_b.sct", lines.mid(0, 100).join("\r\n").toLatin1() + "\r\n");
    openTo<Form8>(dest)->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, refusal("est incomplet ou illisible"));
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Fichier illisible"));

    // Points start at index 2, so this is the point of degree 100. The list still has all its
    // lines, which leaves the infinity as the only fault.
    lines[102] = " Inf  1 ";
    writeAll("avion_b.sct", lines.join("\r\n").toLatin1() + "\r\n");
    // The refusal left Form8 open, so the same dialog is clicked again on the changed file.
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
    // Lets the events posted by Show run before the messages are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(rec.messages.size(), 4u);
    // The 3D view has one wording for absent, incomplete and unreadable files, where the dialogs
    // tell them apart.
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

    // There, but nothing that opens as a file: unreadable, never missing,
    // for the single copy, the series copy and the drawing.
    struct Case {
        const char* what;
        // Puts the obstacle at the given path and returns whether that worked; the lambdas below
        // capture nothing, so they convert to this plain pointer.
        bool (*make)(const QString& at);
        QString why;
    };
    // The link case matters because QFile::exists follows links and returns false when the target
    // is gone: a test of existence alone would report the file as missing.
    const Case cases[] = {
        {"a folder in its place", [](const QString& at) { return QDir().mkdir(at); },
         "est un dossier et non un fichier dans le répertoire de travail"},
        {"a link to nothing", [](const QString& at) { return QFile::link(at + ".disparu", at); },
         "est présent dans le répertoire de travail mais ne peut pas être lu"},
    };
    for (const Case& c : cases) {
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both removals are tried since the obstacle may be of either kind: the second round finds
        // the folder of the first. The call that does not apply simply returns false.
        QDir().rmdir(path("avion_b.sct"));
        QFile::remove(path("avion_b.sct"));
        ASSERT_TRUE(c.make(path("avion_b.sct"))) << c.what;
        rec.messages.clear();
        Form8* save = openTo<Form8>(dest);
        save->Commande1_Click(0);
        // Switches the open dialog from the single copy to the series, so the second click takes
        // the other path through the same obstacle.
        save->Option1[1]->setChecked(true);
        save->Commande1_Click(0);
        openTo<Feuille1>(dest)->Commande1_Click(0);
        ASSERT_EQ(rec.messages.size(), 3u) << c.what;
        EXPECT_EQ(rec.messages[0].text, refusal(c.why)) << c.what;
        EXPECT_EQ(rec.messages[1].text, refusal(c.why)) << c.what;
        EXPECT_EQ(rec.messages[2].text,
                  QStringLiteral("Le fichier de section avion_b.sct %1 : aucun fichier DXF n'a été écrit.").arg(c.why))
            << c.what;
        for (const auto& m : rec.messages)
            EXPECT_EQ(m.title, QStringLiteral("Fichier illisible")) << c.what;
        // The series copy writes nothing at all, not even avion_a.sct, whose source comes before
        // the unusable avion_b.sct.
        EXPECT_TRUE(destFiles().isEmpty()) << c.what;
    }
}

TEST_F(SavedCopiesTest, NamesThatHideFilesAreRefusedAndAFileThereIsAlwaysAskedAbout)
{
    MessageRecorder rec(platform::vbNo);
    // Series files are named prefix, underscore, letter, so a generic name of "." would give
    // "._a.sct", which is hidden where a leading dot hides files.
    const char* const hiding[] = {".", "..", ".avion"};

    // The generic name, typed in the main window.
    Form1* main = forms::get<Form1>();
    for (const char* name : hiding) {
        rec.messages.clear();
        main->Text4->setText(name);
        EXPECT_TRUE(Module1.nomgenerique.isEmpty() && main->Text4->text().isEmpty()) << name;
        // Exactly one message: emptying the box changes its text too and must not raise a second
        // refusal.
        ASSERT_EQ(rec.messages.size(), 1u) << name;
        EXPECT_EQ(rec.messages[0].text, QStringLiteral("le nom du fichier fuselage ne doit pas commencer par un point : "
                                                       "les fichiers qu'il nomme seraient cachés"));
        EXPECT_EQ(rec.messages[0].title, QStringLiteral("Nom inapproprié"));
    }
    main->Text4->setText("av.ion"); // a dot inside hides nothing
    EXPECT_EQ(Module1.nomgenerique, "av.ion");

    // The name of a single copy, typed in the save dialog.
    Form8* save = openTo<Form8>(dest);
    save->Option1[0]->setChecked(true);
    // "._b.sct" is what a series with the prefix "." would contain; typed as a single name it is
    // refused in the same way.
    for (const char* name : {".", "..", "._b.sct"}) {
        rec.messages.clear();
        save->Texte1[0]->setTextValue(name);
        save->Commande1_Click(0);
        ASSERT_EQ(rec.messages.size(), 1u) << name;
        EXPECT_EQ(rec.messages[0].text, QStringLiteral("Le nom du fichier ne doit pas commencer par un point ni "
                                                       "comporter l'un des caractères / \\ : * ? \" < > |"));
        EXPECT_EQ(rec.messages[0].title, QStringLiteral("Nom incorrect"));
        EXPECT_TRUE(save->Texte1[0]->Text().isEmpty()) << name;
    }
    forms::unload<Form8>();

    // Files the destination list does not show: a folder, a hidden file, one
    // written there since the list was read. Each is asked about; No keeps it.
    Feuille1* dxf = openTo<Feuille1>(dest);
    // Both dialogs are opened before the files below are created, so the lists they read on
    // opening cannot contain them.
    Form8* copy = openTo<Form8>(dest);
    ASSERT_TRUE(QDir(dest).mkdir("avion_a.dxf"));
    writeDest("avion_c.dxf", "ancien dessin");
    writeDest("avion_b.sct", "ancienne copie");
    rec.messages.clear();
    dxf->Commande1_Click(0);
    copy->Commande1_Click(0);
    const auto question = [&](const QString& name) {
        return "Attention un fichier " + QDir::toNativeSeparators(dest + "/" + name).toUpper() +
               " existe déjà. Voulez-vous le remplacer ?\n\rSi NON choisir un autre répertoire";
    };
    EXPECT_EQ(rec.messages.size(), 3u);
    QStringList asked;
    for (const auto& m : rec.messages)
        asked << m.text;
    // The order follows the clicks, drawings first. Names with nothing at the destination, such as
    // avion_b.dxf, bring no question.
    EXPECT_EQ(asked, (QStringList{question("avion_a.dxf"), question("avion_c.dxf"), question("avion_b.sct")}));
    EXPECT_TRUE(QFileInfo(dest + "/avion_a.dxf").isDir());
    EXPECT_EQ(destBytes("avion_c.dxf"), "ancien dessin");
    EXPECT_EQ(destBytes("avion_b.sct"), "ancienne copie");
    // Answering no skips that one file only: the drawing between the two declined ones is still
    // written in full.
    EXPECT_EQ(fileLines(destBytes("avion_b.dxf")).size(), 6524);
    EXPECT_EQ(fileLines(destBytes("avion_a.sct")).size(), 363);

    // A hidden file of the destination is asked about as well.
    Module1.debutserie = Module1.finserie = "._b.sct";
    QFile::copy(path("avion_b.sct"), path("._b.sct"));
    writeDest("._b.sct", "cachée");
    rec.messages.clear();
    Form8* hidden = openTo<Form8>(dest);
    hidden->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, question("._b.sct"));
    EXPECT_EQ(destBytes("._b.sct"), "cachée");
}

} // namespace
