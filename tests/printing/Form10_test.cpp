// The section print window: its settings, the scale box's key filter, and
// the print at scale 1/N checked from the printer's log and from the PDF.
#include "printing/Form10.h"
#include "printing/Form12.h"
#include "printing/calc/scalelayout.h"
#include "tests/printing/PrintFixture.h"

#include <QLabel>
#include <QRadioButton>

using platform::DrawOp;
using platform::RGB;
using sectionprint::kTwipsPerMmF;

namespace {

// A successful print unloads the window, so the tests leave the pointer from open() alone once
// forms::loaded reports false. Sections are chosen before open() where a test checks the labels,
// because these are filled on loading.
class Form10Test : public PrintFixture {
protected:
    Form10* open() { return forms::get<Form10>(); }
};

TEST_F(Form10Test, LoadShowsTheSeriesBoundsAndTheDefaults)
{
    // Five files run from avion_a to avion_e, which gives the two bounds shown in the labels.
    series(5);
    Form10* f = open();
    EXPECT_EQ(f->Etiquette1->text(), "La série de sections de fuselage à imprimer est comprise :");
    EXPECT_EQ(f->Etiquette4->text(), "entre");
    EXPECT_EQ(f->Etiquette2->text(), "avion_a.sct");
    EXPECT_EQ(f->Etiquette5->text(), "et");
    EXPECT_EQ(f->Etiquette3->text(), "avion_e.sct");
    EXPECT_EQ(f->Etiquette3->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(f->Etiquette2->font().pointSizeF(), 10);
    EXPECT_TRUE(f->Option1[0]->isChecked());
    EXPECT_TRUE(f->typeprinter->isHidden());
    EXPECT_TRUE(f->Texte1->isHidden());
    EXPECT_TRUE(f->Image1->isHidden());
    EXPECT_EQ(f->Texte1->Text(), "1");
    EXPECT_EQ(f->Liste1->currentIndex(), -1); // the prompt shows
    EXPECT_EQ(f->Liste1->count(), 10);
    EXPECT_EQ(f->orientation, 1);
    EXPECT_EQ(f->nbcopies, 1);
    EXPECT_EQ(f->qualiteimpression, -3);
    EXPECT_EQ(Module1.epaisseurtrait, 1);
    EXPECT_EQ(Module1.rgbtrait, 0);
    EXPECT_TRUE(Module1.printformat.isEmpty()); // set only when a print starts or a format is chosen
}

TEST_F(Form10Test, SingleSectionShowsNoLabelText)
{
    single("avion_c.sct");
    Form10* f = open();
    for (QLabel* l : {f->Etiquette1, f->Etiquette2, f->Etiquette3, f->Etiquette4, f->Etiquette5})
        EXPECT_TRUE(l->text().isEmpty());
}

TEST_F(Form10Test, ListsSetTheSettingsAndTheLastPickWins)
{
    Form10* f = open();
    pick(f->couleurtrait, 3);
    f->couleurtrait_Click();
    // Blue sits in the highest of the three colour bytes: 255 * 65536 = 16711680. That is below
    // 2^24, up to which a 4-byte float holds whole numbers exactly.
    EXPECT_EQ(Module1.rgbtrait, 16711680); // pure blue, exact in a 4-byte float
    EXPECT_EQ(Module1.indexliste, 3);
    pick(f->Liste1, 4);
    f->Liste1_Click();
    // The width is the row plus one, so row 4 gives 5. Both lists write their row to the same
    // indexliste, which is why it goes from 3 to 4.
    EXPECT_EQ(Module1.epaisseurtrait, 5);
    EXPECT_EQ(Module1.indexliste, 4);

    f->Option1[1]->setChecked(true);
    f->Option1_Click(1);
    EXPECT_FALSE(f->typeprinter->isHidden());
    // Choosing the larger printer drops the format until a row of typeprinter is picked; a print
    // started in this state is refused with a message.
    EXPECT_EQ(Module1.printformat, printformat::Absent);
    pick(f->typeprinter, 3);
    f->typeprinter_Click();
    EXPECT_EQ(Module1.printformat, printformat::SectionA1);
    f->Option1[0]->setChecked(true);
    f->Option1_Click(0);
    EXPECT_TRUE(f->typeprinter->isHidden());
    EXPECT_EQ(Module1.printformat, printformat::SectionA4);
    // Back to the larger printer: no format until one is picked again.
    f->Option1[1]->setChecked(true);
    f->Option1_Click(1);
    EXPECT_EQ(Module1.printformat, printformat::Absent);
    // The earlier pick of row 3 is cleared too, so the list cannot show a format that is no longer
    // set.
    EXPECT_EQ(f->typeprinter->currentIndex(), -1);
}

TEST_F(Form10Test, ScaleBoxKeyFilter)
{
    Form10* f = open();
    // The box holds "1" after loading; without emptying it the digits would join that text.
    f->Texte1->setTextValue("");
    for (int c : {'2', ',', '5'})
        f->Texte1->typeChar(c);
    // The comma is refused with a message and leaves the text alone, so the digits on either side
    // of it close up to 25.
    EXPECT_EQ(f->Texte1->Text(), "25");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Le séparateur de décimale est un point et non pas une virgule");
    EXPECT_EQ(messages.messages[0].title, "Touche invalide");
    EXPECT_EQ(messages.messages[0].icon, platform::MsgIcon::Exclamation);

    struct Key {
        int c;
        const char* message; // nullptr: accepted or erased silently
        const char* after;
    };
    // The rows depend on their order, as the text carries over from key to key: the point makes
    // "25.", the plus "25.+", and backspace (8) takes the plus away again. Enter (13) changes
    // nothing.
    const Key keys[] = {{'-', "La valeur ne peut être négative", "25"},
                        {'x', "La valeur attendue est un nombre", "25"},
                        {1, "La valeur attendue est un nombre", "25"}, // a control character
                        {' ', nullptr, "25"},
                        {'.', nullptr, "25."},
                        {'+', nullptr, "25.+"}, // single keys only: a plus anywhere passes
                        {8, nullptr, "25."},
                        {13, nullptr, "25."}};
    for (const Key& k : keys) {
        // Emptied before the key is typed, so the count below belongs to this key alone.
        messages.messages.clear();
        f->Texte1->typeChar(k.c);
        EXPECT_EQ(f->Texte1->Text(), k.after) << "key " << k.c;
        if (k.message) {
            ASSERT_EQ(messages.messages.size(), 1u) << "key " << k.c;
            EXPECT_EQ(messages.messages[0].text, QString::fromUtf8(k.message));
        } else {
            EXPECT_TRUE(messages.messages.empty()) << "key " << k.c;
        }
    }
}

TEST_F(Form10Test, NothingChosenClosesWithoutPrinting)
{
    // Neither single() nor series() was called, so there is no section to print and the window
    // closes without a message.
    open()->Commande2_Click(0);
    EXPECT_FALSE(forms::loaded<Form10>());
    EXPECT_FALSE(printed());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Form10Test, SingleSectionIsCentredWithAxesOutlineAndTexts)
{
    // 100 mm wide, top 120 and bottom -80: origin at 97.5 mm, 145 mm on A4.
    single("avion_c.sct");
    // The arguments are half-width, top and depth below the origin, in mm. The height is 120 + 80
    // = 200, which leaves (250 - 200) / 2 = 25 mm above, so the origin lies 25 + 120 = 145 mm
    // down.
    writeSection("avion_c.sct", 50, 120, 80);
    Form10* f = open();
    // Row 2 gives width 3 and row 1 of the colours gives red, as the outline below must show.
    pick(f->Liste1, 2);
    f->Liste1_Click();
    pick(f->couleurtrait, 1);
    f->couleurtrait_Click();
    f->Commande2_Click(0);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(forms::loaded<Form10>());
    // The shared width reads 1 again after the print, although the outline was drawn with the
    // chosen 3.
    EXPECT_EQ(Module1.epaisseurtrait, 1);
    EXPECT_EQ(Module1.printformat, printformat::SectionA4);
    ASSERT_EQ(pages().size(), 1u);
    const auto& page = pages()[0];
    const float k0 = kTwipsPerMmF;
    const float xc = 97.5f * k0, yc = 145 * k0;

    const auto lines = opsOf(page, DrawOp::Kind::Line);
    // The two axes are logged before the outline, so outline line k is at index 2 + k. The count
    // is asserted first because the fixed indexes below rely on it.
    ASSERT_EQ(lines.size(), 2u + 361u);
    // Axes: blue, dash-dot-dot, width 1, 250 twips beyond the frame.
    EXPECT_EQ(lines[0].style, platform::DashDotDot);
    EXPECT_EQ(lines[0].color, RGB(0, 0, 255));
    EXPECT_FLOAT_EQ(lines[0].x1, xc - (50 * k0 + 250));
    EXPECT_FLOAT_EQ(lines[0].x2, xc + 50 * k0 + 250);
    EXPECT_FLOAT_EQ(lines[0].y1, yc);
    EXPECT_FLOAT_EQ(lines[1].x1, xc);
    // y grows down the page, so the top is subtracted and the bottom added. The vertical axis is
    // unequal about the origin: 120 mm above it and 80 mm below.
    EXPECT_FLOAT_EQ(lines[1].y1, yc - 120 * k0 - 250);
    EXPECT_FLOAT_EQ(lines[1].y2, yc + 80 * k0 + 250);
    // Outline: 361 red solid lines of width 3, from point 0 round to point 0.
    for (size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].color, RGB(255, 0, 0));
        EXPECT_EQ(lines[i].width, 3);
        EXPECT_EQ(lines[i].style, platform::Solid);
    }
    EXPECT_NEAR(lines[2].x1, xc + 50 * k0, 0.01);
    // Outline line k ends at point k, one degree apart: 90 is the top, 270 the bottom, and the
    // last, 360, is back at the start.
    EXPECT_NEAR(lines[2 + 90].x2, xc, 0.01);
    EXPECT_NEAR(lines[2 + 90].y2, yc - 120 * k0, 0.01);
    EXPECT_NEAR(lines[2 + 270].y2, yc + 80 * k0, 0.01);
    EXPECT_NEAR(lines.back().x2, lines[2].x1, 0.01);

