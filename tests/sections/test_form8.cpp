// The save dialog: series and single-section copies, its refusals and the
// save state that "Fermer" reads.
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "sections/Form2.h"
#include "sections/Form8.h"
#include "sections/SectionCopyFixture.h"
#include "view3d/Form7.h"

#include <QCoreApplication>

#include <QFile>

using platform::MessageRecorder;
using namespace sectiontest;

namespace {

// Checks what the save dialog copies, what it refuses and what it reports back. Each test starts
// from a calculated series of three sections, avion_a to avion_c, opens the dialog on the working
// folder or on the destination, and calls its button handler: 0 saves, 1 cancels. The outcome is
// read from the recorded messages, the files in the destination and Module1.enregistrement, the
// state that decides whether "Fermer" asks before deleting the working files.
// Module1.fichiersection is shared with the 3D view, which can change it while the dialog is open.
class Form8Test : public SectionCopyTest {
protected:
    // A 3D view drawn: it leaves the last station's name in `fichiersection`.
    void draw3D()
    {
        forms::get<Form7>()->Show();
        // Lets the pending show and paint events run, so the view draws before it is unloaded. A
        // failing ASSERT below leaves only this helper, not the test that called it.
        QCoreApplication::processEvents();
        forms::unload<Form7>();
        ASSERT_EQ(Module1.fichiersection, "avion_c.sct");
    }
    void SetUp() override
    {
        SectionCopyTest::SetUp();
        // The last argument is the text that ends up in the section headers, as in
        // "§essai=>>avion_b.sct".
        calculateWithDestination("plans", "avion", twoCircles(), 3, 50, "essai");
    }
    // A click on the entry, also when it is the one already selected.
    void pick(Form8* f, const QString& name)
    {
        // Clearing the selection first turns choosing the same entry again into a change. A name
        // that is not in the list leaves nothing selected.
        f->Fichier1->setListIndex(-1);
        for (int i = 0; i < f->Fichier1->ListCount(); ++i)
            if (f->Fichier1->List(i) == name)
                f->Fichier1->setListIndex(i);
    }
};

TEST_F(Form8Test, OpensOnTheSeriesAndRefusesTheWorkingFolder)
{
    // An empty path leaves the dialog on the working folder, as the path shown in Etiquette5
    // confirms.
    Form8* f = openTo<Form8>(QString());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Enregistrer sous..."));
    EXPECT_TRUE(f->Option1[1]->isChecked());
    // The boxes run against the order of the series: index 1 holds the first section and index 0
    // the last. In single-section mode box 0 is the one that remains.
    EXPECT_EQ(f->Texte1[1]->Text(), "avion_a.sct");
    EXPECT_EQ(f->Texte1[0]->Text(), "avion_c.sct");
    EXPECT_EQ(f->Etiquette7->text(), QStringLiteral("début de série"));
    EXPECT_EQ(f->Etiquette6->text(), QStringLiteral("fin de série"));
    EXPECT_FALSE(f->Etiquette7->isHidden());
    EXPECT_EQ(f->Etiquette5->text(), QDir::toNativeSeparators(tmp.path() + "/avion_a.sct") + " ... avion_c.sct");
    EXPECT_EQ(f->Fichier1->ListCount(), 3);

    MessageRecorder rec;
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Répertoire interdit"));
    EXPECT_EQ(rec.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(rec.messages[0].text.startsWith("Interdiction d'enregistrer le fichier dans le répertoire de travail !"));
    EXPECT_TRUE(forms::loaded<Form8>());
    EXPECT_EQ(QDir::currentPath(), tmp.path());
    // A refusal is not a decision about saving: the state stays empty as the calculation left it,
    // and the current folder does not move either.
    EXPECT_TRUE(Module1.enregistrement.isEmpty());
}

TEST_F(Form8Test, SeriesCopySkipsADeclinedOverwriteAndFermerStillAsks)
{
    QFile::copy(path("avion_c.sct"), dest + "/avion_c.sct");
    QFile old(dest + "/avion_c.sct");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Opening for writing empties the copy, so this short text is all the file holds and an
    // overwrite would show at once.
    old.write("ancienne");
    old.close();

    Form8* f = openTo<Form8>(dest);
    EXPECT_EQ(f->Etiquette5->text(), QDir::toNativeSeparators(dest + "/avion_a.sct") + " ... avion_c.sct");
    MessageRecorder rec(platform::vbNo);
    f->Commande1_Click(0);
    // One question for three files: only avion_c.sct already exists in the destination. Declining
    // it skips that file alone; a and b are copied and the dialog closes.
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, "Attention un fichier " + QDir::toNativeSeparators(dest + "/avion_c.sct").toUpper() +
                                        " existe déjà. Voulez-vous le remplacer ?\n\rSi NON choisir un autre répertoire");
    EXPECT_EQ(rec.messages[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(rec.messages[0].title.isEmpty());
    EXPECT_FALSE(forms::loaded<Form8>());
    EXPECT_EQ(destFiles(), (QStringList{"avion_a.sct", "avion_b.sct", "avion_c.sct"}));
    QFile kept(dest + "/avion_c.sct");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("ancienne"));
    EXPECT_EQ(Module1.fichiersection, "avion_c.sct");
    EXPECT_EQ(QDir::currentPath(), tmp.path());

    // A copy: the same 363 lines, the numbers as 4-byte values.
    QFile copyFile(dest + "/avion_b.sct");
    ASSERT_TRUE(copyFile.open(QIODevice::ReadOnly));
    const QStringList copy = fileLines(copyFile.readAll());
    ASSERT_EQ(copy.size(), 363);
    EXPECT_EQ(copy[0], fileLines(readAll("avion_b.sct"))[0]);
    // Both files are read as 4-byte sections, so the working file's longer numbers are rounded
    // just as the copy's should be. The comparison further down relies on this.
    sectionfile::Section work, copied;
    ASSERT_EQ(sectionfile::read(path("avion_b.sct"), work), sectionfile::ReadStatus::Ok);
    ASSERT_EQ(sectionfile::read(dest + "/avion_b.sct", copied, sectionfile::ReadCount::ToEnd),
              sectionfile::ReadStatus::Ok);
    EXPECT_EQ(copied.header, QStringLiteral("§essai=>>avion_b.sct"));
    EXPECT_EQ(copied.spacing, 50.0f);
    // Station b lies halfway: a circle of radius 15, its point at 45 degrees
    // in the program's number form.
    EXPECT_TRUE(copy[45 + 2].startsWith(" 10.6066 ")) << copy[45 + 2].toStdString();
    // Each point as the working value rounded to 4-byte precision, 7 digits.
    for (int j = 0; j <= 360; ++j)
        EXPECT_EQ(copy[j + 2], records::numberText(work.x[size_t(j)]) + " " + records::numberText(work.y[size_t(j)]) + " ")
            << j;

    // Not every file of the series was written: "Fermer" asks.
    EXPECT_EQ(Module1.enregistrement, enregistrement::PasEnregistre);
    {
        // Yes means staying, so the window and the working files are still there for the second
        // attempt.
        MessageRecorder yes(platform::vbYes);
        forms::get<Form2>()->Command1_Click();
        EXPECT_EQ(yes.messages.size(), 1u);
        EXPECT_TRUE(exists("avion_a.sct"));
    }

    // The overwrite accepted this time: the whole series is saved.
    MessageRecorder yes(platform::vbYes);
    openTo<Form8>(dest)->Commande1_Click(0);
    // All three files are in the destination by now, so each one raises its own question. The
    // count is still 3 after "Fermer", which shows that it closed without asking.
    EXPECT_EQ(yes.messages.size(), 3u);
    EXPECT_EQ(Module1.enregistrement, enregistrement::Enregistre);
    forms::get<Form2>()->Command1_Click();
    EXPECT_EQ(yes.messages.size(), 3u);
    EXPECT_FALSE(forms::loaded<Form2>());
    // Only the working files go; the copies in the destination remain.
    EXPECT_FALSE(exists("avion_a.sct"));
    EXPECT_EQ(destFiles().size(), 3);
}

TEST_F(Form8Test, SeriesRefusalsLeaveTheDialogOpen)
{
    Form8* f = openTo<Form8>(dest);
    MessageRecorder rec;
    // A last section that differs from the one on record is refused, and both boxes go back to the
    // real series.
    f->Texte1[0]->setTextValue("autre_c.sct");
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Modification refusée"));
    EXPECT_EQ(f->Texte1[0]->Text(), "avion_c.sct");
    EXPECT_EQ(f->Texte1[1]->Text(), "avion_a.sct");

    // Now the record itself is changed to agree with the box, which gets past the first check. The
    // ends of the series then carry different names, avion and autre, and both boxes are emptied.
    Module1.finserie = "autre_c.sct";
    f->Texte1[0]->setTextValue("autre_c.sct");
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[1].title, QStringLiteral("sélection erronée"));
    EXPECT_TRUE(f->Texte1[0]->Text().isEmpty() && f->Texte1[1]->Text().isEmpty());

    Module1.finserie = "avion_c.sct";
    // Both ends of the series are present and only the middle is gone. Since avion_a.sct is not
    // copied either, the whole series must be checked before the first copy is made.
    QFile::remove(path("avion_b.sct"));
    f->Texte1[0]->setTextValue("avion_c.sct");
    f->Texte1[1]->setTextValue("avion_a.sct");
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 3u);
    EXPECT_TRUE(rec.messages[2].text.contains("avion_b.sct"));
    EXPECT_TRUE(destFiles().isEmpty()); // nothing of the series is copied
    EXPECT_TRUE(Module1.enregistrement.isEmpty());
    EXPECT_TRUE(forms::loaded<Form8>());
}

