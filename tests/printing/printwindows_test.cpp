// What the three print windows share: "Annuler" closes them without a word
// and prints nothing, their lists of copies, quality and printer
// orientation set the window's own settings, and a section print refused
// for its data closes the window with one message.
#include "printing/Form10.h"
#include "printing/Form12.h"
#include "tests/printing/PrintFixture.h"
#include "view3d/Form9.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

#include <ostream>
#include <type_traits>

namespace {

template <class Window> class PrintWindowTest : public PrintFixture {
protected:
    // The window opened on something it could print.
    Window* open()
    {
        if constexpr (std::is_same_v<Window, Form9>) {
            Module1.style3d = style3d::Cache; // a hidden-line drawing was made
            Form9* f = forms::get<Form9>();
            f->Show();
            return f;
        } else {
            single("avion_c.sct");
            writeSection("avion_c.sct", 50, 120, 80);
            return forms::get<Window>();
        }
    }
};

// A choice that "Annuler" drops: for the 3D printout the larger printer with
// no format picked, for the section prints an outline width.
void chooseBeforeAnnuler(Form9* f)
{
    f->typeprinter[1]->setChecked(true);
    f->typeprinter_Click(1);
}
void chooseBeforeAnnuler(Form10* f)
{
    f->Liste1->setCurrentIndex(6);
    f->Liste1_Click();
}
void chooseBeforeAnnuler(Form12* f)
{
    f->Listeepaisseur->setCurrentIndex(4);
    f->Listeepaisseur_Click();
    f->Listeepaisseur->setCurrentIndex(1);
    f->Listeepaisseur_Click();
    EXPECT_EQ(Module1.epaisseurtrait, 2);
}

using PrintWindows = ::testing::Types<Form9, Form10, Form12>;
TYPED_TEST_SUITE(PrintWindowTest, PrintWindows);

TYPED_TEST(PrintWindowTest, AnnulerClosesWithoutAWordAndPrintsNothing)
{
    TypeParam* f = this->open();
    chooseBeforeAnnuler(f);
    f->Commande2_Click(1);
    EXPECT_FALSE(forms::loaded<TypeParam>());
    EXPECT_FALSE(this->printed());
    EXPECT_TRUE(this->messages.messages.empty());
    if constexpr (!std::is_same_v<TypeParam, Form9>) {
        EXPECT_EQ(Module1.epaisseurtrait, 1); // the shared width back to 1
    }
}

TYPED_TEST(PrintWindowTest, ClickingAnnulerUnloadsTheWindowSafely)
{
    this->open()->Commande2[1]->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::loaded<TypeParam>());
}

TYPED_TEST(PrintWindowTest, CopiesQualityAndOrientationListsSetTheWindowsSettings)
{
    TypeParam* f = this->open();
    if constexpr (requires { f->mode; }) {
        // Portrait, landscape, portrait: a change whichever the window starts in.
        for (auto [pos, orientation] : {std::pair{0, 1}, {1, 2}, {0, 1}}) {
            this->pick(f->mode, pos);
            f->mode_Click();
            EXPECT_EQ(f->orientation, orientation) << "printer orientation " << pos;
        }
    }
    this->pick(f->copies, 2);
    f->copies_Click();
    EXPECT_EQ(f->nbcopies, 3);
    for (auto [pos, code] : {std::pair{0, -1}, {2, -4}, {1, -3}}) {
        this->pick(f->qualite, pos);
        f->qualite_Click();
        EXPECT_EQ(f->qualiteimpression, code) << "quality " << pos;
    }
    EXPECT_TRUE(this->messages.messages.empty())
        << (this->messages.messages.empty() ? std::string() : this->messages.messages[0].text.toStdString());
    EXPECT_TRUE(forms::loaded<TypeParam>());
}

// A section print refused for its data: the window, the situation set up,
// the title and the text of the message (nullptr: the text is not checked).
struct PrintRefusal {
    const char* window; // "Form10" or "Form12"
    const char* what;
    const char* title;
    const char* text;
};

// Named by its window and case, in test names too.
void PrintTo(const PrintRefusal& r, std::ostream* os) { *os << r.window << ": " << r.what; }

class PrintRefusals : public PrintFixture, public ::testing::WithParamInterface<PrintRefusal> {};

TEST_P(PrintRefusals, CloseTheWindowAndPrintNothing)
{
    const PrintRefusal r = GetParam();
    const QString what = r.what;
    if (what == "point") {
        single("avion_b.sct");
        writeSection("avion_b.sct", 0, 0, 0);
    } else if (what == "flat") {
        single("avion_b.sct");
        writeSection("avion_b.sct", 40, 0, 0); // no height
    } else if (what == "no stations") {
        series(0);
        Module1.fichiersection = "avion_z.sct";
    } else if (what == "missing station") {
        series(3);
        writeSection("avion_a.sct", 20, 30, 20);
        writeSection("avion_c.sct", 20, 30, 20);
    } else if (what == "missing") {
        single("avion_b.sct");
    } else if (what == "short file") {
        single("avion_b.sct");
        writeAll("avion_b.sct", "\xa7=>>avion_b.sct\r\n 100 \r\n 1  0 \r\n");
    } else if (what == "folder unknown") {
        single("avion_b.sct");
        writeSection("avion_b.sct", 20, 30, 20);
        Module1.unitetravail.clear();
        Module1.chemintravail.clear();
    } else {
        FAIL() << "no such case: " << r.what;
    }
    if (QLatin1String(r.window) == QLatin1String("Form10")) {
        forms::get<Form10>()->Commande2_Click(0);
        expectClosedAfterRefusal<Form10>(r.title, r.text);
    } else {
        forms::get<Form12>()->Commande2_Click(0);
        expectClosedAfterRefusal<Form12>(r.title, r.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintRefusals,
    ::testing::Values(
        PrintRefusal{"Form10", "point", "Section ponctuelle",
                     "La section AVION_B.SCT n'a pas de dimensions et ne peut être tracée"},
        PrintRefusal{"Form10", "no stations", "Section ponctuelle",
                     "La section AVION_Z.SCT n'a pas de dimensions et ne peut être imprimée"},
        PrintRefusal{"Form10", "missing station", "Fichier de section", nullptr},
        PrintRefusal{"Form10", "short file", "Fichier de section", nullptr},
        PrintRefusal{"Form10", "folder unknown", "Dossier de travail", nullptr},
        PrintRefusal{"Form12", "point", "Section ponctuelle",
                     "La section AVION_B.SCT n'a pas de dimensions et ne peut être tracée"},
        PrintRefusal{"Form12", "flat", "Section ponctuelle", nullptr},
        PrintRefusal{"Form12", "no stations", "Section ponctuelle",
                     "La section AVION_Z.SCT n'a pas de dimensions et ne peut être imprimée"},
        PrintRefusal{"Form12", "missing", "Fichier de section",
                     "Le fichier de section avion_b.sct est absent ou illisible : rien n'est imprimé"}));

} // namespace