    const auto texts = opsOf(page, DrawOp::Kind::Text);
    // The order is title, section name, scale. Other tests pick the name as text 1 and the scale
    // as text 2.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "TALVO 2.12");
    EXPECT_EQ(texts[0].fontName, "USABlack");
    EXPECT_TRUE(texts[0].fontBold);
    EXPECT_EQ(texts[0].x1, 100);
    EXPECT_EQ(texts[1].text, "§Maquette=>>avion_c.sct");
    EXPECT_EQ(texts[1].fontName, "Arial");
    EXPECT_FLOAT_EQ(texts[1].x1, k0);
    EXPECT_FLOAT_EQ(texts[1].y1, 240 * k0);
    EXPECT_EQ(texts[2].text, "échelle 1/1");
    EXPECT_FLOAT_EQ(texts[2].x1, 150 * k0);

    EXPECT_EQ(pdfPages(), 1);
    const auto size = pdfPageSize();
    // PDF sizes are in points, 72 to the inch: 210 mm / 25.4 * 72 = 595.28 and 297 mm gives
    // 841.89, an upright A4 sheet.
    EXPECT_NEAR(size.first, 595.28, 0.5);
    EXPECT_NEAR(size.second, 841.89, 0.5);
}

TEST_F(Form10Test, SeriesUsesOneCommonFrameOnEverySheet)
{
    series(3);
    // No one file sets the whole frame: b gives the half-width 60 and the depth 40, c gives the
    // top 70, and a lies inside on all sides.
    writeSection("avion_a.sct", 20, 30, 20);
    writeSection("avion_b.sct", 60, 50, 40); // the largest half-width
    writeSection("avion_c.sct", 30, 70, 10); // the largest top
    open()->Commande2_Click(0);
    EXPECT_TRUE(messages.messages.empty());
    ASSERT_EQ(pages().size(), 3u);
    EXPECT_EQ(pdfPages(), 3);
    // The current section name is left on the last file printed.
    EXPECT_EQ(Module1.fichiersection, "avion_c.sct");
    const float k0 = kTwipsPerMmF;
    // Common frame: top 70, bottom -40, half-width 60; height 110 on 250.
    const float xc = 97.5f * k0, yc = (250 - 110) / 2.0f * k0 + 70 * k0;
    const char* names[] = {"avion_a.sct", "avion_b.sct", "avion_c.sct"};
    const float halfWidths[] = {20, 60, 30};
    for (int j = 0; j < 3; ++j) {
        const auto lines = opsOf(pages()[j], DrawOp::Kind::Line);
        ASSERT_EQ(lines.size(), 363u);
        // The axes follow the common frame while the outline keeps its own size: on sheet 0 the
        // axis reaches 60 mm plus 250 twips, but the outline starts at 20 mm.
        EXPECT_FLOAT_EQ(lines[0].x2, xc + 60 * k0 + 250) << "sheet " << j;
        EXPECT_FLOAT_EQ(lines[0].y1, yc) << "sheet " << j;
        EXPECT_NEAR(lines[2].x1, xc + halfWidths[j] * k0, 0.01) << "sheet " << j;
        EXPECT_EQ(opsOf(pages()[j], DrawOp::Kind::Text)[1].text, QString("§Maquette=>>") + names[j]);
    }
}