TEST_F(Form8Test, SingleSectionPickedCopiedAndRemembered)
{
    Form8* f = openTo<Form8>(QString());
    f->Option1[0]->setChecked(true);
    EXPECT_TRUE(f->Texte1[1]->isHidden());
    EXPECT_TRUE(f->Texte1[0]->Text().isEmpty());
    EXPECT_EQ(f->Etiquette6->text(), QStringLiteral("section unique"));

    MessageRecorder rec;
    f->Commande1_Click(0); // nothing picked yet
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Absence de sélection"));

    pick(f, "avion_b.sct");
    EXPECT_EQ(f->Texte1[0]->Text(), "avion_b.sct");
    EXPECT_EQ(Module1.fichiersection, "avion_b.sct");
    EXPECT_EQ(Module1.choixserie, choixserie::Unique);

    // 6 + 7 = 13 characters, one more than the longest name accepted.
    f->Texte1[0]->setTextValue("avion_bbbbbbb"); // 13 characters
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[1].title, QStringLiteral("Nom incorrect"));
    EXPECT_TRUE(f->Texte1[0]->Text().isEmpty());

    // 12 characters pass the length check; a name that was not picked is
    // then refused, and the pick copies the picked name.
    f->Texte1[0]->setTextValue("avion_bbbbbb");
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 3u);
    EXPECT_EQ(rec.messages[2].title, QStringLiteral("Absence de sélection"));
    pick(f, "avion_b.sct");
    // Moving to the destination comes after the pick, because the section is chosen from the
    // working folder's list. The choice has to survive the change of folder.
    f->Répertoire1->setPath(dest);
    f->Commande1_Click(0);
    EXPECT_EQ(rec.messages.size(), 3u);
    EXPECT_FALSE(forms::loaded<Form8>());
    EXPECT_EQ(destFiles(), QStringList{"avion_b.sct"});
    EXPECT_EQ(Module1.enregistrement, enregistrement::PasEnregistre); // one section is not the series

    // The next opening starts on that single section.
    Form8* g = openTo<Form8>(QString());
    EXPECT_TRUE(g->Option1[0]->isChecked());
    EXPECT_EQ(g->Texte1[0]->Text(), "avion_b.sct");
    EXPECT_EQ(g->Etiquette6->text(), QStringLiteral("section"));
    EXPECT_TRUE(g->Texte1[1]->isHidden() && g->Etiquette7->isHidden());
    EXPECT_EQ(g->Etiquette5->text(), QDir::toNativeSeparators(tmp.path() + "/avion_b.sct"));

    // A section file gone missing: a message, nothing written, state kept.
    g->Répertoire1->setPath(dest);
    QFile::remove(path("avion_b.sct"));
    // The earlier copy is removed too, so an empty destination proves that the failed attempt
    // wrote nothing, not even an empty file.
    QFile::remove(dest + "/avion_b.sct");
    g->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 4u);
    EXPECT_TRUE(rec.messages[3].text.contains("avion_b.sct"));
    EXPECT_TRUE(destFiles().isEmpty());
    EXPECT_EQ(Module1.enregistrement, enregistrement::PasEnregistre);

    g->Commande1_Click(1);
    EXPECT_FALSE(forms::loaded<Form8>());
}

TEST_F(Form8Test, ASingleCopyCopiesOnlyTheSectionPickedInTheList)
{
    MessageRecorder rec;
    const QString refusal = QStringLiteral("Aucune section n'a été choisie : cliquer sur un fichier de la liste "
                                           "pour choisir la section à enregistrer.");
    // Leaves avion_c.sct in Module1.fichiersection although nobody picked it. A dialog that took
    // that name for the user's choice would copy the wrong section instead of refusing.
    draw3D();
    Form8* f = openTo<Form8>(QString());
    f->Option1[0]->setChecked(true);
    f->Répertoire1->setPath(dest);
    // Entered one character at a time, as from the keyboard. The name is that of a real section,
    // so the refusal comes from the missing pick and not from a missing file.
    for (QChar c : QStringLiteral("avion_b.sct"))
        f->Texte1[0]->typeChar(c.unicode()); // typed, not picked
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, refusal);
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Absence de sélection"));
    EXPECT_TRUE(forms::loaded<Form8>());

    // Picked in the working folder's list, then edited: refused too.
    f->Répertoire1->setPath(tmp.path());
    pick(f, "avion_a.sct");
    f->Texte1[0]->setTextValue("avion_z.sct");
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[1].text, refusal);
    EXPECT_TRUE(destFiles().isEmpty());

    // Picked, and a 3D view drawn meanwhile: the picked section is copied.
    pick(f, "avion_b.sct");
    f->Répertoire1->setPath(dest);
    // The view puts avion_c.sct back into the shared name between the pick and the click. The
    // dialog must copy its own pick, b, and write that name back to Module1.
    draw3D();
    f->Commande1_Click(0);
    EXPECT_EQ(rec.messages.size(), 2u);
    EXPECT_FALSE(forms::loaded<Form8>());
    EXPECT_EQ(destFiles(), QStringList{"avion_b.sct"});
    QFile copy(dest + "/avion_b.sct");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(fileLines(copy.readAll())[0], QStringLiteral("§essai=>>avion_b.sct"));
    EXPECT_EQ(Module1.fichiersection, "avion_b.sct");
    EXPECT_EQ(Module1.choixserie, choixserie::Unique);
}

TEST_F(Form8Test, EverySectionSavedOneByOneCountsAsTheSeries)
{
    MessageRecorder rec;
    for (const char* name : {"avion_a.sct", "avion_b.sct", "avion_c.sct"}) {
        // Each section is saved through a new dialog, so the tally of what has been saved has to
        // outlive the window. It is complete with the third copy, and only then does the state
        // become saved.
        Form8* f = openTo<Form8>(QString());
        f->Option1[0]->setChecked(true);
        pick(f, name);
        f->Répertoire1->setPath(dest);
        f->Commande1_Click(0);
        EXPECT_FALSE(forms::loaded<Form8>());
    }
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(Module1.enregistrement, enregistrement::Enregistre);

    // "Annuler" counts as not saved, whatever came before.
    openTo<Form8>(QString())->Commande1_Click(1);
    EXPECT_EQ(Module1.enregistrement, enregistrement::PasEnregistre);
}

} // namespace