TEST_F(Form10Test, TooLargeKeepsTheWindowOpenWithTheScaleBox)
{
    single("avion_c.sct");
    writeSection("avion_c.sct", 50, 120, 80); // 200 mm high: more than 195 in landscape
    Form10* f = open();
    // Row 1 of mode turns the sheet to landscape. The same section fits upright, so the refusal
    // comes from the turned sheet.
    pick(f->mode, 1);
    f->mode_Click();
    f->Commande2_Click(0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, "Dessin trop grand");
    EXPECT_EQ(messages.messages[0].text,
              "Les dimensions de la section de fuselage dépassent le cadre de la feuille A4. Choisir une échelle "
              "adaptée\rOu adopter le mode d'impression multifeuilles");
    // Asserted, not just expected, because the lines below use f, which a closed window would
    // leave unusable.
    ASSERT_TRUE(forms::loaded<Form10>());
    EXPECT_FALSE(f->Texte1->isHidden());
    EXPECT_FALSE(f->Etiquette6->isHidden());
    EXPECT_FALSE(printed());

    // Another try at 1/2+: N = 2, the scale text printed as typed.
    f->Texte1->setTextValue("2+");
    // At N = 2 the height is 200 / 2 = 100 mm, within the 195 available. The single page found
    // afterwards also shows that the refused try left no sheet behind.
    f->Commande2_Click(0);
    EXPECT_FALSE(forms::loaded<Form10>());
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(opsOf(pages()[0], DrawOp::Kind::Text)[2].text, "échelle 1/2+");
    const auto size = pdfPageSize(); // landscape A4
    EXPECT_NEAR(size.first, 841.89, 0.5);
    EXPECT_NEAR(size.second, 595.28, 0.5);
}

TEST_F(Form10Test, LargerPrinterMessagesNameTheFormat)
{
    series(1);
    // The section is 400 mm wide and 500 mm high, too large for A3 as it stands; at 1/2 it is 200
    // by 250 and fits.
    writeSection("avion_a.sct", 200, 300, 200);
    Form10* f = open();
    f->Option1[1]->setChecked(true);
    f->Option1_Click(1);
    f->Commande2_Click(0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Le format de l'imprimante n'a pas été choisi");
    EXPECT_EQ(messages.messages[0].title, "Format absent");
    ASSERT_TRUE(forms::loaded<Form10>());
    // The missing format is reported before the size is looked at, so the scale box stays hidden
    // although the section is too large.
    EXPECT_TRUE(f->Texte1->isHidden());

    pick(f->typeprinter, 1);
    f->typeprinter_Click();
    f->Commande2_Click(0);
    // The messages are not emptied between the tries, so the second one is at index 1.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, "Les dimensions de la section de fuselage dépassent le cadre de la feuille "
                                         "A3 portait  Choisir une échelle adaptée\rOu adopter le mode d'impression "
                                         "multifeuilles");
    ASSERT_TRUE(forms::loaded<Form10>());
    f->Texte1->setTextValue("2");
    f->Commande2_Click(0);
    EXPECT_FALSE(forms::loaded<Form10>());
    EXPECT_EQ(pdfPages(), 1);
    const auto size = pdfPageSize(); // A3
    EXPECT_NEAR(size.first, 841.89, 0.5);
    EXPECT_NEAR(size.second, 1190.55, 0.5);
}

TEST_F(Form10Test, ScaleBoxWithoutANumberAboveZeroIsRefused)
{
    single("avion_c.sct");
    writeSection("avion_c.sct", 50, 120, 80);
    Form10* f = open();
    // The texts are set directly because the key filter refuses a minus sign, so "-2" could not be
    // typed.
    for (const char* text : {"", "0", ".", "+", "-2"}) {
        messages.messages.clear();
        f->Texte1->setTextValue(text);
        f->Commande2_Click(0);
        ASSERT_TRUE(forms::loaded<Form10>()) << "scale box '" << text << "'";
        ASSERT_EQ(messages.messages.size(), 1u) << "scale box '" << text << "'";
        EXPECT_EQ(messages.messages[0].title, "Echelle invalide");
        // The box is hidden on loading, so the first refusal is the one that brings it up; in
        // later rounds it is already there.
        EXPECT_FALSE(f->Texte1->isHidden());
    }
    EXPECT_FALSE(printed());
    f->Texte1->setTextValue("2.5");
    f->Commande2_Click(0);
    EXPECT_FALSE(forms::loaded<Form10>());
    EXPECT_EQ(opsOf(pages()[0], DrawOp::Kind::Text)[2].text, "échelle 1/2.5");
}

TEST_F(Form10Test, PrintUsesItsOwnChoicesAfterTheOtherWindowResetThem)
{
    single("avion_c.sct");
    writeSection("avion_c.sct", 50, 120, 80);
    Form10* f = open();
    // The choices differ from the defaults, so a reset value would show: row 3 gives width 4,
    // colour row 2 green, format row 1 A3, copies row 2 three copies and quality row 0 gives -1.
    pick(f->Liste1, 3);
    f->Liste1_Click();
    pick(f->couleurtrait, 2);
    f->couleurtrait_Click();
    f->Option1[1]->setChecked(true);
    f->Option1_Click(1);
    pick(f->typeprinter, 1);
    f->typeprinter_Click();
    pick(f->copies, 2);
    f->copies_Click();
    pick(f->qualite, 0);
    f->qualite_Click();
    // The multi-sheet window resets width and colour, the 3D print window the format.
    forms::get<Form12>();
    Module1.printformat = printformat::A4;
    // Confirms that loading Form12 did reset the shared width; otherwise the checks after the
    // print would prove nothing.
    EXPECT_EQ(Module1.epaisseurtrait, 1);

    f->Commande2_Click(0);
    EXPECT_TRUE(messages.messages.empty());
    const auto lines = opsOf(pages()[0], DrawOp::Kind::Line);
    // The outline is drawn after the axes, so the last line carries the chosen width and colour
    // and not those of an axis.
    EXPECT_EQ(lines.back().width, 4);
    EXPECT_EQ(lines.back().color, RGB(0, 255, 0));
    EXPECT_EQ(platform::printer().Copies, 3);
    EXPECT_EQ(platform::printer().PrintQuality, -1);
    EXPECT_EQ(platform::printer().Orientation, 1);
    // A3: drawing area 410 x 290, text line 20 mm above its bottom.
    EXPECT_FLOAT_EQ(opsOf(pages()[0], DrawOp::Kind::Text)[1].y1, 390 * kTwipsPerMmF);
    const auto size = pdfPageSize();
    EXPECT_NEAR(size.first, 841.89, 0.5);
    EXPECT_NEAR(size.second, 1190.55, 0.5);
}

} // namespace
